#pragma once

#include "platform/Component.h"
#include "platform/EventList.h"

class GetAnimator;
class OnboardSteps;
class Player;
class PlayerResource;
class Text;

// The coin counter: shows the balance and plays its gain animation and
// sound at every change.
class UI_Money : public Component {
public:
    Player* player = nullptr;
    Text* moneyAmount = nullptr;
    GetAnimator* getAnimator = nullptr;
    // The tutorial sequencer, for the step that the first coins begin.
    OnboardSteps* onBoardManager = nullptr;
    // Taken from player at creation.
    PlayerResource* playerResource = nullptr;

    void Awake() override;
    void RequiredReferences(ReferenceCheck& check) const override;
    // Reads the balance here, after the save cycle has loaded it: loading raises no event.
    void Start() override;

    void UpdateMoneyView();

private:
    void ShowMoney();
    void StartCleanAlarmIfDue() const;

    Subscription moneyListener;
};
