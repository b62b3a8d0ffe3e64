/*
 * Searches the object tree once for the shared higher-level parts, then hands them to every
 * lower-level component that has a field for them. The links are plain pointers set at the time of
 * the call, so the tree must be complete by then, and pieces added later are not linked here.
 */
#include "app/assembly/FeatureLinks.h"

#include "buff/AdPanel.h"
#include "buff/AnalyticsEventManager.h"
#include "editmode/EditModeBuilder.h"
#include "editmode/EditModeEnterArrow.h"
#include "editmode/EditModeOnOffManager.h"
#include "house/BrokenFurniture.h"
#include "house/ChallengeFurnitureBuilder.h"
#include "house/CloseFixPopup.h"
#include "house/Furniture.h"
#include "house/FurnitureSpawner.h"
#include "house/Room.h"
#include "house/StageManager.h"
#include "house/TrashManager.h"
#include "house/TrashObject.h"
#include "house/UI_RoomUnLockButton.h"
#include "house/UI_SetLockAlarm.h"
#include "house/UI_UnlockRoomPopup.h"
#include "interior/TileDataManager.h"
#include "onboarding/EndingPage.h"
#include "onboarding/OnBoardManager.h"
#include "platform/GameObject.h"
#include "player/Player.h"
#include "store/StoreAutoCard.h"
#include "ui/UIManager.h"

namespace {

// Gives nullptr when the tree holds no such component; with several, the first in search order
// wins and the rest are ignored.
template <typename T>
T* FindFirst(GameObject& root)
{
    auto found = root.GetComponentsInChildren<T>(true);
    return found.empty() ? nullptr : found.front();
}

// Passes each component by reference, so the link function changes the piece itself. With no match
// it does nothing.
template <typename T, typename Link>
void ForEach(GameObject& root, Link link)
{
    for (T* piece : root.GetComponentsInChildren<T>(true))
        link(*piece);
}

// A member stays null when its part is not in the tree, and the link functions pass that null on,
// overwriting what the field held before.
struct HigherParts {
    OnBoardManager* tutorial = nullptr;
    EditModeOnOffManager* editMode = nullptr;
    EditModeBuilder* builder = nullptr;
    TileDataManager* tiles = nullptr;
    EditModeEnterArrow* enterArrow = nullptr;
    AnalyticsEventManager* analytics = nullptr;
    AdPanel* adPanel = nullptr;
};

HigherParts FindHigherParts(GameObject& root)
{
    HigherParts parts;
    parts.tutorial = FindFirst<OnBoardManager>(root);
    parts.editMode = FindFirst<EditModeOnOffManager>(root);
    // The builder and the tile data are not searched for but read from the edit mode manager, so
    // its own fields must be filled before this runs. Without a manager both stay null.
    if (parts.editMode) {
        parts.builder = parts.editMode->editModeBuilder;
        parts.tiles = parts.editMode->tileDataManager;
    }
    // The arrow is likewise taken from the UI manager's field, which must already be set.
    if (auto* ui = FindFirst<UIManager>(root))
        parts.enterArrow = ui->enterArrow;
    parts.analytics = FindFirst<AnalyticsEventManager>(root);
    parts.adPanel = FindFirst<AdPanel>(root);
    return parts;
}

void LinkCleaningAndRepair(GameObject& root, const HigherParts& parts)
{
    ForEach<TrashManager>(root, [&](TrashManager& trash) {
        trash.onBoardManager = parts.tutorial;
        trash.editModeBuilder = parts.builder;
    });
    ForEach<TrashObject>(root, [&](TrashObject& trash) { trash.tileDataManager = parts.tiles; });
    ForEach<BrokenFurniture>(root, [&](BrokenFurniture& broken) {
        broken.onBoardManager = parts.tutorial;
        broken.tileDataManager = parts.tiles;
    });
    ForEach<ChallengeFurnitureBuilder>(root, [&](ChallengeFurnitureBuilder& builder) {
        builder.editModeBuilder = parts.builder;
        builder.tileDataManager = parts.tiles;
    });
    ForEach<CloseFixPopup>(root, [&](CloseFixPopup& close) { close.onBoardManager = parts.tutorial; });
    ForEach<Room>(root, [&](Room& room) { room.tileDataManager = parts.tiles; });
}

// Spawners and the furniture already in the tree get the same edit mode and arrow; only the
// spawner also needs the tile data.
void LinkPlacedFurniture(GameObject& root, const HigherParts& parts)
{
    ForEach<FurnitureSpawner>(root, [&](FurnitureSpawner& spawner) {
        spawner.tileDataManager = parts.tiles;
        spawner.editMode = parts.editMode;
        spawner.enterArrow = parts.enterArrow;
    });
    ForEach<Furniture>(root, [&](Furniture& furniture) {
        furniture.editMode = parts.editMode;
        furniture.enterArrow = parts.enterArrow;
    });
}

void LinkRoomUnlocking(GameObject& root, const HigherParts& parts)
{
    ForEach<UI_RoomUnLockButton>(root, [&](UI_RoomUnLockButton& unlock) { unlock.editMode = parts.editMode; });
    ForEach<UI_SetLockAlarm>(root, [&](UI_SetLockAlarm& notice) { notice.editMode = parts.editMode; });
}

// Each milestone's call site sends through the one sender of the scene.
void LinkMilestones(GameObject& root, const HigherParts& parts)
{
    ForEach<Player>(root, [&](Player& player) { player.analytics = parts.analytics; });
    ForEach<StageManager>(root, [&](StageManager& stage) { stage.analytics = parts.analytics; });
    ForEach<UI_UnlockRoomPopup>(root, [&](UI_UnlockRoomPopup& popup) { popup.analytics = parts.analytics; });
    ForEach<EndingPage>(root, [&](EndingPage& ending) { ending.analytics = parts.analytics; });
}

// The store's auto card opens the buff's countdown panel.
void LinkAutoTapOffer(GameObject& root, const HigherParts& parts)
{
    ForEach<StoreAutoCard>(root, [&](StoreAutoCard& card) { card.offer = parts.adPanel; });
}

} // namespace

void LinkFeatures(GameObject& root)
{
    // Found once and shared, so all pieces point at the same instances. The calls below may run in
    // any order, because each reads only these parts and none depends on a field that another one
    // sets.
    const HigherParts parts = FindHigherParts(root);
    LinkCleaningAndRepair(root, parts);
    LinkPlacedFurniture(root, parts);
    LinkRoomUnlocking(root, parts);
    LinkMilestones(root, parts);
    LinkAutoTapOffer(root, parts);
}
