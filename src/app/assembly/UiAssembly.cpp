/*
 * Builds the game's canvas and interface and hands the finished pieces to the UI manager and the
 * menu manager. The work has two stages that share the rig: BuildCanvas makes the canvas with its
 * Hud and Popups layers, and BuildUi fills them, so it must run second. BuildUi also reads the
 * player, the managers, the world and edit mode from the rig, which must be there by then. Inside
 * it, a view is built after what it is given, such as the level-up popup before the level view and
 * the settings popup before its menu button.
 */
#include "app/assembly/GameContent.h"
#include "app/assembly/GameRig.h"

#include "craft/CraftPanelView.h"
#include "craft/CraftPopupObejct.h"
#include "craft/UI_Info.h"
#include "editmode/EditModeViews.h"
#include "house/StageManager.h"
#include "onboarding/MenuManager.h"
#include "onboarding/OnBoardManager.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/render/RenderLayers.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "player/Player.h"
#include "player/PlayerViews.h"
#include "player/UI_Level.h"
#include "player/UI_LevelUpPopup.h"
#include "player/UI_Money.h"
#include "store/UI_NoCoinPopup.h"
#include "ui/UIManager.h"
#include "ui/pool/ObjectPoolMaker.h"
#include "ui/popup/PopUpShowButton.h"
#include "ui/registry/UIObjectRegistry.h"
#include "reward/FloatingRewardIcon.h"
#include "reward/RewardIconMaker.h"
#include "ui/views/AudioPlayerBuilder.h"
#include "ui/views/PopupViews.h"
#include "ui/views/ViewParts.h"
#include "ui/views/WorldEffectBuilder.h"
#include "camera/CameraRig.h"

namespace {

// The screen canvas and the container that holds every screen of the game,
// which shrinks on screens wider than the picture.
GameObject* BuildScreens(Scene& scene)
{
    GameObject* object = scene.CreateObject("Canvas");
    // Children take their parent's layer: everything under the canvas is UI.
    object->layer = RenderLayers::UI;
    auto* canvasRect = object->AddComponent<RectTransform>();
    object->AddComponent<Canvas>();
    GameObject* container = ViewParts::Fill(*object, "Screens");
    AddCanvasResoultion(*container, canvasRect);
    // The container, not the canvas object, becomes rig.canvas, so screens added later shrink with
    // it.
    return container;
}

// Both anchors are one point of the parent, so position runs from that point to the object's
// centre. The craft button's { 1, 0 } with { -130, 150 } puts its centre 130 left of and 150 above
// the lower right corner.
void PlaceAtCorner(GameObject& object, Vector2 anchor, Vector2 position)
{
    RectTransform& rect = ViewParts::RectOf(object);
    rect.SetAnchors(anchor, anchor);
    rect.pivot = { 0.5f, 0.5f };
    rect.anchoredPosition = position;
}

void BuildRewardIcons(GameRig& rig, GameObject& canvas)
{
    GameObject* layer = ViewParts::Fill(canvas, "RewardIcons");
    auto* pool = layer->AddComponent<ObjectPoolMaker>();
    pool->objectPoolInfo.defaultCapacity = 8;
    pool->objectPoolInfo.maxPoolSize = 20;
    pool->objectPoolInfo.parent = layer;
    // Turns a bare object into an icon of 100 by 100 units. It captures nothing, so the pool can
    // go on calling it after this function has returned.
    pool->objectPoolInfo.objectTemplate = [](GameObject& icon) {
        icon.AddComponent<RectTransform>()->sizeDelta = { 100, 100 };
        auto* floating = icon.AddComponent<FloatingRewardIcon>();
        floating->image = ViewParts::Picture(icon, "");
    };
    auto* maker = layer->AddComponent<RewardIconMaker>();
    maker->objectPoolMaker = pool;
    rig.uiManager->rewardIconMaker = maker;
}

void BuildNoCoinPopup(GameRig& rig, GameObject& canvas)
{
    NoCoinPopupShell shell = BuildNoCoinPopupShell(canvas);
    auto* popup = shell.root->AddComponent<UI_NoCoinPopup>();
    // The component sits on the same object that it holds as its popup.
    popup->popup = shell.root;
    popup->button = shell.confirm;
    popup->coinString = "코인이 부족해요!";
    rig.uiManager->noCoinPopup = popup;
}

}

void BuildCanvas(GameRig& rig)
{
    rig.canvas = BuildScreens(*rig.scene);
    rig.hud = ViewParts::Fill(*rig.canvas, "Hud");
    // Created after the Hud under the same parent, so popups draw over it.
    rig.popups = ViewParts::Fill(*rig.canvas, "Popups");
}

void BuildUi(GameRig& rig)
{
    rig.scene->CreateObject("UIObjectRegistry")->AddComponent<UIObjectRegistry>();
    // Before the views: the counters' sounds find the player when they wake.
    BuildAudioPlayer(*rig.scene->CreateObject("Audio"), rig.content->content);
    BuildWorldEffects(*rig.world);
    GameObject* hud = rig.hud;
    GameObject* popups = rig.popups;

    UI_Money* money = BuildMoneyView(*hud, *rig.player, rig.onBoardManager);
    UI_LevelUpPopup* levelUp = BuildLevelUpPopup(
        *popups, rig.content->content.levelExpTable, rig.levelRewardAccepter, rig.stageManager);
    UI_Level* level = BuildLevelView(*hud, levelUp);
    rig.uiManager->coinHolderRect = money->gameObject->GetComponent<RectTransform>();
    rig.uiManager->levelHolderRect = level->gameObject->GetComponent<RectTransform>();

    SettingsScreen settings = BuildSettingsScreen(*popups);
    PopUpShowButton* settingsButton = BuildSettingsMenuButton(*hud, settings.popup);
    rig.menuManager->etc.push_back(settingsButton->gameObject);

    CraftPanel craft = BuildCraftPanel(*popups, *rig.player, *rig.craftTracker, rig.content->content);
    CraftMenuButton* craftButton = BuildCraftMenuButton(*hud, craft.popup);
    PlaceAtCorner(*craftButton->gameObject, { 1, 0 }, { -130, 150 });
    rig.uiManager->craftHolderRect = craftButton->gameObject->GetComponent<RectTransform>();
    // Both holders share one rectangle, so whatever is aimed at the inventory arrives at the craft
    // button.
    rig.uiManager->inventoryHolderRect = rig.uiManager->craftHolderRect;
    rig.menuManager->Craft = craftButton->gameObject;
    rig.uiManager->infoPopup = BuildItemInfoPopup(*popups, craft.guide);
    rig.uiManager->questAlarmPopup = BuildQuestAlarmNotice(*popups);
    BuildNoCoinPopup(rig, *popups);

    BuildEditModeWorld(*rig.world, *rig.editMode);
    BuildEditModeUi(*rig.canvas, *hud, hud, *rig.editMode, *rig.player);
    // The icon layer joins the canvas after Hud and Popups, so the icons draw over both.
    BuildRewardIcons(rig, *rig.canvas);
}
