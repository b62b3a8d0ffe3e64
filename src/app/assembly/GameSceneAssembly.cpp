/*
 * Builds the whole game scene in one pass and leaves it wired. Assemble loads and checks the
 * content, then runs the managers, services, canvas, world and screens in that order, and finally
 * joins them to each other, to the save cycle and to the host's hooks. One GameParts value travels
 * through the steps: each fills fields that later steps dereference without a null check, so
 * moving a call up can break the build. The hooks outlive the build, and look the managers up
 * through their static instances whenever the host asks.
 */
#include "app/assembly/GameSceneAssembly.h"

#include "app/GameHost.h"
#include "app/assembly/FeatureLinks.h"
#include "app/assembly/GameContent.h"
#include "app/save/DataManager.h"
#include "buff/ADManager.h"
#include "buff/ADMenuButton.h"
#include "buff/BuffBuilder.h"
#include "buff/ServicesBuilder.h"
#include "camera/CameraRig.h"
#include "cat/Cat.h"
#include "cat/CatBuilder.h"
#include "cat/CatClickView.h"
#include "cat/CatItemHolder.h"
#include "cat/ItemPoolMaker.h"
#include "craft/CraftBuilder.h"
#include "craft/CraftPopupObejct.h"
#include "craft/UI_Info.h"
#include "debug/DebugBuilder.h"
#include "editmode/EditModeOnOffManager.h"
#include "editmode/EditModeViews.h"
#include "editmode/UI_EditModeMenuButton.h"
#include "house/HouseBuilder.h"
#include "house/StageManager.h"
#include "onboarding/OnBoardManager.h"
#include "onboarding/OnboardingFocus.h"
#include "onboarding/StoryBuilder.h"
#include "onboarding/TutorialBuilder.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/storage/ResourceRoot.h"
#include "player/InventoryView.h"
#include "player/Player.h"
#include "player/PlayerBuilder.h"
#include "quest/QuestBuilder.h"
#include "quest/QuestPopupButton.h"
#include "reward/RewardIconBuilder.h"
#include "reward/RewardIconMaker.h"
#include "state/GameManagerBuilder.h"
#include "store/StoreBuilder.h"
#include "store/StorePopupButton.h"
#include "store/UI_NoCoinPopup.h"
#include "ui/UIManager.h"
#include "ui/UiHubBuilder.h"
#include "ui/popup/BackKeyCloser.h"
#include "ui/popup/PopUpShowButton.h"
#include "ui/popup/PopupObject.h"
#include "ui/registry/RegisterUIObject.h"
#include "ui/registry/UIObjectRegistry.h"
#include "ui/views/SaveNoticeView.h"

#include <nlohmann/json.hpp>

namespace {

// What the builders hand each other, in the order they run.
struct GameParts {
    GameObject* managers = nullptr;
    GameManager* gameManager = nullptr;
    UIManager* ui = nullptr;
    StageManager* stage = nullptr;
    ADManager* ads = nullptr;
    // Filled by Assemble after BuildManagers has returned, so the managers cannot use it;
    // BuildScreens dereferences its rewardedAd.
    Services services;
    PlayerHub player;
    CraftTracker* craftTracker = nullptr;
    StoreManager* store = nullptr;
    Tutorial tutorial;
    DataManager* data = nullptr;
    ScreenCanvas canvas;
    EditModeParts editMode;
    HouseParts house;
    HouseResidents residents;
};

// Needs nothing from the other steps, so it runs first. Inside it the game manager comes before
// the player hub and the tutorial, and the hub before the crafting tracker, quest tracker and
// store, because each takes the earlier part by reference.
void BuildManagers(GameParts& parts, Scene& scene, const ContentDatabase& content, TutorialStages tutorial)
{
    parts.managers = scene.CreateObject("Managers");
    parts.gameManager = BuildGameManager(*parts.managers, content.levelExpTable, tutorial);
    BuildItemLibrary(*parts.managers, content);
    parts.ui = parts.managers->AddComponent<UIManager>();
    parts.stage = parts.managers->AddComponent<StageManager>();
    // The cat does not exist yet; BuildWorld sets this component's cat once the residents are
    // built.
    parts.ads = parts.managers->AddComponent<ADManager>();
    parts.player = BuildPlayerHub(scene, *parts.gameManager, content.levelExpTable);
    parts.craftTracker = BuildCraftTracker(*parts.player.object, *parts.player.player, content.intialRecipeTable);
    BuildQuestTracker(*parts.player.object, *parts.player.player, content.questSetTable);
    parts.store = BuildStore(scene, *parts.player.player);
    parts.tutorial = BuildTutorial(scene, *parts.gameManager);
    // Only created here. What it saves and restores is joined in ConnectSaveCycle, since the house
    // and the cat are built later.
    parts.data = parts.managers->AddComponent<DataManager>();
}

// Needs the managers and the canvas: the house takes the stage manager, the residents take the
// hud, and ConnectResidents takes the player.
void BuildWorld(GameParts& parts, Scene& scene, const GameContent& game)
{
    // Edit mode's tile data takes the house's grid, so it comes first.
    parts.editMode = BuildEditModeManagers(scene);
    parts.house = BuildHouse(scene, game.content, game.house, *parts.editMode.tiles, *parts.stage);
    parts.residents = BuildResidents(scene, parts.house, game.content, game.house, parts.canvas.hud);
    parts.ads->cat = parts.residents.cat.cat;
    // After the residents, so that placed furniture is the house's last child.
    BuildFurnitureSpawner(parts.house);
    ConnectResidents(parts.residents, *parts.house.spawner, *parts.player.player);
    // Edit mode was built before the house, which needs its tiles, so the link in the other
    // direction can only be made now.
    ConnectEditModeToHouse(parts.editMode, parts.house);
    const HouseLayout& layout = game.house;
    // The layout gives the starting position, the size and the two bounds; the cat is passed
    // along, so the camera has to follow the residents.
    BuildGameCamera(scene, { layout.cameraPosition, layout.cameraSize, layout.boundMin, layout.boundMax },
        parts.house.hiddenLayers, parts.residents.cat.cat);
}

// The order of calls matters in two ways: a screen built later can lie over an earlier one, as the
// notes below rely on, and several calls take what an earlier one returned. Menu buttons are
// handed to the tutorial's menu manager as soon as their screen exists; a new menu button needs
// the same call if it is to wait for the tutorial.
void BuildScreens(GameParts& parts, Scene& scene, const GameContent& game)
{
    const ContentDatabase& content = game.content;
    GameObject& hud = *parts.canvas.hud;
    GameObject& popups = *parts.canvas.popups;
    UIManager& ui = *parts.ui;
    BuildUiHub(scene, content, *parts.house.world);
    BuildPlayerHud(hud, popups, parts.player, content.levelExpTable, ui, parts.tutorial.onBoardManager, parts.stage);
    PopUpShowButton* settings = BuildSettings(hud, popups);
    CraftScreens craft = BuildCraftScreens(hud, popups, *parts.player.player, *parts.craftTracker, content, ui);
    ConnectMenuButtons(*parts.tutorial.menuManager, craft.menuButton->gameObject, settings->gameObject);
    InventoryScreen inventory = BuildInventoryScreen(hud, popups, *parts.player.player, content.itemTable, ui);
    ConnectOtherMenuButton(*parts.tutorial.menuManager, inventory.menuButton->gameObject);
    // Over the crafting panel and the item information, which lead into it.
    StoreScreens store = BuildStoreScreens(hud, popups, *parts.store, content.storeRows);
    // The item information popup is built before the store, so its way into the store is filled in
    // afterwards.
    craft.infoPopup->storeGuide = store.guide;
    ConnectStoreButton(*parts.tutorial.menuManager, store.menuButton->gameObject);
    BuffScreens buff = BuildBuffScreens(hud, popups, *parts.ads, *parts.services.rewardedAd);
    // Automatic taps would play the tutorial's tap exercise for the player:
    // the buff's button waits with the rest of the menu.
    ConnectOtherMenuButton(*parts.tutorial.menuManager, buff.menuButton->gameObject);
    BuildQuestAlarm(popups, ui);
    BuildCatClickPanel(popups, *parts.residents.cat.catCliickTracker);
    // Kept because BuildHouseScreens, further down, needs it among the popups that stay in front
    // of the house's screens.
    UI_NoCoinPopup* noCoin = BuildNoCoinPopup(popups, ui);
    BuildEditModeWorld(*parts.house.world, *parts.editMode.manager);
    EditModeUi editModeUi = BuildEditModeUi(*parts.canvas.screens, hud, &hud, *parts.editMode.manager,
        *parts.player.player);
    // Rearranging the room waits until the tutorial has shown the house.
    ConnectOtherMenuButton(*parts.tutorial.menuManager, editModeUi.menuButton->gameObject);
    // Built before the quest screens, which take the icon maker as an argument.
    RewardIconMaker* rewardIcons = BuildRewardIcons(*parts.canvas.screens, ui);
    QuestScreens quest = BuildQuestScreens(hud, popups, *parts.player.player->playerQuestTracker, rewardIcons,
        parts.tutorial.onBoardManager);
    ConnectQuestButton(*parts.tutorial.menuManager, quest.menuButton->gameObject);
    // Last, once the registry and the popups they stay beneath exist.
    BuildHouseScreens(popups, ui, game.house, { noCoin->gameObject, craft.infoPopup->gameObject, store.popup });
    BuildRoomUnlocking(parts.house, game.house, hud, popups, ui, content.unLockRoomRewardTable,
        *parts.player.rewardAcceter, *parts.stage);
    // In front of everything it points at; the story pages cover it in turn.
    BuildTutorialScreens(parts.tutorial, *parts.canvas.screens, content, *parts.residents.cat.cat);
    BuildStoryScreens(*parts.canvas.screens, hud, content, parts.tutorial, *parts.gameManager);
    // The closer works on two layers, the popups and edit mode's own UI group, so it is added
    // after both exist.
    parts.managers->AddComponent<BackKeyCloser>()->layers = { &popups, editModeUi.editModeUIGroup };
}

// The save cycle gathers from and restores into these.
void ConnectSaveCycle(const GameParts& parts)
{
    DataManager& data = *parts.data;
    data.storeManager = parts.store;
    data.onBoardManager = parts.tutorial.onBoardManager;
    data.adManager = parts.ads;
    data.stageManager = parts.stage;
    data.house = parts.house.house;
    data.catItemHolder = parts.residents.cat.catItemHolder;
    // The notice is tied to the data manager's onSaveFailed and placed under the popups, so both
    // must already exist.
    BuildSaveNotice(*parts.canvas.popups, data.onSaveFailed);
}

// Lists the names of the active popups found under the scene's root. With none open it writes an
// empty array, so a reader can count on the key being there.
void AddOpenPopups(Scene& scene, nlohmann::ordered_json& state)
{
    nlohmann::ordered_json popups = nlohmann::ordered_json::array();
    for (PopupObject* popup : scene.Root().GetComponentsInChildren<PopupObject>()) {
        if (popup->IsActive())
            popups.push_back(popup->gameObject->name);
    }
    state["popups"] = popups;
}

// A long session must not grow the cat's item pool: the objects it made,
// those taken (lying on the floor or flying), its size limit, and the items
// the holder counts on the floor against the cat's limit.
void AddItemPool(nlohmann::ordered_json& state)
{
    const DataManager* data = DataManager::instance;
    const CatItemHolder* holder = data ? data->catItemHolder : nullptr;
    // If any link of the chain is absent the key is left out altogether, so that a missing pool
    // cannot be mistaken for an empty one.
    if (!holder || !holder->itemPoolMaker || !holder->itemPoolMaker->Pool)
        return;
    const ObjectPool& pool = *holder->itemPoolMaker->Pool;
    // The taken objects and the holder's own floor count are reported side by side, since items in
    // flight are taken but not on the floor. Without a cat the limit is reported as 0.
    state["itemPool"] = { { "made", pool.CountAll() }, { "taken", pool.CountActive() }, { "maxSize", pool.MaxSize() },
        { "onFloor", holder->itemCount }, { "floorLimit", holder->cat ? holder->cat->MaxItemCount : 0 } };
}

// Assigning the hooks replaces those of a scene built earlier. gatherState keeps a reference to
// this scene, so it must not be called once the scene is gone; the managers are fetched anew and
// checked for null at each call.
void RegisterHooks(GameHost& host, Scene& scene)
{
    host.hooks.gatherState = [&scene](nlohmann::ordered_json& state) {
        // The gathered save is text, so it is parsed to nest as an object instead of one long
        // string. The ordered type keeps the keys in the order they were written.
        if (auto* data = DataManager::instance)
            state["save"] = nlohmann::ordered_json::parse(data->GatheredText());
        AddOpenPopups(scene, state);
        if (auto* onboarding = OnBoardManager::Instance) {
            const OnboardingFocus* focus = onboarding->OnboardingFocus;
            // The key counts as focused only while the mask is really shown, parents included;
            // otherwise the state gets an empty name.
            const bool focused = focus && focus->Mask->ActiveInHierarchy();
            state["tutorial"] = { { "currentIdx", onboarding->currentIdx },
                { "currentOnBoard", static_cast<int>(onboarding->currentOnBoard) },
                { "focus", focused ? UIObjectKeyName(focus->currentKey) : "" } };
        }
        auto* editMode = EditModeOnOffManager::Instance;
        // With no edit mode manager the expression is false, so the key is still written as a
        // boolean.
        state["editMode"] = editMode && editMode->isEditMode;
        AddItemPool(state);
    };
    // An object without a registration marker gives an empty string, not an error.
    host.hooks.keyOf = [](const GameObject& object) -> std::string {
        auto* marker = object.GetComponent<RegisterUIObject>();
        return marker ? UIObjectKeyName(marker->Key()) : "";
    };
    // The reverse of keyOf. The registry is keyed by key and not by name, so each entry's name is
    // compared in turn; an unknown name or a missing registry gives null.
    host.hooks.objectOf = [](const std::string& name) -> GameObject* {
        auto* registry = UIObjectRegistry::Instance;
        if (!registry)
            return nullptr;
        for (const auto& [key, object] : registry->uiObjectMap) {
            if (name == UIObjectKeyName(key))
                return object;
        }
        return nullptr;
    };
}

}

namespace {

// AsContent leaves the choice to the content's DebugOnBoardPass, while Pass skips the tutorial
// regardless. Neither value can force the tutorial to play when the content passes it.
enum class TutorialSwitch { AsContent, Pass };

void Assemble(Scene& scene, GameHost& host, TutorialSwitch tutorialSwitch)
{
    auto* game = scene.CreateObject("Content")->AddComponent<GameContent>();
    // May throw ContentError. It runs before the assembly begins, so unusable content stops the
    // build before any manager exists. The component belongs to the scene, which keeps the tables
    // alive after this function returns.
    game->Load(ResourceRoot::Path(), Application::DataFilePath("cache"));
    const bool pass = tutorialSwitch == TutorialSwitch::Pass || game->content.onBoardingSteps.DebugOnBoardPass;

    // Lives only for this call: whatever must find another part later needs its own pointer to it
    // before the function ends.
    GameParts parts;
    // Everything up to EndAssembly is one assembly, so that the pieces are wired before they
    // start. A link made after EndAssembly would come too late for a piece that uses it at
    // creation.
    scene.BeginAssembly();
    BuildManagers(parts, scene, game->content, pass ? TutorialStages::Pass : TutorialStages::Play);
    parts.services = BuildServices(scene, game->services);
    parts.canvas = BuildScreenCanvas(scene);
    BuildWorld(parts, scene, *game);
    BuildScreens(parts, scene, *game);
    // Only for testers: without --debug the scene holds none of the tools.
    if (host.Options().debug)
        BuildDebugTools(*parts.canvas.hud, *parts.canvas.popups, *parts.craftTracker, game->content,
            parts.editMode.tiles);
    LinkFeatures(scene.Root());
    ConnectSaveCycle(parts);
    scene.EndAssembly();
    // After the assembly, so the host's hooks never point at a scene whose build threw halfway.
    RegisterHooks(host, scene);
}

} // namespace

void GameSceneAssembly::Build(Scene& scene, GameHost& host)
{
    Assemble(scene, host, TutorialSwitch::AsContent);
}

// Differs from Build only in the stage the tutorial is given: the content is checked just the same
// and the tutorial and story screens are still built.
void GameSceneAssembly::BuildPassingTutorial(Scene& scene, GameHost& host)
{
    Assemble(scene, host, TutorialSwitch::Pass);
}
