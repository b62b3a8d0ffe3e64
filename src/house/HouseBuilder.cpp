/*
 * Turns a HouseLayout into scene objects. BuildHouse sets up the grid first, because the rooms
 * turn layout cells into world positions through the TileDataManager that BuildGrid fills.
 * HouseBuild then works down from room to slot to trash, broken piece and lock, and appends what
 * it makes to the shared House and StageManager. BuildFurnitureSpawner and BuildRoomUnlocking use
 * the HouseParts that BuildHouse returns, so they come after it; BuildHouseScreens needs only the
 * popup layer and the UIManager.
 */
#include "house/HouseBuilder.h"

#include "content/ContentDatabase.h"
#include "house/BrokenFurniture.h"
#include "house/ChallengeFurniture.h"
#include "house/ChallengeFurnitureBuilder.h"
#include "house/FloorBuilder.h"
#include "house/Furniture.h"
#include "house/FurnitureSpawner.h"
#include "house/House.h"
#include "house/HouseGrid.h"
#include "house/HouseLayout.h"
#include "house/HouseViews.h"
#include "house/Room.h"
#include "house/RoomBound.h"
#include "house/Set.h"
#include "house/SetLockButton.h"
#include "house/StageManager.h"
#include "house/TiledSprite.h"
#include "house/TrashManager.h"
#include "house/TrashObject.h"
#include "house/UI_CleanTrash.h"
#include "house/UI_FurnitureBuild.h"
#include "house/UI_RoomUnLockButton.h"
#include "house/UI_SetLockAlarm.h"
#include "house/UI_UnlockRoomPopup.h"
#include "house/WallAndFloor.h"
#include "house/WallBuilder.h"
#include "interior/Footprint.h"
#include "interior/TileDataManager.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/render/Grid.h"
#include "platform/render/RenderLayers.h"
#include "platform/render/SpriteManifest.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Tilemap.h"
#include "platform/ui/Button.h"
#include "player/UI_NewAreaOpen.h"
#include "ui/UIManager.h"
#include "ui/effect/ButtonAnimator.h"
#include "ui/popup/PopupObject.h"
#include "ui/registry/RegisterUIObject.h"
#include "ui/views/ViewParts.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace {

// Tile names of the construction and inactive maps; the maps are data the
// grid checks read, the looks are drawn by the rooms' wall and floor pictures.
const char* TileName(TileType type)
{
    switch (type) {
    case TileType::Wall:
        return "wall";
    case TileType::Floor:
        return "floor";
    case TileType::Inactive:
        return "inactive";
    case TileType::NoHouse:
        break;
    }
    return "";
}

Tilemap* BuildTilemap(GameObject& parent, const char* name, const TileRows& rows, Grid* grid)
{
    GameObject* object = parent.CreateChild(name);
    auto* map = object->AddComponent<Tilemap>();
    map->layoutGrid = grid;
    for (int row = 0; row < rows.Height(); ++row) {
        for (int column = 0; column < rows.Width(); ++column) {
            // At takes grid cells, not indexes into the rows, so the origin is added first: with
            // origin (-3, 2), column 4 of row 1 is cell (1, 3).
            Vector3Int cell { rows.origin.x + column, rows.origin.y + row, 0 };
            const char* tile = TileName(rows.At(cell));
            // A type without a name, such as NoHouse, leaves its cell unset.
            if (*tile)
                map->SetTile(cell, tile);
        }
    }
    return map;
}

int SortOrderAt(float y)
{
    return HouseGrid::SortOrderAt(y);
}

SpriteRenderer* AddSprite(GameObject& object, const std::string& sprite, int order)
{
    auto* renderer = object.AddComponent<SpriteRenderer>();
    renderer->sprite = sprite;
    // Pivoting at the bottom centre makes an object's position the point where it stands. The
    // half-height collider offsets and the bottom-centre positions in this code rely on it.
    renderer->pivot = { 0.5f, 0 };
    renderer->sortingOrder = order;
    return renderer;
}

// World buttons float over everything that stands in the house.
constexpr int WorldButtonOrder = 31000;
// The clean and repair buttons are drawn for the screen; in the world they
// keep their proportions at this height.
constexpr float WorldButtonHeight = 0.62f;

void SetSpriteAlpha(GameObject& object, float alpha)
{
    // The clamp keeps the product within 0 to 255, so the cast to a byte cannot wrap. The fraction
    // is cut off: an alpha of 0.5 gives 127. An object without a renderer is left alone.
    if (auto* renderer = object.GetComponent<SpriteRenderer>())
        renderer->color.a = static_cast<uint8_t>(std::clamp(alpha, 0.0f, 1.0f) * 255);
}

// The trash puffs up a little and fades away.
AnimationClip TrashFadeOutClip(const std::string& name)
{
    AnimationClip clip;
    clip.name = name;
    clip.length = 0.45f;
    clip.scaleKeys = { { 0, { 1, 1, 1 } }, { 0.15f, { 1.12f, 1.12f, 1 } }, { 0.45f, { 0.6f, 0.6f, 1 } } };
    // The last alpha key, the last scale key and the clip length are all 0.45, so the piece
    // finishes shrinking and fading together. Change them together.
    clip.floatTracks.push_back({ SetSpriteAlpha, { { 0, 1 }, { 0.45f, 0 } } });
    return clip;
}

// The broken piece shrinks into the floor and fades while the girl works.
AnimationClip BrokenFadeOutClip()
{
    AnimationClip clip;
    clip.name = "ANI_Ingame_Broken_FadeOut";
    clip.length = 0.5f;
    clip.scaleKeys = { { 0, { 1, 1, 1 } }, { 0.5f, { 0.85f, 0.7f, 1 } } };
    clip.floatTracks.push_back({ SetSpriteAlpha, { { 0, 1 }, { 0.5f, 0 } } });
    return clip;
}

// A floating button bobs gently so the eye finds it.
AnimationClip BobClip()
{
    AnimationClip clip;
    clip.name = "Bob";
    clip.length = 1.2f;
    clip.loop = true;
    // The first and last keys are equal, so the loop closes without a jump.
    clip.offsetKeys = { { 0, { 0, 0, 0 } }, { 0.6f, { 0, 0.06f, 0 } }, { 1.2f, { 0, 0, 0 } } };
    return clip;
}

// A tap on a button in the house pops its picture with the click sound, as
// the buttons of the screens do.
void AddPressFeedback(GameObject& tapArea, AnimationPlayer& picture)
{
    // The pop clip is appended and its index kept: after a bob it is clip 1, on a player without
    // clips it is clip 0. Clips may be added later, but inserting or removing one before it would
    // make elementIndex point at the wrong clip. The tap area and the picture may be the same
    // object, as with the padlock and the room cover.
    picture.clips.push_back(ViewParts::PopClip("Press", 0.18f, 1.12f));
    auto* feedback = tapArea.AddComponent<ButtonAnimator>();
    feedback->anim = &picture;
    feedback->elementIndex = static_cast<int>(picture.clips.size()) - 1;
}

// A world button: a tap area with a Button, and its picture on a child that
// bobs, so that moving the button never fights the animation.
Button* WorldButton(GameObject& parent, const std::string& name, const std::string& sprite, Vector3 position)
{
    GameObject* object = parent.CreateChild(name);
    object->SetPosition(position);
    Vector2 native = SpriteManifest::SizeIn(sprite, SpriteSpace::World);
    // The width is scaled by the same factor as the height: a picture of 1.0 by 1.24 becomes 0.5
    // by 0.62. A picture without a height gets a fixed size, which avoids dividing by zero.
    Vector2 size = native.y > 0 ? Vector2 { native.x * WorldButtonHeight / native.y, WorldButtonHeight }
                                : Vector2 { 0.5f, 0.6f };
    auto* area = object->AddComponent<BoxCollider2D>();
    area->size = size;
    // The picture grows upwards from its pivot, so the box is raised by half its height to cover
    // it.
    area->offset = { 0, size.y / 2 };
    Button* button = object->AddComponent<Button>();
    GameObject* icon = object->CreateChild("Icon");
    SpriteRenderer* renderer = AddSprite(*icon, sprite, WorldButtonOrder);
    renderer->size = size;
    auto* bob = icon->AddComponent<AnimationPlayer>();
    // The bob goes in before the press clip, which makes it clip 0 of this player.
    bob->clips.push_back(BobClip());
    AddPressFeedback(*object, *bob);
    return button;
}

void RegisterKey(GameObject& object, UIObjectKey key)
{
    object.AddComponent<RegisterUIObject>()->key = key;
}

// Every room's wall or floor: a renderer that can stretch or tile its picture
// over the box, drawn beneath everything that stands in the house.
SpriteRenderer* StylePicture(GameObject& parent, const std::string& name, const std::string& sprite, Vector2 from,
    Vector2 size)
{
    GameObject* object = parent.CreateChild(name);
    // The house stays drawn while the player edits it.
    object->layer = RenderLayers::EditMode;
    // The callers work out this corner from world cell positions, yet it is set as a local one.
    // The two agree while the parents stand at the origin; no step here moves the house, the room
    // or the WallAndFloor object.
    object->transform.localPosition = { from.x, from.y, 0 };
    auto* renderer = object->AddComponent<SpriteRenderer>();
    // The pivot is the lower left corner, so the position is where the box starts and the size
    // runs right and up from it.
    renderer->pivot = { 0, 0 };
    renderer->sortingLayerName = "Background";
    GameObject* tilesObject = object->CreateChild("Tiles");
    auto* tiling = object->AddComponent<TiledSprite>();
    // One TiledSprite holds both ways of drawing: the renderer on this object and a tilemap on the
    // child. The child has a grid of its own, so its cells are independent of the house's
    // placement grid.
    tiling->renderer = renderer;
    tiling->grid = tilesObject->AddComponent<Grid>();
    tiling->tiles = tilesObject->AddComponent<Tilemap>();
    tiling->tiles->sortingLayerName = "Background";
    tiling->area = size;
    // The scene's own look until a style is built: the shabby picture at its own size.
    tiling->Draw(sprite, true, SpriteManifest::SizeIn(sprite, SpriteSpace::World));
    return renderer;
}

// The context of one BuildRoom call. It holds references only and owns nothing, so it must not
// outlive the content, layout, tiles, stage or house it was given.
struct HouseBuild {
    const ContentDatabase& content;
    const HouseLayout& layout;
    TileDataManager& tiles;
    StageManager& stage;
    House& house;

    Vector3 CellPosition(Vector3Int cell) const { return tiles.CellInGameGridToWorld(cell); }

    Vector3 ItemPosition(Vector3Int anchor, const ItemSO& item) const { return StandingPosition(tiles, anchor, item); }

    TrashManager* BuildTrash(GameObject& slotObject, const SlotLayout& slot)
    {
        GameObject* object = slotObject.CreateChild("Trash");
        auto* manager = object->AddComponent<TrashManager>();
        int number = 0;
        for (const auto& trash : slot.trash) {
            GameObject* piece = object->CreateChild("TrashObject" + std::to_string(++number));
            Vector3 position = CellPosition(trash.at);
            // A cell's position is its lower left corner, while the picture pivots at its bottom
            // centre. Half a cell to the right puts the piece in the middle of its cell.
            position.x += Footprint::HalfCell;
            piece->SetPosition(position);
            AddSprite(*piece, trash.sprite, SortOrderAt(position.y));
            auto* trashObject = piece->AddComponent<TrashObject>();
            auto* fade = piece->AddComponent<AnimationPlayer>();
            fade->playAutomatically = false;
            // The clip takes its name from the piece's own animationName, so the two cannot
            // differ.
            fade->clips.push_back(TrashFadeOutClip(trashObject->animationName));
            trashObject->size = trash.size;
            trashObject->ground = trash.ground;
            manager->trashObejcts.push_back(trashObject);
        }
        Button* button = WorldButton(*object, "CleanButton", "clean_button_off", {});
        manager->button = button;
        manager->buttonObject = button->gameObject;
        manager->alarm = button->gameObject;
        manager->buttonYoffset = 0.55f;
        button->gameObject->SetActive(false);
        // The registry holds one object per key: the house's first clean button has it.
        if (house.trashes.empty())
            RegisterKey(*button->gameObject, UIObjectKey::CLEAN_TRASH_BUTTON_IN_WORLD);
        // The whole trash object starts hidden, and so does its button separately; showing the
        // pieces does not by itself show the button.
        object->SetActive(false);
        return manager;
    }

    ChallengeFurnitureBuilder* AddBuilder(GameObject& object, const SlotLayout& slot, ::WallAndFloor* styles)
    {
        // Floor and wall builders also need the room's styles, because their repair concerns the
        // wall or floor of the room. An ordinary piece gets the base builder, which takes no
        // styles.
        switch (slot.builder) {
        case BuilderKind::Floor: {
            auto* builder = object.AddComponent<FloorBuilder>();
            builder->wallAndFloor = styles;
            builder->floorType = slot.floorType;
            return builder;
        }
        case BuilderKind::Wall: {
            auto* builder = object.AddComponent<WallBuilder>();
            builder->wallAndFloor = styles;
            builder->wallType = slot.wallType;
            return builder;
        }
        case BuilderKind::Furniture:
            break;
        }
        return object.AddComponent<ChallengeFurnitureBuilder>();
    }

    // A piece without a drawing of its own is the furniture's picture, greyed
    // and tilted as if it had been knocked over.
    void BrokenLook(GameObject& object, const ItemSO& item, int order)
    {
        if (!item.BrokenSprite.empty()) {
            AddSprite(object, item.BrokenSprite, order);
            return;
        }
        SpriteRenderer* renderer = AddSprite(object, item.sprite, order);
        renderer->color = { 150, 140, 132, 255 };
        object.transform.localEulerAngles = { 0, 0, 7 };
    }

    BrokenFurniture* BuildBroken(GameObject& slotObject, const SlotLayout& slot, ::WallAndFloor* styles)
    {
        GameObject* object = slotObject.CreateChild("Broken");
        Vector3 position = ItemPosition(slot.anchor, *slot.item);
        object->SetPosition(position);
        BrokenLook(*object, *slot.item, SortOrderAt(position.y));
        auto* fade = object->AddComponent<AnimationPlayer>();
        fade->playAutomatically = false;
        fade->clips.push_back(BrokenFadeOutClip());
        auto* broken = object->AddComponent<BrokenFurniture>();
        // This must name the same kind that AddBuilder chooses below. A new BuilderKind has to be
        // handled in both places, or it is treated as plain furniture.
        broken->type = slot.builder == BuilderKind::Floor ? FurnitureType::Floor
            : slot.builder == BuilderKind::Wall           ? FurnitureType::Wall
                                                          : FurnitureType::Furniture;
        broken->builder = AddBuilder(*object, slot, styles);
        // The same choice of picture as in BrokenLook, so the height measured is that of the
        // picture drawn. The button then sits 0.1 above its top: a piece 1.5 high standing at y 2
        // gets its button at y 3.6.
        Vector2 pictureSize = SpriteManifest::SizeIn(
            slot.item->BrokenSprite.empty() ? slot.item->sprite : slot.item->BrokenSprite, SpriteSpace::World);
        Button* button = WorldButton(*object, "RepairButton", "repair_button_off",
            position + Vector3 { 0, pictureSize.y + 0.1f, 0 });
        broken->button = button;
        broken->buttonGo = button->gameObject;
        broken->alarm = button->gameObject;
        button->gameObject->SetActive(false);
        if (house.brokenFurnitures.empty())
            RegisterKey(*button->gameObject, UIObjectKey::FIX_FURNITURE_BUTTON_IN_WORLD);
        object->SetActive(false);
        return broken;
    }

    void BuildLock(GameObject& slotObject, ChallengeFurniture& furniture, const SlotLayout& slot)
    {
        Vector3 position = ItemPosition(slot.anchor, *slot.item);
        GameObject* lock = slotObject.CreateChild("LockCanvas");
        lock->SetPosition(position);
        GameObject* padlock = lock->CreateChild("LockButton");
        padlock->SetPosition(position + Vector3 { 0, 0.2f, 0 });
        // One below the world buttons, so a clean or repair button that overlaps a padlock is
        // drawn over it.
        AddSprite(*padlock, "lock_padlock", WorldButtonOrder - 1);
        Vector2 size = SpriteManifest::SizeIn("lock_padlock", SpriteSpace::World);
        auto* area = padlock->AddComponent<BoxCollider2D>();
        area->size = size;
        area->offset = { 0, size.y / 2 };
        furniture.lockButton = padlock->AddComponent<Button>();
        auto* wiggle = padlock->AddComponent<AnimationPlayer>();
        // Nothing may play by itself here: the only clip this player gets in this function is the
        // press pop, which belongs to a tap.
        wiggle->playAutomatically = false;
        AddPressFeedback(*padlock, *wiggle);
        padlock->AddComponent<SetLockButton>();
        lock->SetActive(false);
        furniture.lockCanvas = lock;
    }

    // Builds one repairable slot: the trash, the broken piece and the lock are children of the
    // slot object, all hidden at first. The ChallengeFurniture points to its trash and broken
    // piece, and each of them points back through targetFurniture.
    ChallengeFurniture* BuildSlot(GameObject& roomObject, const SlotLayout& slot, ::WallAndFloor* styles)
    {
        GameObject* object = roomObject.CreateChild("Slot_" + slot.item->itemName);
        auto* furniture = object->AddComponent<ChallengeFurniture>();
        furniture->furnitureSO = slot.item;
        furniture->currentState = slot.currentState;
        furniture->originState = slot.originState;
        furniture->trashCost = slot.trashCost;
        furniture->trashManager = BuildTrash(*object, slot);
        furniture->trashManager->targetFurniture = furniture;
        furniture->brokenFurniture = BuildBroken(*object, slot, styles);
        furniture->brokenFurniture->targetFurniture = furniture;
        BuildLock(*object, *furniture, slot);
        // Both lists grow only after BuildTrash and BuildBroken have returned. Those take an empty
        // list as the sign that theirs is the house's first button and give it the registry key,
        // so adding a slot earlier would leave the keys unregistered.
        house.brokenFurnitures.push_back(furniture->brokenFurniture);
        house.trashes.push_back(furniture->trashManager);
        return furniture;
    }

    Room* BuildRoom(GameObject& world, const RoomLayout& roomLayout)
    {
        GameObject* object = world.CreateChild(std::string(EnumToName(roomLayout.roomType)));
        auto* room = object->AddComponent<Room>();
        room->roomType = roomLayout.roomType;
        room->isActivated = roomLayout.isActivated;
        room->roomSize = roomLayout.roomSize;
        GameObject* anchor = object->CreateChild("Anchor");
        anchor->SetPosition(CellPosition(roomLayout.anchor));
        room->anchor = anchor;
        object->AddComponent<RoomBound>()->boundsInt = { roomLayout.anchor, roomLayout.roomSize };
        ::WallAndFloor* styles = BuildWallAndFloor(*object, roomLayout);
        // The room's WallAndFloor is built before this loop because each slot hands it to its
        // floor or wall builder. Sets and slots keep the layout's order.
        for (const auto& setLayout : roomLayout.sets) {
            Set set;
            set.setNumber = setLayout.setNumber;
            set.requiredLevel = setLayout.requiredLevel;
            // The layout stores only a key; the quest itself comes from the content table.
            set.setQuest = content.questSetTable.Get(setLayout.setQuest);
            for (const auto& slot : setLayout.furnitures)
                set.furnitures.push_back({ slot.id, BuildSlot(*object, slot, styles) });
            room->setContainer.push_back(std::move(set));
        }
        if (roomLayout.hasLockCover) {
            GameObject* cover = object->CreateChild("LockState");
            Vector3 position = CellPosition(roomLayout.lockCoverAt);
            cover->SetPosition(position);
            // Below the padlocks at 30999 and the world buttons at 31000, so those still show over
            // a cover.
            AddSprite(*cover, roomLayout.lockCoverSprite, 30000);
            // A tap on the cover asks what the room needs, as its unlock button does.
            Vector2 size = SpriteManifest::SizeIn(roomLayout.lockCoverSprite, SpriteSpace::World);
            auto* area = cover->AddComponent<BoxCollider2D>();
            area->size = size;
            area->offset = { 0, size.y / 2 };
            cover->AddComponent<Button>();
            auto* press = cover->AddComponent<AnimationPlayer>();
            press->playAutomatically = false;
            AddPressFeedback(*cover, *press);
            // Set only for rooms with a cover; BuildRoomUnlocking checks it before making an
            // unlock button.
            room->LockState = cover;
        }
        // The same room goes into both the house and the stage, in the order rooms are built.
        // House::Capture writes its records in this order.
        house.roomContainer.push_back({ roomLayout.roomType, room });
        stage.rooms.push_back(room);
        return room;
    }

    // Rows of floor cells counted up from the anchor row of a column.
    int FloorRows(int column, int fromRow, int rows) const
    {
        // One column stands for the whole width, so the floor must be equally deep across the
        // room. Rows of another type are not counted, and the callers give them to the wall.
        int floorRows = 0;
        for (int row = 0; row < rows; ++row) {
            if (layout.construction.At({ column, fromRow + row, 0 }) == TileType::Floor)
                ++floorRows;
        }
        return floorRows;
    }

    ::WallAndFloor* BuildWallAndFloor(GameObject& roomObject, const RoomLayout& room)
    {
        const float cell = layout.cellSize;
        Vector3 corner = CellPosition(room.anchor);
        // The floor lies at the bottom and the wall takes the rows left over. With cells of 0.5, a
        // room of 10 by 8 whose first column has 5 floor rows gets a floor of 5.0 by 2.5 and above
        // it a wall of 5.0 by 1.5.
        int floorRows = FloorRows(room.anchor.x, room.anchor.y, room.roomSize.y);
        float width = room.roomSize.x * cell;
        float floorHeight = floorRows * cell;
        float wallHeight = (room.roomSize.y - floorRows) * cell;
        GameObject* object = roomObject.CreateChild("WallAndFloor");
        auto* wallAndFloor = object->AddComponent<WallAndFloor>();
        wallAndFloor->roomType = room.roomType;
        wallAndFloor->floor = StylePicture(*object, "Floor", room.floorSprite, { corner.x, corner.y },
            { width, floorHeight });
        wallAndFloor->wall = StylePicture(*object, "Wall", room.wallSprite, { corner.x, corner.y + floorHeight },
            { width, wallHeight });
        // The corridor pictures hang under this room's object and are stored in its WallAndFloor.
        // A second room with hasCorridor set would draw the same corridor again.
        if (room.hasCorridor)
            BuildCorridor(*object, *wallAndFloor);
        house.wallAndFloorContainer.push_back({ room.roomType, wallAndFloor });
        return wallAndFloor;
    }

    // The corridor between the rooms belongs to the room that has one: its
    // walls and floor follow that room's styles.
    void BuildCorridor(GameObject& parent, ::WallAndFloor& wallAndFloor)
    {
        // Unlike a room, the corridor starts at the lowest row of the construction map and takes
        // its full height. The corridorTo column is not included: from 12 to 15 makes it 3 cells
        // wide.
        Vector3 corner = CellPosition({ layout.corridorFrom, layout.construction.origin.y, 0 });
        float width = (layout.corridorTo - layout.corridorFrom) * layout.cellSize;
        int floorRows = FloorRows(layout.corridorFrom, layout.construction.origin.y, layout.construction.Height());
        float floorHeight = floorRows * layout.cellSize;
        float wallHeight = (layout.construction.Height() - floorRows) * layout.cellSize;
        wallAndFloor.corriderFloor = StylePicture(parent, "CorridorFloor", layout.corridorFloorSprite,
            { corner.x, corner.y }, { width, floorHeight });
        wallAndFloor.corriderWall = StylePicture(parent, "CorridorWall", layout.corridorWallSprite,
            { corner.x, corner.y + floorHeight }, { width, wallHeight });
    }
};

// The tile maps on the house's grid, and the groups of the tiles they are
// painted with: data that the placement checks read, drawn by no camera (the
// rooms' pictures show the house).
void BuildGrid(HouseParts& parts, const HouseLayout& layout, TileDataManager& tiles)
{
    GameObject* gridObject = parts.world->CreateChild("Grid");
    parts.grid = gridObject->AddComponent<Grid>();
    parts.grid->cellSize = { layout.cellSize, layout.cellSize, 1 };
    parts.construction = BuildTilemap(*gridObject, "Construction", layout.construction, parts.grid);
    tiles.gridLayout = parts.grid;
    tiles.inactiveTilemap = BuildTilemap(*gridObject, "Inactive", layout.inactive, parts.grid);
    // Cleared first, so building again does not list the groups twice.
    tiles.tileDatas.clear();
    // The groups use the names BuildTilemap painted with, so a tile's name leads back to its type.
    // NoHouse is left out because it paints nothing.
    for (TileType type : { TileType::Wall, TileType::Floor, TileType::Inactive })
        tiles.tileDatas.push_back({ { TileName(type) }, type });
    parts.inactive = tiles.inactiveTilemap;
    int dataLayer = RenderLayers::Add(GridDataLayer);
    parts.construction->gameObject->layer = dataLayer;
    parts.inactive->gameObject->layer = dataLayer;
    // A bit mask rather than a layer number: layer 9 gives 512. It covers both maps, which share
    // the one data layer.
    parts.hiddenLayers = 1 << dataLayer;
}

// The house's screens go with the other popups, beneath those that may open
// over them: the missing-coins popup over the cleaning popup and the repair
// dialogue, the item information over the repair dialogue's rows.
int FirstSharedIndex(GameObject& layer, std::initializer_list<GameObject*> sharedPopups)
{
    // Starts behind the last child, which is the answer when no shared popup lies in the layer.
    // Otherwise the lowest index wins: popups at 6 and 4 give 4.
    int index = static_cast<int>(layer.Children().size());
    for (GameObject* popup : sharedPopups) {
        // A popup may be nested deeper, and only a direct child has an index that counts here. The
        // climb stops at that child, or at null when the popup is outside the layer, and then it
        // is ignored.
        while (popup && popup->Parent() != &layer)
            popup = popup->Parent();
        if (popup)
            index = std::min(index, popup->SiblingIndex());
    }
    return index;
}

// Looks the room up from outside the class, since House keeps its own FindRoom private. It returns
// null for a type that was not built.
Room* BuiltRoom(const House& house, RoomType type)
{
    for (const RoomInfo& info : house.roomContainer) {
        if (info.roomType == type)
            return info.room;
    }
    return nullptr;
}

}

// The point where an item stands when its anchor is a given cell. Broken pieces and locks both use
// it, and FurnitureSpawner applies the same bottom-centre step to saved positions, so all of them
// line up for items of equal width.
Vector3 StandingPosition(const TileDataManager& tiles, Vector3Int anchor, const ItemSO& item)
{
    return Footprint::BottomCentre(tiles.CellInGameGridToWorld(anchor), item.Size.x);
}

// Serves as the spawner's prefab: it fits out an empty object with the components a decoration
// needs. FurnitureSpawner looks for the Furniture added here and skips the entry if there is none.
// No picture or collider size is set, since the item is not known yet.
void FurnitureTemplate(GameObject& object)
{
    object.layer = RenderLayers::EditMode;
    auto* renderer = object.AddComponent<SpriteRenderer>();
    renderer->pivot = { 0.5f, 0 };
    object.AddComponent<BoxCollider2D>();
    object.AddComponent<Furniture>()->spriteRenderer = renderer;
}

HouseParts BuildHouse(Scene& scene, const ContentDatabase& content, const HouseLayout& layout, TileDataManager& tiles,
    StageManager& stage)
{
    HouseParts parts;
    parts.world = scene.CreateObject("House");
    parts.tiles = &tiles;
    BuildGrid(parts, layout, tiles);
    // The House component must exist before the first room, because each room is written into its
    // lists.
    parts.house = parts.world->AddComponent<House>();
    for (const auto& room : layout.rooms)
        BuildRoom(parts, content, layout, room, stage);
    return parts;
}

Room* BuildRoom(HouseParts& house, const ContentDatabase& content, const HouseLayout& layout, const RoomLayout& room,
    StageManager& stage)
{
    // The world, tiles and house pointers are dereferenced without a check, so the parts must come
    // from BuildHouse. The new room is appended after those already built.
    HouseBuild build { content, layout, *house.tiles, stage, *house.house };
    return build.BuildRoom(*house.world, room);
}

FurnitureSpawner* BuildFurnitureSpawner(HouseParts& house)
{
    GameObject* holder = house.world->CreateChild("Furnitures");
    house.furnitureHolder = holder;
    house.spawner = holder->AddComponent<FurnitureSpawner>();
    // Only the template and the holder are set here. The cat, the girl, tileDataManager, editMode
    // and enterArrow stay null until the caller fills them in, which has to happen before Start
    // reads them.
    house.spawner->furnitureTemplate = FurnitureTemplate;
    house.spawner->FurnitureHolder = holder;
    return house.spawner;
}

void BuildHouseScreens(GameObject& popupLayer, UIManager& ui, const HouseLayout& layout,
    std::initializer_list<GameObject*> sharedPopups)
{
    ui.UI_SetLockAlarm = BuildSetLockAlarm(popupLayer, layout.setLockText);
    ui.UI_CleanTrash = BuildCleanTrashPopup(popupLayer);
    ui.UI_FurnitureBuild = BuildFurnitureBuildPopup(popupLayer);
    // The index is taken once the screens exist, then counts up so that they keep the order of the
    // list. From index 4 they land on 4, 5, 6 and 7, and a shared popup that stood at 4 ends up
    // behind them in the list, so it is drawn above them.
    int index = FirstSharedIndex(popupLayer, sharedPopups);
    for (GameObject* screen : { ui.UI_FurnitureBuild->gameObject, ui.UI_FurnitureBuild->popup->gameObject,
             ui.UI_CleanTrash->gameObject, ui.UI_SetLockAlarm->gameObject })
        screen->SetSiblingIndex(index++);
}

void BuildRoomUnlocking(HouseParts& house, const HouseLayout& layout, GameObject& hud, GameObject& popupLayer,
    UIManager& ui, const UnLockRoomRewardTable& rewards, RewardAcceter& rewardAcceter, RoomSetOpener& stage)
{
    std::map<RoomType, std::string> names;
    // With two layouts of one room type, emplace keeps the first name.
    for (const RoomLayout& room : layout.rooms)
        names.emplace(room.roomType, room.name);
    // This popup comes first because the unlock popup takes a reference to it.
    UI_NewAreaOpen* newArea = BuildNewAreaPopup(popupLayer, rewards, rewardAcceter, stage, names);
    ui.unlockRoomPopup = BuildUnlockRoomPopup(popupLayer, *newArea);
    for (const RoomLayout& room : layout.rooms) {
        Room* built = BuiltRoom(*house.house, room.roomType);
        // An unlock button needs a cover in the layout, a built room and the cover object itself;
        // a room lacking one of these gets no button in the hud.
        if (room.hasLockCover && built && built->LockState)
            BuildRoomUnLockButton(hud, *built, room.name, room.requirement, room.unlockButtonOffset);
    }
}
