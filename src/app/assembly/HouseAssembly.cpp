/*
 * Turns the house layout into scene objects: the grid with edit mode's components and tilemaps,
 * then the rooms with their sets, slots, floor and wall, and last the cat and the girl. Positions
 * in the layout are grid cells, which HouseBuild converts through the tile data manager, so the
 * grid has to be ready before the first room. Finished pieces are entered in the lists of House
 * and the stage manager and in the rig. The rig must arrive with its scene, content, canvas, stage
 * manager, player and data manager already set.
 */
#include "app/assembly/GameContent.h"
#include "app/assembly/GameRig.h"

#include "cat/Cat.h"
#include "cat/CatBuilder.h"
#include "cat/CatItemHolder.h"
#include "cat/Girl.h"
#include "house/BrokenFurniture.h"
#include "house/ChallengeFurniture.h"
#include "house/House.h"
#include "house/Room.h"
#include "house/Set.h"
#include "house/StageManager.h"
#include "house/TrashManager.h"
#include "house/TrashObject.h"
#include "house/WallAndFloor.h"
#include "interior/EditModeBuilder.h"
#include "interior/EditModeOnOffManager.h"
#include "interior/TileDataManager.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/render/Grid.h"
#include "platform/render/RenderLayers.h"
#include "platform/render/SpriteManifest.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Tilemap.h"
#include "player/Player.h"
#include "state/DataManager.h"

#include <cmath>

namespace {

// An empty name means that the cell gets no tile; BuildTilemap tests for it by the first
// character. NoHouse and any unlisted value end up there.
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
            // Rows and columns count from the layout's origin, which may be negative: with origin
            // (-3, 2), column 2 of row 1 is cell (-1, 3).
            Vector3Int cell { rows.origin.x + column, rows.origin.y + row, 0 };
            const char* tile = TileName(rows.At(cell));
            if (*tile)
                map->SetTile(cell, tile);
        }
    }
    return map;
}

// Fills the area exactly with a whole number of copies, stretching or squeezing each a little. For
// a 5 by 2 area and a 2 by 2 picture, 5 / 2 = 2.5 rounds to 3 columns of about 1.67 and there is 1
// row of height 2.
void CoverWithPicture(GameObject& parent, const std::string& name, const std::string& sprite, Vector2 from,
    Vector2 size)
{
    GameObject* object = parent.CreateChild(name);
    // This is a local position, while the caller passes a corner in world units; the two agree as
    // long as the room and the objects above it stay unmoved and unscaled.
    object->transform.localPosition = { from.x, from.y, 0 };
    Vector2 native = SpriteManifest::SizeIn(sprite, SpriteSpace::World);
    // The floor of 0.1 prevents a division by zero for a picture without a size. At least one
    // column and one row remain, so the cell size below never divides by zero, even for an area of
    // height 0.
    int columns = std::max(1, static_cast<int>(std::lround(size.x / std::max(native.x, 0.1f))));
    int rows = std::max(1, static_cast<int>(std::lround(size.y / std::max(native.y, 0.1f))));
    object->AddComponent<Grid>()->cellSize = { size.x / columns, size.y / rows, 1 };
    auto* tiles = object->AddComponent<Tilemap>();
    tiles->sortingLayerName = "Background";
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column)
            tiles->SetTile({ column, row, 0 }, sprite);
    }
}

// Lower on the screen means further in front: the order is -160 times y, cut to a whole number, so
// y = 1.5 gives -240 and y = -0.25 gives 40.
int SortOrderAt(float y)
{
    return static_cast<int>(y * 10 * -16);
}

SpriteRenderer* AddSprite(GameObject& object, const std::string& sprite, int order)
{
    auto* renderer = object.AddComponent<SpriteRenderer>();
    renderer->sprite = sprite;
    // Bottom centre, so an object's position is the point where it stands, the same y that
    // SortOrderAt is given.
    renderer->pivot = { 0.5f, 0 };
    renderer->sortingOrder = order;
    return renderer;
}

// Holds references only, so it must not outlive the rig, and it can be made only once the tile
// data manager and the House exist.
struct HouseBuild {
    GameRig& rig;
    TileDataManager& tiles;
    House& house;

    Vector3 CellPosition(Vector3Int cell) const { return tiles.CellInGameGridToWorld(cell); }

    Vector3 ItemPosition(Vector3Int anchor, const ItemSO& item) const
    {
        Vector3 position = CellPosition(anchor);
        // Sprites are centred on their position, and an odd width shifts that centre: Size.x = 3
        // moves it right by 0.25, Size.x = 2 leaves it on the anchor.
        if (item.Size.x & 1)
            position.x += 0.25f;
        return position;
    }

    // A slot without trash still gets a manager, with an empty list, so the slot's trashManager is
    // not null. Unlike furniture, each piece is shifted by 0.25 whatever its size.
    TrashManager* BuildTrash(GameObject& slotObject, const SlotLayout& slot)
    {
        GameObject* object = slotObject.CreateChild("Trash");
        auto* manager = object->AddComponent<TrashManager>();
        for (const auto& trash : slot.trash) {
            GameObject* piece = object->CreateChild("TrashObject");
            Vector3 position = CellPosition(trash.at);
            position.x += 0.25f;
            piece->SetPosition(position);
            AddSprite(*piece, trash.sprite, SortOrderAt(position.y));
            auto* trashObject = piece->AddComponent<TrashObject>();
            trashObject->size = trash.size;
            trashObject->ground = trash.ground;
            manager->trashObejcts.push_back(trashObject);
        }
        return manager;
    }

    BrokenFurniture* BuildBroken(GameObject& slotObject, const SlotLayout& slot)
    {
        GameObject* object = slotObject.CreateChild("Broken");
        Vector3 position = ItemPosition(slot.anchor, *slot.item);
        object->SetPosition(position);
        // An item with no broken picture shows its ordinary one.
        AddSprite(*object, slot.item->BrokenSprite.empty() ? slot.item->sprite : slot.item->BrokenSprite,
            SortOrderAt(position.y));
        auto* broken = object->AddComponent<BrokenFurniture>();
        // Only the Floor and Wall builders have a type of their own here; every other kind counts
        // as Furniture.
        broken->type = slot.builder == BuilderKind::Floor ? FurnitureType::Floor
            : slot.builder == BuilderKind::Wall           ? FurnitureType::Wall
                                                          : FurnitureType::Furniture;
        return broken;
    }

    // The slot's item must not be null. The slot object itself is never positioned: its trash,
    // broken piece and lock are each placed from cells.
    ChallengeFurniture* BuildSlot(GameObject& roomObject, const SlotLayout& slot)
    {
        GameObject* object = roomObject.CreateChild("Slot_" + slot.item->itemName);
        auto* furniture = object->AddComponent<ChallengeFurniture>();
        furniture->furnitureSO = slot.item;
        furniture->currentState = slot.currentState;
        furniture->originState = slot.originState;
        furniture->trashManager = BuildTrash(*object, slot);
        furniture->brokenFurniture = BuildBroken(*object, slot);
        GameObject* lock = object->CreateChild("Lock");
        Vector3 lockPosition = ItemPosition(slot.anchor, *slot.item);
        lock->SetPosition(lockPosition);
        // The lock shares the broken piece's position, so the extra 5 puts it in front: at y = 1.5
        // the piece has -240 and the lock -235.
        AddSprite(*lock, "lock_padlock", SortOrderAt(lockPosition.y) + 5);
        lock->SetActive(false);
        furniture->lockCanvas = lock;
        // Both lists grow once per slot, so the same index in each belongs to the same slot, in
        // the order of rooms, sets and slots.
        house.brokenFurnitures.push_back(furniture->brokenFurniture);
        house.trashes.push_back(furniture->trashManager);
        return furniture;
    }

    // A room's slots are built while its sets are filled, and each set keeps the slot's id beside
    // the furniture made for it. The finished room is entered both in the house, with its type,
    // and in the stage manager, in layout order.
    void BuildRoom(GameObject& world, const RoomLayout& layout)
    {
        GameObject* object = world.CreateChild(std::string(EnumToName(layout.roomType)));
        auto* room = object->AddComponent<Room>();
        room->roomType = layout.roomType;
        room->isActivated = layout.isActivated;
        room->roomSize = layout.roomSize;
        GameObject* anchor = object->CreateChild("Anchor");
        anchor->SetPosition(CellPosition(layout.anchor));
        room->anchor = anchor;
        for (const auto& setLayout : layout.sets) {
            Set set;
            set.setNumber = setLayout.setNumber;
            set.setQuest = rig.content->content.questSetTable.Get(setLayout.setQuest);
            for (const auto& slot : setLayout.furnitures)
                set.furnitures.push_back({ slot.id, BuildSlot(*object, slot) });
            room->setContainer.push_back(std::move(set));
        }
        if (layout.hasLockCover) {
            GameObject* cover = object->CreateChild("LockState");
            cover->SetPosition(CellPosition(layout.lockCoverAt));
            // High enough to cover the room's contents: SortOrderAt would reach 30000 only at y =
            // -187.5.
            AddSprite(*cover, layout.lockCoverSprite, 30000);
            room->LockState = cover;
        }
        BuildWallAndFloor(*object, layout);
        house.roomContainer.push_back({ layout.roomType, room });
        rig.stageManager->rooms.push_back(room);
    }

    // Splits the room's height into a floor below and a wall above. With a room of 10 by 8 cells
    // of 0.5 and 3 floor rows, the width is 5, the floor is 1.5 high, and the wall starts there
    // and is 2.5 high.
    void BuildWallAndFloor(GameObject& roomObject, const RoomLayout& layout)
    {
        const float cell = rig.content->house.cellSize;
        Vector3 corner = CellPosition(layout.anchor);
        int floorRows = 0;
        for (int row = 0; row < layout.roomSize.y; ++row) {
            // Only the anchor's column is read, so it has to stand for the whole width, and the
            // floor rows must be the lowest ones for the pictures to match the tiles.
            if (rig.content->house.construction.At({ layout.anchor.x, layout.anchor.y + row, 0 }) == TileType::Floor)
                ++floorRows;
        }
        float width = layout.roomSize.x * cell;
        float floorHeight = floorRows * cell;
        float wallHeight = (layout.roomSize.y - floorRows) * cell;
        CoverWithPicture(roomObject, "Floor", layout.floorSprite, { corner.x, corner.y }, { width, floorHeight });
        CoverWithPicture(roomObject, "Wall", layout.wallSprite, { corner.x, corner.y + floorHeight }, { width, wallHeight });
        auto* wallAndFloor = roomObject.AddComponent<WallAndFloor>();
        wallAndFloor->roomType = layout.roomType;
        house.wallAndFloorContainer.push_back({ layout.roomType, wallAndFloor });
    }

    Girl* BuildGirl(GameObject& world)
    {
        const ItemSO* item = rig.content->content.itemTable.Get(ItemType::Girl);
        GameObject* object = world.CreateChild("Girl");
        Vector3 position = ItemPosition(rig.content->house.girl, *item);
        object->SetPosition(position);
        AddSprite(*object, item->sprite, SortOrderAt(position.y));
        auto* collider = object->AddComponent<BoxCollider2D>();
        Vector2 size = SpriteManifest::SizeIn(item->sprite, SpriteSpace::World);
        collider->size = size;
        // The sprite stands on its position, so the box is raised by half its height to cover it:
        // a height of 2 gives an offset of 1.
        collider->offset = { 0, size.y / 2 };
        auto* girl = object->AddComponent<Girl>();
        girl->itemSO = item;
        return girl;
    }
};

// All three edit mode components are created before any is linked, because they point to one
// another. It also sets gridLayout, through which later cell positions are found.
void BuildGrid(GameRig& rig, GameObject& world)
{
    const HouseLayout& layout = rig.content->house;
    GameObject* gridObject = world.CreateChild("Grid");
    auto* grid = gridObject->AddComponent<Grid>();
    grid->cellSize = { layout.cellSize, layout.cellSize, 1 };
    GameObject* editObject = rig.scene->CreateObject("EditMode");
    rig.editMode = editObject->AddComponent<EditModeOnOffManager>();
    rig.editModeBuilder = editObject->AddComponent<EditModeBuilder>();
    rig.tileDataManager = editObject->AddComponent<TileDataManager>();
    rig.editMode->editModeBuilder = rig.editModeBuilder;
    rig.editMode->tileDataManager = rig.tileDataManager;
    rig.editModeBuilder->contructionTilemap = BuildTilemap(*gridObject, "Construction", layout.construction, grid);
    rig.tileDataManager->gridLayout = grid;
    rig.tileDataManager->editModeBuilder = rig.editModeBuilder;
    rig.tileDataManager->inactiveTilemap = BuildTilemap(*gridObject, "Inactive", layout.inactive, grid);
    // Both maps hold tile kinds rather than the room's pictures, and are put on a layer of their
    // own.
    int dataLayer = RenderLayers::NameToLayer("GridData");
    rig.editModeBuilder->contructionTilemap->gameObject->layer = dataLayer;
    rig.tileDataManager->inactiveTilemap->gameObject->layer = dataLayer;
}

}

void BuildHouse(GameRig& rig)
{
    GameObject* world = rig.scene->CreateObject("House");
    rig.world = world;
    // Before HouseBuild, which dereferences the tile data manager that this call stores in the
    // rig.
    BuildGrid(rig, *world);
    rig.house = world->AddComponent<House>();
    HouseBuild build { rig, *rig.tileDataManager, *rig.house };
    for (const auto& room : rig.content->house.rooms)
        build.BuildRoom(*world, room);
    const ItemSO* catItem = rig.content->content.itemTable.Get(ItemType::Cat);
    // The cat item must be in the table, as its width decides the starting position. The canvas is
    // passed on too, so it has to be built before the house.
    CatParts cat = BuildCat(*rig.scene, world, rig.content->content,
        build.ItemPosition(rig.content->house.cat, *catItem), rig.canvas);
    rig.cat = cat.cat;
    rig.catItemHolder = cat.catItemHolder;
    rig.girl = build.BuildGirl(*world);
    // The player and the data manager were created before the house, so they receive their
    // pointers to it and its residents only now.
    rig.player->Cat = rig.cat;
    rig.player->girl = rig.girl;
    rig.dataManager->house = rig.house;
    rig.dataManager->catItemHolder = rig.catItemHolder;
}
