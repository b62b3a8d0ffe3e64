/*
 * Looks up quests by id, numbers them, and tells which behaviours go without a target item.
 */
#include "content/QuestSet.h"

#include "content/FirstMatch.h"

bool Quest::MyVisibleFunction() const
{
    return behavior == QuestBehavior::Clean || behavior == QuestBehavior::AchieveLevel
        || behavior == QuestBehavior::ActiveRoom || behavior == QuestBehavior::ActiveWorkBench;
}

const Quest* QuestSet::Get(int32_t id) const
{
    return FirstMatch(quests, [id](const Quest& quest) { return quest.id == id; });
}

void QuestSet::AutoIndexing()
{
    // Existing ids are overwritten: 7, 7, 3 become 1, 2, 3. Saved progress refers to quests by id,
    // so renumbering a reordered list binds it to different quests.
    int32_t next = 1;
    for (Quest& quest : quests) {
        quest.id = next++;
    }
}
