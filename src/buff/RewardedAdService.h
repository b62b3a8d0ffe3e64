#pragma once

#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/EventList.h"

class RewardedAd;

// Starts the advertising service and keeps one rewarded video loaded. The
// game never shows it: the offer starts the buff at once.
class RewardedAdService : public Component {
public:
    // The account's rewarded-ad unit, from content/services.json.
    std::string adUnitId;
    // Set by the ad's reward callback; nothing shows an ad, so it stays false.
    bool rewarded = false;

    ~RewardedAdService() override;

    void Awake() override;
    void Start() override;

    void LoadRewardedAd();
    const RewardedAd* LoadedAd() const { return rewardedAd.get(); }

private:
    void Keep(std::shared_ptr<RewardedAd> ad);
    void Discard();

    std::shared_ptr<RewardedAd> rewardedAd;
    std::shared_ptr<RewardedAd> retired;
    Subscription closedListener;
    Subscription failedListener;
};
