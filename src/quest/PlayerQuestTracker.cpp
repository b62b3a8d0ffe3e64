/*
 * Tracks progress in one quest set at a time. A set enters new through AddQuestSet or saved
 * through LoadAndApply, which gives each saved quest its definition back by id. Reported actions
 * go to CheckQuestByBehavior or CheckQuestClean, which pick the matching quests, change their
 * amounts and raise OnQuestUpdated once for each. ClearQuest takes a quest off its list, and the
 * set is marked cleared when both lists are empty.
 */
#include "quest/PlayerQuestTracker.h"

#include <algorithm>
#include <string>

#include "platform/Log.h"
#include "platform/ReferenceCheck.h"
#include "platform/SaturatingAdd.h"
#include "player/Inventory.h"
#include "player/Player.h"

namespace {

// True for behaviors whose reported amount is added to the progress. Deliver is recounted from the
// inventory instead, and Clean has its own way in through CheckQuestClean.
bool IsAdding(QuestBehavior behavior)
{
    switch (behavior) {
    case QuestBehavior::Craft:
    case QuestBehavior::Obtain:
    case QuestBehavior::Repair:
    case QuestBehavior::Buy:
    case QuestBehavior::Learn:
        return true;
    default:
        return false;
    }
}

int InventoryCount(const ItemSO* itemSO)
{
    Player* player = Player::Instance;
    if (!player)
        return 0;
    return player->inventory->GetNumberOfItem(itemSO);
}

} // namespace

// Like subQuests, this needs a current set; the methods here create it or test for it before they
// call.
PlayerQuestTracker::QuestList& PlayerQuestTracker::mainQuests()
{
    return currentQuestSetState->mainQuests;
}

PlayerQuestTracker::QuestList& PlayerQuestTracker::subQuests()
{
    return currentQuestSetState->subQuests;
}

// The previous set is dropped, claimed or not.
void PlayerQuestTracker::AddQuestSet(const QuestSet* questSet)
{
    if (!questSet) {
        Log::Write("PlayerQuestTracker: no quest set to add");
        return;
    }
    currentQuestSetState = std::make_shared<QuestSetState>(questSet->questSetType, questSet->QuestName);
    for (const Quest& quest : questSet->quests) {
        // The state keeps a pointer to the quest inside questSet, so the set must outlive it.
        auto state = std::make_shared<PlayerQuestState>(quest.id, &quest);
        if (quest.type == QuestType::Main)
            mainQuests().push_back(state);
        else
            subQuests().push_back(state);
        // Runs after the push because it finds the quest through the lists. For a delivery quest
        // it raises OnQuestUpdated, so listeners can hear of the quest before OnQuestAdded
        // announces the set.
        CheckForIncomingQuest(&quest);
    }
    OnQuestAdded.Invoke();
}

// Loading expects every saved quest to find its definition again.
void PlayerQuestTracker::Apply()
{
    if (!currentQuestSetState) {
        Log::Write("PlayerQuestTracker: no quest set state to apply");
        return;
    }
    const QuestSet* set = questSetTable->Get(currentQuestSetState->questSetType);
    if (!set) {
        Log::Write("PlayerQuestTracker: quest set " + std::string(EnumToName(currentQuestSetState->questSetType))
            + " is not in the quest set table");
        return;
    }
    ApplyList(mainQuests(), *set);
    ApplyList(subQuests(), *set);
    OnQuestLoaded.Invoke();
}

void PlayerQuestTracker::ApplyList(QuestList& quests, const QuestSet& set)
{
    for (const auto& quest : quests) {
        // A quest that is not found stays in the list with a null definition, and FindTargetQuests
        // passes over it.
        quest->questSO = set.Get(quest->idInSet);
        if (!quest->questSO)
            Log::Write("PlayerQuestTracker: quest " + std::to_string(quest->idInSet) + " is not in set "
                + std::string(EnumToName(set.questSetType)));
        CheckForIncomingQuest(quest->questSO);
    }
}

void PlayerQuestTracker::LoadAndApply(std::shared_ptr<QuestSetState> state, bool initial)
{
    // A first start ignores the given state and is announced by OnQuestAdded, not OnQuestLoaded.
    if (initial) {
        AddQuestSet(initialQuest);
        return;
    }
    currentQuestSetState = std::move(state);
    Apply();
}

void PlayerQuestTracker::CheckQuestByBehavior(QuestBehavior behavior, const ItemSO* itemSO, int amount)
{
    // This is a separate list that shares ownership of the states, so the loops over it hold even
    // if a listener clears a quest during an update.
    const auto targets = FindTargetQuests(behavior, itemSO);
    if (IsAdding(behavior))
        CheckAmount(targets, amount);
    else if (behavior == QuestBehavior::Deliver)
        CheckInventory(targets, itemSO);
}

void PlayerQuestTracker::CheckQuestClean(QuestBehavior behavior)
{
    if (behavior != QuestBehavior::Clean)
        return;
    // Each cleaning counts as 1 toward every cleaning quest, with no item to match.
    CheckAmount(FindTargetQuests(QuestBehavior::Clean), 1);
}

// A delivery quest starts at what the inventory already holds; the others at 0.
void PlayerQuestTracker::CheckForIncomingQuest(const Quest* quest)
{
    if (!quest || quest->behavior != QuestBehavior::Deliver)
        return;
    // The amount has no effect for Deliver, which takes the inventory's count.
    CheckQuestByBehavior(QuestBehavior::Deliver, quest->targetSO, 1);
}

std::vector<std::shared_ptr<PlayerQuestState>> PlayerQuestTracker::FindTargetQuests(QuestBehavior behavior,
    const ItemSO* itemSO)
{
    auto targets = FindTargetQuests(behavior);
    // The definition can be read untested because the other overload leaves out quests without
    // one. Items are compared by pointer, so it must be the same ItemSO object.
    std::erase_if(targets, [itemSO](const auto& quest) { return quest->questSO->targetSO != itemSO; });
    return targets;
}

// Main quests first, then sub quests, each in list order.
std::vector<std::shared_ptr<PlayerQuestState>> PlayerQuestTracker::FindTargetQuests(QuestBehavior behavior)
{
    std::vector<std::shared_ptr<PlayerQuestState>> targets;
    if (!currentQuestSetState)
        return targets;
    auto collect = [&](const QuestList& quests) {
        for (const auto& quest : quests) {
            if (quest->questSO && quest->questSO->behavior == behavior)
                targets.push_back(quest);
        }
    };
    collect(mainQuests());
    collect(subQuests());
    return targets;
}

void PlayerQuestTracker::CheckAmount(const std::vector<std::shared_ptr<PlayerQuestState>>& targets, int amount)
{
    for (const auto& target : targets)
        AmountQuestUpdate(target, amount);
}

// A delivery quest follows the inventory, so it can fall back to not completed.
void PlayerQuestTracker::CheckInventory(const std::vector<std::shared_ptr<PlayerQuestState>>& targets,
    const ItemSO* itemSO)
{
    for (const auto& target : targets) {
        // Overwritten, not added: with 3 required, holding 5 completes the quest and dropping to 2
        // undoes that.
        target->currentAmount = InventoryCount(itemSO);
        QuestIsCompletedAmount(target);
    }
}

// Progress is not capped at the required amount.
void PlayerQuestTracker::AmountQuestUpdate(const std::shared_ptr<PlayerQuestState>& target, int amount)
{
    // Saturating, so a very large count stops at the limit instead of wrapping to a negative one
    // and undoing completion.
    target->currentAmount = SaturatingAdd(target->currentAmount, amount);
    QuestIsCompletedAmount(target);
}

void PlayerQuestTracker::QuestIsCompletedAmount(const std::shared_ptr<PlayerQuestState>& target)
{
    target->IsCompleted = target->currentAmount >= target->questSO->required;
    // Set before the event so that listeners can read which quest changed; the next update
    // replaces it. The event is raised even when completion stays the same.
    updatedQuest = target;
    OnQuestUpdated.Invoke();
}

void PlayerQuestTracker::ClearQuest(const std::shared_ptr<PlayerQuestState>& quest)
{
    if (!currentQuestSetState || !quest || !quest->questSO) {
        Log::Write("PlayerQuestTracker: no quest to clear");
        return;
    }
    // The type picks the same list that AddQuestSet put the quest in.
    QuestList& list = quest->questSO->type == QuestType::Main ? mainQuests() : subQuests();
    std::erase(list, quest);
    // Called for its side effect of marking the set cleared; the answer is not needed here.
    IsCurrentQuestAllCleared();
}

// More than a query: when both lists are empty it also marks the set cleared.
bool PlayerQuestTracker::IsCurrentQuestAllCleared()
{
    if (!currentQuestSetState)
        return false;
    if (!mainQuests().empty() || !subQuests().empty())
        return false;
    currentQuestSetState->cleared = true;
    return true;
}

void PlayerQuestTracker::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("PlayerQuestTracker.questSetTable", questSetTable);
}
