#pragma once

#include "platform/Component.h"
#include "platform/EventList.h"

class Button;
class ClosePopUp;
class RewardedAdService;

// The buff's offer: its confirm button starts the buff at once (no ad is
// shown) and closes the offer; while a buff runs the press is ignored.
class ADPopup : public Component {
public:
    Button* button = nullptr;
    RewardedAdService* rewardedAdService = nullptr;
    ClosePopUp* closePopUp = nullptr;

    void RequiredReferences(ReferenceCheck& check) const override;
    void Awake() override;

    void ClickAd();

private:
    Subscription clickListener;
};
