/*
 * Fills the list with one entry per sub quest and brings the placeholder back once the last one is
 * claimed. AddQuests passes on the quests that have a definition, and CreateQuest makes and
 * initialises their entries. DeleteQuest claims first and then looks at what is left.
 */
#include "quest/SubQuestView.h"

#include "platform/Log.h"
#include "quest/QuestHub.h"

#include "quest/SubQuestItem.h"
#include <string>

void SubQuestView::CreateQuest(const std::shared_ptr<PlayerQuestState>& quest)
{
    auto* item = MakeEntry<SubQuestItem>();
    if (!item) {
        Log::Write("SubQuestView: the entry template has no SubQuestItem");
        return;
    }
    item->Initialize(quest, this);
}

void SubQuestView::AddQuests(const std::vector<std::shared_ptr<PlayerQuestState>>& quests)
{
    for (const auto& quest : quests) {
        // A saved quest the current set does not hold stays in the save but has nothing to show.
        if (!quest->questSO) {
            Log::Write("SubQuestView: quest " + std::to_string(quest->idInSet) + " has no definition, not shown");
            continue;
        }
        // Done per shown quest, so a batch with nothing to show leaves the placeholder as it was.
        HideWaitItem();
        CreateQuest(quest);
    }
}

void SubQuestView::DeleteQuest(QuestItem* item)
{
    ClaimAndRemove(item);
    if (!questItems.empty())
        return;
    CreateWaitItem();
    questHub->CheckClearAllQuest();
}

void SubQuestView::HideNewTag()
{
    for (QuestItem* item : questItems) {
        if (item->isNew)
            item->HideNewTag();
    }
}
