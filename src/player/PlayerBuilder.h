#pragma once

class GameManager;
class GameObject;
class Inventory;
class ItemLibrary;
class LevelRewardAccepter;
class NextSetOpener;
class OnboardSteps;
class Player;
class PlayerResource;
class RewardAcceter;
class Scene;
class UIManager;
class UI_Level;
class UI_LevelUpPopup;
class UI_Money;
struct ContentDatabase;
struct LevelExpTable;

// The item library on object: every table it looks items up in, and the
// pictures of the world's clean and repair buttons.
ItemLibrary* BuildItemLibrary(GameObject& object, const ContentDatabase& content);

// The player hub on an object "Player" of its own: the player with its
// inventory and balance, and the accepters of rewards and level rewards; the
// game's settings read the player's tutorial flags. The quest and craft
// trackers are added to the same object by their builders.
struct PlayerHub {
    GameObject* object = nullptr;
    Player* player = nullptr;
    Inventory* inventory = nullptr;
    PlayerResource* resource = nullptr;
    LevelRewardAccepter* levelRewardAccepter = nullptr;
    RewardAcceter* rewardAcceter = nullptr;
};
PlayerHub BuildPlayerHub(Scene& scene, GameManager& settings, const LevelExpTable& levels);

// The player's counters on the hud (coins and level) with the level-up popup
// on the popup layer; the UI hub learns where rewards fly to. The first coins
// begin the tutorial's cleaning step, and the level-up opens the stage's next
// set (either may be null).
struct PlayerHud {
    UI_Money* money = nullptr;
    UI_Level* level = nullptr;
    UI_LevelUpPopup* levelUp = nullptr;
};
PlayerHud BuildPlayerHud(GameObject& hud, GameObject& popups, const PlayerHub& hub, const LevelExpTable& levels,
    UIManager& ui, OnboardSteps* tutorial, NextSetOpener* stage);
