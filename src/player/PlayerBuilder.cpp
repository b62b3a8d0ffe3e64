/*
 * Creates the player's object, the item library and the HUD, and connects them. BuildPlayerHub
 * comes before BuildPlayerHud, which needs the hub's player and level reward accepter. The tables
 * are passed on by address and not copied, so the content has to outlive the components built
 * here.
 */
#include "player/PlayerBuilder.h"

#include "content/ContentDatabase.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/RectTransform.h"
#include "player/Inventory.h"
#include "player/ItemLibrary.h"
#include "player/LevelRewardAccepter.h"
#include "player/Player.h"
#include "player/PlayerResource.h"
#include "player/PlayerViews.h"
#include "player/RewardAcceter.h"
#include "player/UI_Level.h"
#include "player/UI_LevelUpPopup.h"
#include "player/UI_Money.h"
#include "state/GameManager.h"
#include "ui/UIManager.h"

ItemLibrary* BuildItemLibrary(GameObject& object, const ContentDatabase& content)
{
    auto* library = object.AddComponent<ItemLibrary>();
    // Each pointer refers to a table held inside content itself, so moving or destroying the
    // database would leave the library dangling.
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
    return library;
}

PlayerHub BuildPlayerHub(Scene& scene, GameManager& settings, const LevelExpTable& levels)
{
    PlayerHub hub;
    hub.object = scene.CreateObject("Player");
    hub.player = hub.object->AddComponent<Player>();
    hub.inventory = hub.object->AddComponent<Inventory>();
    hub.resource = hub.object->AddComponent<PlayerResource>();
    hub.levelRewardAccepter = hub.object->AddComponent<LevelRewardAccepter>();
    hub.levelRewardAccepter->levelExpTable = &levels;
    hub.rewardAcceter = hub.object->AddComponent<RewardAcceter>();
    // Only two of the four references that Player requires are set here. The craft and quest
    // trackers come from their own builders and have to be in place before the references are
    // checked.
    hub.player->inventory = hub.inventory;
    hub.player->playerResource = hub.resource;
    settings.player = hub.player;
    return hub;
}

PlayerHud BuildPlayerHud(GameObject& hud, GameObject& popups, const PlayerHub& hub, const LevelExpTable& levels,
    UIManager& ui, OnboardSteps* tutorial, NextSetOpener* stage)
{
    PlayerHud built;
    built.money = BuildMoneyView(hud, *hub.player, tutorial);
    // The popup is built before the level view, because BuildLevelView stores the pointer to it.
    built.levelUp = BuildLevelUpPopup(popups, levels, hub.levelRewardAccepter, stage);
    built.level = BuildLevelView(hud, built.levelUp);
    // Both view components sit on the root of their counter, so these are the rectangles of the
    // whole coin pill and the whole level badge.
    ui.coinHolderRect = built.money->gameObject->GetComponent<RectTransform>();
    ui.levelHolderRect = built.level->gameObject->GetComponent<RectTransform>();
    return built;
}
