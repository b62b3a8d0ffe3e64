#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "content/ContentEnums.h"
#include "content/ItemSO.h"
#include "content/QuestSet.h"
#include "content/QuestSetTable.h"
#include "content/records/SaveData.h"
#include "platform/Component.h"
#include "platform/EventList.h"
#include "player/QuestProgressSink.h"

// Counts what the player does toward the quests of the current quest set.
// Gameplay reports behaviours; the quest board listens to the three event
// lists and claims completed quests.
class PlayerQuestTracker : public Component, public QuestProgressSink {
public:
    using QuestList = std::vector<std::shared_ptr<PlayerQuestState>>;

    // The running set. Replaced whole by AddQuestSet and by the save cycle at load.
    std::shared_ptr<QuestSetState> currentQuestSetState;
    // The quest whose progress changed last; the board reads it inside
    // OnQuestUpdated and sets it back to empty.
    std::shared_ptr<PlayerQuestState> updatedQuest;
    const QuestSet* initialQuest = nullptr;
    const QuestSetTable* questSetTable = nullptr;
    EventList<> OnQuestAdded;
    EventList<> OnQuestUpdated;
    EventList<> OnQuestLoaded;

    void RequiredReferences(ReferenceCheck& check) const override;

    // The lists of the current set; there is one from the start of play on.
    QuestList& mainQuests();
    QuestList& subQuests();

    void AddQuestSet(const QuestSet* questSet);
    void Apply();
    void LoadAndApply(std::shared_ptr<QuestSetState> state, bool initial);
    // The running set itself, not a copy: the save record and the tracker
    // share it, so the record always holds the live quests.
    std::shared_ptr<QuestSetState> Capture() const { return currentQuestSetState; }
    void Restore(std::shared_ptr<QuestSetState> state) { LoadAndApply(std::move(state), false); }
    void CheckQuestByBehavior(QuestBehavior behavior, const ItemSO* itemSO, int amount) override;
    void CheckQuestClean(QuestBehavior behavior);
    void CheckForIncomingQuest(const Quest* quest);
    std::vector<std::shared_ptr<PlayerQuestState>> FindTargetQuests(QuestBehavior behavior, const ItemSO* itemSO);
    std::vector<std::shared_ptr<PlayerQuestState>> FindTargetQuests(QuestBehavior behavior);
    void ClearQuest(const std::shared_ptr<PlayerQuestState>& quest);
    bool IsCurrentQuestAllCleared();

private:
    void CheckAmount(const std::vector<std::shared_ptr<PlayerQuestState>>& targets, int amount);
    void CheckInventory(const std::vector<std::shared_ptr<PlayerQuestState>>& targets, const ItemSO* itemSO);
    void AmountQuestUpdate(const std::shared_ptr<PlayerQuestState>& target, int amount);
    void QuestIsCompletedAmount(const std::shared_ptr<PlayerQuestState>& target);
    void ApplyList(QuestList& quests, const QuestSet& set);
};
