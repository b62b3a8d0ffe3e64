#pragma once

#include "platform/Component.h"
#include "platform/EventList.h"

class Button;
class CatCliickTracker;
class GameObject;
class Image;
class Text;

// The click-goal panel: the progress towards the current goal, its reward,
// and the claim button once the goal is reached.
class UI_CatClick : public Component {
public:
    CatCliickTracker* catCliickTracker = nullptr;
    Image* clickFillImage = nullptr;
    Text* progressText = nullptr;
    Button* button = nullptr;
    Text* rewardAmountText = nullptr;
    // Stands where the claim button will be, saying the goal is still open.
    GameObject* waitingNotice = nullptr;

    void Awake() override;
    void RequiredReferences(ReferenceCheck& check) const override;

    void UpdateView();
    void UpdateText();
    void UpdateReward();
    void CheckAchieve();
    // Pays the reached goal into the inventory and moves on to the next.
    void GetReward();

private:
    Subscription countListener;
    Subscription clickListener;
};
