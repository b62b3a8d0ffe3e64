/*
 * Creates the objects that hold the game's state and rules, attaches their components and joins
 * them by pointers, recording them in the shared GameRig for later assembly steps. BuildManagers
 * is the entry point: it makes the library first, then the player, the store rows and the tutorial
 * stages, and at the end the DataManager, which needs pointers those steps have put into the rig.
 * Content tables are passed as addresses, so the content must outlive the components that read it.
 * The rig must arrive with its scene and content already set.
 */
#include "app/assembly/GameContent.h"
#include "app/assembly/GameRig.h"

#include "buff/ADManager.h"
#include "craft/CraftTracker.h"
#include "house/StageManager.h"
#include "onboarding/MenuManager.h"
#include "onboarding/OnBoardManager.h"
#include "onboarding/OnBoardSet.h"
#include "onboarding/ProloguePage.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "player/Inventory.h"
#include "player/ItemLibrary.h"
#include "player/LevelRewardAccepter.h"
#include "player/Player.h"
#include "player/PlayerResource.h"
#include "player/RewardAcceter.h"
#include "quest/PlayerQuestTracker.h"
#include "app/save/DataManager.h"
#include "state/GameManager.h"
#include "store/SellingItem.h"
#include "store/StoreManager.h"
#include "ui/UIManager.h"

namespace {

void BuildLibrary(GameRig& rig, GameObject& managers)
{
    // A reference, not a copy: the addresses taken below must point into the rig's own database,
    // since a local copy would leave them dangling on return.
    const ContentDatabase& content = rig.content->content;
    auto* library = managers.AddComponent<ItemLibrary>();
    library->recipTable = &content.recipeTable;
    library->itemTable = &content.itemTable;
    library->floorTableSO = &content.floorTable;
    library->wallTableSO = &content.wallTable;
    library->corriderWallTableSO = &content.corriderWallTable;
    library->questTextTable = &content.questTextTable;
    library->colorTable = &content.colorTable;
    library->ui_ImageTable = &content.uiImageTable;
    library->craftTableTextTable = &content.craftTableTextTable;
    library->cleanOn = "clean_button_on";
    library->cleanOff = "clean_button_off";
    library->fixOn = "repair_button_on";
    library->fixOff = "repair_button_off";
    rig.library = library;
}

// All these components share one object. Player gets direct pointers to four of them, which is how
// DataManager reaches them through Player::Instance.
void BuildPlayer(GameRig& rig, Scene& scene)
{
    const ContentDatabase& content = rig.content->content;
    GameObject* hub = scene.CreateObject("Player");
    rig.player = hub->AddComponent<Player>();
    rig.inventory = hub->AddComponent<Inventory>();
    rig.resource = hub->AddComponent<PlayerResource>();
    rig.craftTracker = hub->AddComponent<CraftTracker>();
    rig.craftTracker->table = &content.intialRecipeTable;
    rig.questTracker = hub->AddComponent<PlayerQuestTracker>();
    rig.questTracker->questSetTable = &content.questSetTable;
    // The first quest set is looked up once, here, so the quest table must be filled before the
    // assembly runs.
    rig.questTracker->initialQuest = content.questSetTable.Get(QuestSetType::Quest_Room_1);
    rig.levelRewardAccepter = hub->AddComponent<LevelRewardAccepter>();
    rig.levelRewardAccepter->levelExpTable = &content.levelExpTable;
    rig.rewardAcceter = hub->AddComponent<RewardAcceter>();
    rig.player->inventory = rig.inventory;
    rig.player->playerResource = rig.resource;
    rig.player->craftTracker = rig.craftTracker;
    rig.player->playerQuestTracker = rig.questTracker;
}

// The store rows as the content lists them; their buttons come with the store screen.
void BuildStoreRows(GameRig& rig, Scene& scene)
{
    GameObject* store = scene.CreateObject("Store");
    rig.storeManager = store->AddComponent<StoreManager>();
    // Every row must carry an item, because the object's name and the manager's type key are both
    // read through itemSO.
    for (const auto& row : rig.content->content.storeRows.rows) {
        GameObject* object = store->CreateChild(row.itemSO->itemName);
        auto* selling = object->AddComponent<SellingItem>();
        selling->itemSO = row.itemSO;
        selling->Opend = row.Opend;
        rig.storeManager->sellingItemInfos.push_back({ row.itemSO->itemType, selling });
    }
}

// One stage object per tutorial step, in the order the save file lists them.
void BuildTutorial(GameRig& rig, Scene& scene)
{
    GameObject* onboarding = scene.CreateObject("OnBoarding");
    rig.onBoardManager = onboarding->AddComponent<OnBoardManager>();
    rig.menuManager = onboarding->AddComponent<MenuManager>();
    rig.onBoardManager->menuManager = rig.menuManager;
    // The enum's member list drives both vectors, so they keep the same length and order, and a
    // new OnBoardType gets its stage without a change here.
    for (const auto& [type, name] : EnumTraits<OnBoardType>::members) {
        auto* stage = onboarding->CreateChild(std::string(name))->AddComponent<OnBoardSet>();
        stage->type = type;
        rig.onBoardManager->onBoardInfo.push_back({ type, stage });
        rig.onBoardManager->onboardOrder.push_back(type);
    }
    rig.prologuePage = onboarding->AddComponent<ProloguePage>();
}

}

void BuildManagers(GameRig& rig, bool skipTutorial)
{
    Scene& scene = *rig.scene;
    GameObject* managers = scene.CreateObject("Managers");
    rig.gameManager = managers->AddComponent<GameManager>();
    rig.gameManager->levelExpTable = &rig.content->content.levelExpTable;
    rig.gameManager->easeX = Ease::InOutSine;
    rig.gameManager->easeY = Ease::InBack;
    rig.gameManager->DebugOnBoardPass = skipTutorial;
    BuildLibrary(rig, *managers);
    rig.uiManager = managers->AddComponent<UIManager>();
    rig.stageManager = managers->AddComponent<StageManager>();
    rig.adManager = managers->AddComponent<ADManager>();
    BuildPlayer(rig, scene);
    BuildStoreRows(rig, scene);
    BuildTutorial(rig, scene);

    // Made after the helpers because the pointers are copied now: the store and tutorial managers
    // enter the rig only in BuildStoreRows and BuildTutorial. The house and the cat item holder
    // are not assigned here.
    rig.dataManager = managers->AddComponent<DataManager>();
    rig.dataManager->storeManager = rig.storeManager;
    rig.dataManager->onBoardManager = rig.onBoardManager;
    rig.dataManager->adManager = rig.adManager;
    rig.dataManager->stageManager = rig.stageManager;
}
