#pragma once

#include <memory>

#include "content/QuestSet.h"
#include "content/records/SaveData.h"

class PlayerQuestTracker;

// The game-logic half of claiming a completed quest. The quest board calls
// these in order when the player presses a quest's complete button, playing
// the reward fly-in effect between the first and the second:
// QuestCompleteAction (a delivery hands its items over), then ProcessCompleted
// (AcceptReward pays, then the tracker removes the quest).
class QuestClaim {
public:
    static void QuestCompleteAction(const PlayerQuestState& quest);
    static void AcceptReward(const Quest& quest);
    static void ProcessCompleted(PlayerQuestTracker& tracker, const std::shared_ptr<PlayerQuestState>& quest);
};
