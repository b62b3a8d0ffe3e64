#pragma once

class Scene;
class GameObject;
class GameContent;
class GameManager;
class DataManager;
class ItemLibrary;
class Player;
class Inventory;
class PlayerResource;
class CraftTracker;
class PlayerQuestTracker;
class LevelRewardAccepter;
class RewardAcceter;
class StageManager;
class House;
class EditModeOnOffManager;
class EditModeBuilder;
class TileDataManager;
class CatItemHolder;
class StoreManager;
class OnBoardManager;
class MenuManager;
class ProloguePage;
class ADManager;
class UIManager;
class Camera;
class Cat;
class Girl;

// The scene's main components, as the builders of the game scene create
// them and hand them to each other for wiring.
struct GameRig {
    Scene* scene = nullptr;
    GameContent* content = nullptr;
    GameManager* gameManager = nullptr;
    DataManager* dataManager = nullptr;
    ItemLibrary* library = nullptr;
    Player* player = nullptr;
    Inventory* inventory = nullptr;
    PlayerResource* resource = nullptr;
    CraftTracker* craftTracker = nullptr;
    PlayerQuestTracker* questTracker = nullptr;
    LevelRewardAccepter* levelRewardAccepter = nullptr;
    RewardAcceter* rewardAcceter = nullptr;
    StageManager* stageManager = nullptr;
    House* house = nullptr;
    EditModeOnOffManager* editMode = nullptr;
    EditModeBuilder* editModeBuilder = nullptr;
    TileDataManager* tileDataManager = nullptr;
    CatItemHolder* catItemHolder = nullptr;
    StoreManager* storeManager = nullptr;
    OnBoardManager* onBoardManager = nullptr;
    MenuManager* menuManager = nullptr;
    ProloguePage* prologuePage = nullptr;
    ADManager* adManager = nullptr;
    UIManager* uiManager = nullptr;
    Camera* camera = nullptr;
    GameObject* world = nullptr;
    GameObject* canvas = nullptr;
    // Under the canvas: the counters and menu buttons (hidden in edit mode),
    // and in front of them the popups.
    GameObject* hud = nullptr;
    GameObject* popups = nullptr;
    Cat* cat = nullptr;
    Girl* girl = nullptr;
};

// The parts of the game scene, built in this order.
void BuildManagers(GameRig& rig, bool skipTutorial);
void BuildCanvas(GameRig& rig);
void BuildHouse(GameRig& rig);
void BuildUi(GameRig& rig);
