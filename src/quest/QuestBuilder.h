#pragma once

class GameObject;
class Player;
class PlayerQuestTracker;
struct QuestSetTable;

// The quest tracker on the player hub's object, starting with the first
// room's quest set; the player's items report their progress to it.
PlayerQuestTracker* BuildQuestTracker(GameObject& hub, Player& player, const QuestSetTable& questSets);
