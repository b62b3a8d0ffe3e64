/*
 * Makes an entry for each main quest but opens only the front one. Deleting a claimed entry opens
 * its successor; when none is left, a wait entry is made and the hub checks whether all quests are
 * cleared.
 */
#include "quest/MainQuestView.h"

#include "platform/Log.h"
#include "quest/MainQuestItem.h"
#include "quest/QuestHub.h"

#include <string>

void MainQuestView::CreateQuest(const std::shared_ptr<PlayerQuestState>& quest)
{
    auto* item = MakeEntry<MainQuestItem>();
    if (!item) {
        Log::Write("MainQuestView: the entry template has no MainQuestItem");
        return;
    }
    item->Initialize(quest, this);
}

// The entries are created closed, so ShowFirstQuest has to follow for one to appear.
void MainQuestView::AddQuests(const std::vector<std::shared_ptr<PlayerQuestState>>& quests)
{
    for (const auto& quest : quests) {
        // A saved quest the current set does not hold stays in the save but has nothing to show.
        if (!quest->questSO) {
            Log::Write("MainQuestView: quest " + std::to_string(quest->idInSet) + " has no definition, not shown");
            continue;
        }
        HideWaitItem();
        CreateQuest(quest);
    }
}

void MainQuestView::ShowFirstQuest()
{
    if (questItems.empty()) {
        CreateWaitItem();
        questHub->CheckClearAllQuest();
        return;
    }
    // The unchecked cast needs the list to hold MainQuestItem entries, the type CreateQuest makes.
    auto* first = static_cast<MainQuestItem*>(questItems.front());
    if (first->opend) {
        Log::Write("first quest is already active");
        return;
    }
    first->Open();
}

void MainQuestView::DeleteQuest(QuestItem* item)
{
    ClaimAndRemove(item);
    // Must follow the removal, or the claimed entry could still be at the front.
    ShowFirstQuest();
}

void MainQuestView::HideNewTag()
{
    if (questItems.empty()) {
        Log::Write("there is no quest");
        return;
    }
    questItems.front()->HideNewTag();
}
