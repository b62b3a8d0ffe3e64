/*
 * Shows the tracker's count, goal and reward, and pays the reward when the button is clicked. The
 * tracker holds all the state: its OnUpdateCount event leads to UpdateView, which redraws the
 * fill, the texts and the claim button. A click goes to GetReward, which puts the reward into the
 * player's inventory and then has the tracker move to its next goal.
 */
#include "cat/UI_CatClick.h"

#include <string>

#include "cat/CatCliickTracker.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ReferenceCheck.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/Inventory.h"
#include "player/Player.h"

// The panel follows the tracker while hidden too, so it opens up to date.
void UI_CatClick::Awake()
{
    // Returning before the listeners are added keeps UpdateView and GetReward from running on null
    // parts. waitingNotice is optional and is checked where it is used.
    if (!catCliickTracker || !button || !clickFillImage || !progressText || !rewardAmountText) {
        Log::Write("UI_CatClick: a part of the panel is missing, it stays as built");
        return;
    }
    countListener = catCliickTracker->OnUpdateCount.AddListener([this] { UpdateView(); });
    clickListener = button->onClick.AddListener([this] { GetReward(); });
    UpdateView();
}

void UI_CatClick::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("UI_CatClick.catCliickTracker", catCliickTracker);
    check.Require("UI_CatClick.clickFillImage", clickFillImage);
    check.Require("UI_CatClick.progressText", progressText);
    check.Require("UI_CatClick.button", button);
    check.Require("UI_CatClick.rewardAmountText", rewardAmountText);
}

void UI_CatClick::UpdateView()
{
    const CatCliickTracker& tracker = *catCliickTracker;
    // The casts avoid integer division: 30 taps of 120 fill 0.25, not 0. A goal of 0 shows an
    // empty bar instead of dividing by zero.
    clickFillImage->fillAmount = tracker.goalClickCount > 0
        ? static_cast<float>(tracker.currentCount) / static_cast<float>(tracker.goalClickCount)
        : 0.0f;
    UpdateReward();
    UpdateText();
    CheckAchieve();
}

void UI_CatClick::UpdateText()
{
    progressText->text = std::to_string(catCliickTracker->currentCount) + " / "
        + std::to_string(catCliickTracker->goalClickCount);
}

void UI_CatClick::UpdateReward()
{
    rewardAmountText->text = std::to_string(catCliickTracker->rewardAmount);
}

void UI_CatClick::CheckAchieve()
{
    const bool reached = catCliickTracker->Reached();
    button->gameObject->SetActive(reached);
    if (waitingNotice)
        waitingNotice->SetActive(!reached);
}

void UI_CatClick::GetReward()
{
    CatCliickTracker& tracker = *catCliickTracker;
    if (!tracker.Reached()) {
        Log::Write("UI_CatClick: the goal is not reached, no reward");
        return;
    }
    // Leaving before ActivateNextGoal keeps the reached goal current, so the reward is not lost
    // and can be claimed later.
    if (!Player::Instance || !Player::Instance->inventory || !tracker.rewardItem) {
        Log::Write("UI_CatClick: no inventory or reward item, no reward");
        return;
    }
    // Pay first: the tracker's reward fields belong to the current goal until it advances.
    Player::Instance->inventory->PutItemInInventory(tracker.rewardItem, tracker.rewardAmount);
    tracker.ActivateNextGoal();
}
