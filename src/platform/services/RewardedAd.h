#pragma once

#include "platform/EventList.h"

#include <functional>
#include <string>

// One loaded rewarded video of the advertising layer. This build has no ad
// network: an ad is "loaded" at once for a well-formed unit, and showing it
// grants the reward and closes without any video.
class RewardedAd {
public:
    RewardedAd(std::string adUnitId, std::string responseInfo);

    const std::string& AdUnitId() const { return adUnitId; }
    const std::string& ResponseInfo() const { return responseInfo; }
    bool CanShowAd() const { return !shown && !destroyed; }
    // Rewards and closes; a shown or destroyed ad fails to open instead.
    void Show(const std::function<void()>& onRewarded);
    void Destroy();

    EventList<> onAdFullScreenContentClosed;
    EventList<std::string> onAdFullScreenContentFailed;

private:
    std::string adUnitId;
    std::string responseInfo;
    bool shown = false;
    bool destroyed = false;
};
