/*
 * Holds one list of quest entries and keeps it in step with the hub. A new entry is instantiated
 * under container, recorded in questItems and subscribed so that its refreshes make the hub work
 * out the red dot again. Updates reach an entry through the quest state it shares with the caller.
 * A claim takes the entry out of the list first and only then lets the hub process the quest.
 */
#include "quest/QuestView.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/ReferenceCheck.h"
#include "platform/Scene.h"
#include "quest/QuestHub.h"
#include "quest/QuestItem.h"

void QuestView::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("QuestView.questHub", questHub);
    check.Require("QuestView.container", container);
    check.Require("QuestView.waitItemTemplate", waitItemTemplate);
}

int QuestView::GetItemCount() const
{
    return static_cast<int>(questItems.size());
}

bool QuestView::ContainsClearable() const
{
    return std::ranges::any_of(questItems, [](const QuestItem* item) { return item->clearable; });
}

bool QuestView::ContainsNew() const
{
    return std::ranges::any_of(questItems, [](const QuestItem* item) { return item->isNew; });
}

void QuestView::CreateWaitItem()
{
    waitItemTemplate->SetActive(true);
}

void QuestView::HideWaitItem()
{
    waitItemTemplate->SetActive(false);
}

// An update for a quest without an entry is ignored.
void QuestView::UpdateQuestItem(const std::shared_ptr<PlayerQuestState>& quest)
{
    for (QuestItem* item : questItems) {
        // Compares the pointers, so a separate state object with equal contents does not match.
        if (item->playerQuestRef == quest)
            item->UpdateInfo();
    }
}

GameObject* QuestView::InstantiateEntry()
{
    return scene().Instantiate(QuestItemTemplate, container, "QuestItem");
}

void QuestView::Adopt(QuestItem* item)
{
    questItems.push_back(item);
    // Captures the hub pointer as it is now, so questHub must be set before the first entry is
    // made.
    item->SubscribeRedDot([hub = questHub] { hub->UpdateRedDot(); });
}

// The red dot is worked out once the entry has left the list, so that a
// claimed quest no longer keeps it on.
void QuestView::ClaimAndRemove(QuestItem* item)
{
    auto found = std::ranges::find(questItems, item);
    if (found == questItems.end()) {
        Log::Write("QuestView: the claimed entry is not in this list");
        return;
    }
    // Copied before Destroy, because the hub still needs the quest once its entry is gone.
    std::shared_ptr<PlayerQuestState> quest = item->playerQuestRef;
    questItems.erase(found);
    scene().Destroy(item->gameObject);
    questHub->ProcessCompleted(quest);
    questHub->UpdateRedDot();
}
