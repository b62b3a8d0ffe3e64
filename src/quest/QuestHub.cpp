/*
 * Turns the tracker's events into changes of the two quest lists, the title and the menu button's
 * red dot. Loading and adding a set both run CreateEntries but treat the dot differently: loading
 * works it out from the entries, adding lights it outright. Progress goes through UpdateView to
 * the list that matches the quest's type. The hub keeps no flags of its own and asks the lists
 * whenever it has to decide about the dot.
 */
#include "quest/QuestHub.h"

#include "platform/Log.h"
#include "platform/ReferenceCheck.h"
#include "platform/Utf8.h"
#include "platform/ui/Text.h"
#include "quest/MainQuestView.h"
#include "quest/PlayerQuestTracker.h"
#include "quest/QuestClaim.h"
#include "quest/QuestPopupButton.h"
#include "quest/SubQuestView.h"

namespace {

// Titles of 18 characters and more take the smaller size.
constexpr size_t LongTitle = 18;
constexpr float TitleSize = 50;
constexpr float LongTitleSize = 40;

} // namespace

void QuestHub::Awake()
{
    // The lambdas capture this, so the subscriptions are held as members and belong to the hub.
    loadedListener = playerQuestTracker->OnQuestLoaded.AddListener([this] { LoadQuestItem(); });
    addedListener = playerQuestTracker->OnQuestAdded.AddListener([this] { AddQuestItem(); });
    updatedListener = playerQuestTracker->OnQuestUpdated.AddListener([this] { UpdateView(); });
}

void QuestHub::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("QuestHub.questShowBtn", questShowBtn);
    check.Require("QuestHub.mainQuestView", mainQuestView);
    check.Require("QuestHub.subQuestView", subQuestView);
    check.Require("QuestHub.playerQuestTracker", playerQuestTracker);
    check.Require("QuestHub.questNameText", questNameText);
}

void QuestHub::LoadQuestItem()
{
    const auto& state = playerQuestTracker->currentQuestSetState;
    // CreateEntries dereferences the state without a check of its own, so both callers have to
    // stop here first.
    if (!state || state->cleared) {
        RedDotAlarmOff();
        return;
    }
    CreateEntries();
    UpdateRedDot();
}

// Entries of an earlier set stay on the board and can still be claimed.
void QuestHub::AddQuestItem()
{
    const auto& state = playerQuestTracker->currentQuestSetState;
    if (!state || state->cleared) {
        RedDotAlarmOff();
        return;
    }
    CreateEntries();
    RedDotAlarmOn();
}

void QuestHub::CreateEntries()
{
    SetQuestTitle(playerQuestTracker->currentQuestSetState->name);
    mainQuestView->AddQuests(playerQuestTracker->mainQuests());
    subQuestView->AddQuests(playerQuestTracker->subQuests());
    // Comes after the lists are filled, since it picks from the entries just added.
    mainQuestView->ShowFirstQuest();
}

// The tracker's listeners read updatedQuest at once; the board is the last of them.
void QuestHub::UpdateView()
{
    // A shared copy keeps the quest alive while the list works on it, even if the tracker's field
    // changes meanwhile.
    std::shared_ptr<PlayerQuestState> quest = playerQuestTracker->updatedQuest;
    if (!quest || !quest->questSO)
        return;
    if (quest->questSO->type == QuestType::Sub)
        subQuestView->UpdateQuestItem(quest);
    else
        mainQuestView->UpdateQuestItem(quest);
    playerQuestTracker->updatedQuest = nullptr;
}

// Expects a completed quest whose delivery has been handed over; neither is checked here.
// QuestItem::CompleteQuest takes care of both.
void QuestHub::ProcessCompleted(const std::shared_ptr<PlayerQuestState>& quest)
{
    if (!quest || !quest->questSO) {
        Log::Write("QuestHub: no quest to claim");
        return;
    }
    AcceptReward(*quest->questSO);
    playerQuestTracker->ClearQuest(quest);
}

void QuestHub::AcceptReward(const Quest& quest)
{
    QuestClaim::AcceptReward(quest);
}

// A claimable quest, or else a new one, lights the dot.
void QuestHub::UpdateRedDot()
{
    if (CheckClearInfoForMainAndSub() || CheckNewInfoForMainAndSub())
        RedDotAlarmOn();
    else
        RedDotAlarmOff();
}

bool QuestHub::CheckClearInfoForMainAndSub() const
{
    return mainQuestView->ContainsClearable() || subQuestView->ContainsClearable();
}

bool QuestHub::CheckNewInfoForMainAndSub() const
{
    return mainQuestView->ContainsNew() || subQuestView->ContainsNew();
}

// True when both lists are empty, and then the title and the dot go as well. One remaining entry
// leaves everything as it is.
bool QuestHub::CheckClearAllQuest()
{
    if (mainQuestView->GetItemCount() > 0 || subQuestView->GetItemCount() > 0)
        return false;
    questNameText->text.clear();
    RedDotAlarmOff();
    return true;
}

// Called as the board closes: what the player has seen is no longer new.
void QuestHub::CheckNewQuset()
{
    mainQuestView->HideNewTag();
    subQuestView->HideNewTag();
    // A claimable quest keeps the dot lit even after it was seen. New tags need no check, having
    // just been hidden.
    if (!CheckClearInfoForMainAndSub())
        RedDotAlarmOff();
}

void QuestHub::RedDotAlarmOn()
{
    questShowBtn->ActivateAlarmImage();
}

void QuestHub::RedDotAlarmOff()
{
    questShowBtn->DeactivateAlarmImage();
}

void QuestHub::SetQuestTitle(const std::string& title)
{
    // Counts characters, not bytes: ten Hangul syllables are 30 bytes in UTF-8 but still take the
    // larger size. 17 characters give 50, 18 give 40.
    questNameText->fontSize = Utf8::CharacterCount(title) < LongTitle ? TitleSize : LongTitleSize;
    questNameText->text = title;
}
