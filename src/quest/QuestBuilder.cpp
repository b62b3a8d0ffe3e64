#include "quest/QuestBuilder.h"

#include "content/QuestSetTable.h"
#include "platform/GameObject.h"
#include "player/Player.h"
#include "quest/PlayerQuestTracker.h"

PlayerQuestTracker* BuildQuestTracker(GameObject& hub, Player& player, const QuestSetTable& questSets)
{
    auto* tracker = hub.AddComponent<PlayerQuestTracker>();
    tracker->questSetTable = &questSets;
    tracker->initialQuest = questSets.Get(QuestSetType::Quest_Room_1);
    player.playerQuestTracker = tracker;
    player.questProgress = tracker;
    return tracker;
}
