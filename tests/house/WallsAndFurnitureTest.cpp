/*
 * Tests how walls, furniture, saved decorations and trash are put on screen. Wall styles are
 * looked up in tables and drawn either as tiles or as one stretched picture, while placed pieces
 * get a layer, a sorting order and a position snapped to the grid. Wall tests swap in their own
 * renderers, and placement tests build objects in a scene and read back their positions. Component
 * links are set before the assembly ends, since creation hooks and the first frame rely on them.
 */
#include <gtest/gtest.h>

#include "HouseFixture.h"
#include "cat/Cat.h"
#include "cat/Girl.h"
#include "house/FurnitureSpawner.h"
#include "house/TiledSprite.h"

namespace {

struct WallsAndFurnitureTest : HouseFixture, testing::Test {
    // The last value decides how the style is drawn: true tiles it, false stretches a single
    // picture.
    WallSO roomWall { "room_wall_fresh", WallType::Basic_Room_Wall, "꽃무늬 벽지", true };
    WallSO corridorWall { "corridor_wall_fresh", WallType::Basic_Room_Wall_Corrider, "복도 벽지", false };

    WallsAndFurnitureTest()
    {
        wallTable.Table = { &roomWall, &corridorWall };
        // Maps the room's wall style to the corridor's, so changing one changes both.
        corridorTable.Table = { { WallType::Basic_Room_Wall, &corridorWall } };
    }

    // A renderer whose picture can tile over a 4 × 2 box.
    SpriteRenderer* TiledRenderer(const std::string& sprite)
    {
        // The tiles live on a child object, apart from the renderer, so the picture can be
        // switched off while they stay visible.
        scene.BeginAssembly();
        GameObject* object = scene.CreateObject("Picture");
        auto* renderer = object->AddComponent<SpriteRenderer>();
        renderer->sprite = sprite;
        auto* tiling = object->AddComponent<TiledSprite>();
        GameObject* tilesObject = object->CreateChild("Tiles");
        tiling->renderer = renderer;
        tiling->grid = tilesObject->AddComponent<Grid>();
        tiling->tiles = tilesObject->AddComponent<Tilemap>();
        tiling->area = { 4, 2 };
        scene.EndAssembly();
        return renderer;
    }
};

// Only the room's style is passed in, and the corridor's must come from the table. The two
// renderers cover both ways of drawing in one call.
TEST_F(WallsAndFurnitureTest, ARoomWallStyleTilesTheWallAndGivesTheCorridorItsOwnStyle)
{
    BuildRoom({});
    wallAndFloor->wall = TiledRenderer("room_wall_shabby");
    wallAndFloor->corriderWall = TiledRenderer("corridor_wall_shabby");
    wallAndFloor->tileSize = { 1, 1 };
    wallAndFloor->ChangeWall(WallType::Basic_Room_Wall);

    EXPECT_EQ(wallAndFloor->wallType, WallType::Basic_Room_Wall);
    auto* wallTiles = wallAndFloor->wall->gameObject->GetComponent<TiledSprite>()->tiles;
    EXPECT_EQ(wallTiles->TileCount(), 8u) << "4 × 2 tiles of one unit";
    // The far corner of the box: four columns and two rows counted from 0 end at (3, 1).
    EXPECT_EQ(wallTiles->GetTile({ 3, 1, 0 }), "room_wall_fresh");
    // The tiles replace the single picture, which would otherwise be drawn along with them.
    EXPECT_FALSE(wallAndFloor->wall->IsEnabled());
    // The corridor style is not tiled: one stretched picture.
    EXPECT_EQ(wallAndFloor->corriderWall->sprite, "corridor_wall_fresh");
    EXPECT_TRUE(wallAndFloor->corriderWall->IsEnabled());
    EXPECT_EQ(wallAndFloor->corriderWall->size, (Vector2 { 4, 2 }));
}

// Neither style has been entered in the tables by this fixture. The type must stay None as well,
// so that it does not name a style that is not on the wall.
TEST_F(WallsAndFurnitureTest, AStyleMissingFromItsTableChangesNothing)
{
    BuildRoom({});
    wallAndFloor->ChangeWall(WallType::Basic_LivingRoom_Wall);
    wallAndFloor->ChangeFloor(FloorType::Basic_RoomFloor);
    EXPECT_EQ(wallAndFloor->wall->sprite, "room_wall_shabby");
    EXPECT_EQ(wallAndFloor->floor->sprite, "room_floor_shabby");
    EXPECT_EQ(wallAndFloor->wallType, WallType::None);
}

TEST_F(WallsAndFurnitureTest, ACarpetLiesOnTheRugLayerWithATapAreaStandingOnItsPosition)
{
    ItemSO* rug = FurnitureItem(ItemType::Room_Rug);
    rug->carpet = true;
    rug->sprite = "Room_Rug";
    Furniture* furniture = editModeBuilder->PlaceChallengeFurniture({ 2, -1.5f, 0 }, rug);
    ASSERT_NE(furniture, nullptr);
    // The piece is created hidden, so it has to be switched on separately.
    EXPECT_FALSE(furniture->gameObject->ActiveSelf());
    EXPECT_EQ(furniture->spriteRenderer->sortingLayerName, "Rug");
    // Lower pieces get higher orders and so cover those above them: y -1.5 gives 240 here, and the
    // cat at y 0.5 in the next test gets -80. Both equal y times -160.
    EXPECT_EQ(furniture->spriteRenderer->sortingOrder, 240);
    auto* area = furniture->gameObject->GetComponent<BoxCollider2D>();
    Vector2 size = furniture->spriteRenderer->DrawSize();
    EXPECT_EQ(area->size, size);
    // A box collider is centred on its offset, so half the height puts its bottom edge on the
    // carpet's position.
    EXPECT_FLOAT_EQ(area->offset.y, size.y / 2);
}

// Positions drop to the lower edge of their half-unit cell, and odd widths then move a quarter
// right to the cell's middle. The bed, three cells wide, goes from 1.3 to 1.0 and then to 1.25,
// while the desk goes from 3.1 to 3.0.
TEST_F(WallsAndFurnitureTest, SavedDecorationsComeBackOnTheirCellsOddWidthsAQuarterRight)
{
    ItemSO* wide = FurnitureItem(ItemType::Room_Bed);
    wide->Size = { 3, 2, 1 };
    FurnitureItem(ItemType::Room_Desk);
    ItemSO* girlItem = Item(ItemType::Girl);
    // Saved entries name their item by type, so the girl and the cat need rows in the item table
    // too.
    itemTable.Table.push_back(girlItem);
    itemTable.Table.push_back(Item(ItemType::Cat));
    player->playerFurnitures = { { 4, { 1.3f, 0.2f, 0 }, ItemType::Room_Bed },
        { 5, { 3.1f, 0.2f, 0 }, ItemType::Room_Desk }, { -2, { 5.4f, 0.1f, 0 }, ItemType::Girl },
        { -1, { 7.3f, 0.6f, 0 }, ItemType::Cat } };

    scene.BeginAssembly();
    Girl* girl = scene.CreateObject("Girl")->AddComponent<Girl>();
    GameObject* catObject = scene.CreateObject("Cat");
    auto* catPicture = catObject->AddComponent<SpriteRenderer>();
    Cat* cat = catObject->AddComponent<Cat>();
    GameObject* holder = scene.CreateObject("Spawned");
    auto* spawner = holder->AddComponent<FurnitureSpawner>();
    spawner->furnitureTemplate = editModeBuilder->furnitureTemplate;
    spawner->FurnitureHolder = holder;
    spawner->girl = girl;
    spawner->cat = cat;
    LinkFeatures(scene.Root());
    scene.EndAssembly();
    // The spawner has had its links since before the assembly ended; one frame is enough for it to
    // place everything.
    Step(1.0f / 60);

    // Four entries are saved but only two pieces are spawned, because the girl's and the cat's
    // entries move the characters already in the scene.
    ASSERT_EQ(holder->Children().size(), 2u);
    Furniture* bed = holder->Children()[0]->GetComponent<Furniture>();
    Furniture* desk = holder->Children()[1]->GetComponent<Furniture>();
    EXPECT_FLOAT_EQ(bed->gameObject->Position().x, 1.25f);
    EXPECT_FLOAT_EQ(desk->gameObject->Position().x, 3.0f);
    EXPECT_EQ(bed->id, 4);
    EXPECT_TRUE(bed->gameObject->ActiveSelf());
    EXPECT_FLOAT_EQ(girl->gameObject->Position().x, 5.25f);
    EXPECT_FLOAT_EQ(cat->gameObject->Position().x, 7.25f);
    EXPECT_FLOAT_EQ(cat->gameObject->Position().y, 0.5f);
    EXPECT_EQ(catPicture->sortingOrder, -80) << "sorted by its new height";
}

TEST_F(WallsAndFurnitureTest, TrashAndBrokenPiecesStandOnTheirCellCornerFromCreation)
{
    scene.BeginAssembly();
    GameObject* trash = scene.CreateObject("TrashObject");
    // Set before the component is added, so that its creation hook finds the position to snap. No
    // frame is stepped in this test.
    trash->SetPosition({ 1.3f, -1.8f, 0 });
    trash->AddComponent<TrashObject>();
    GameObject* broken = scene.CreateObject("Broken");
    broken->SetPosition({ 2.2f, -1.9f, 0 });
    // Its creation hook binds the repair button, a reference it requires.
    broken->AddComponent<BrokenFurniture>()->button = broken->AddComponent<Button>();
    LinkFeatures(scene.Root());
    scene.EndAssembly();

    EXPECT_FLOAT_EQ(trash->Position().x, 1.0f);
    // Snapping goes down and not towards zero: -1.8 becomes -2.0, where cutting off would give
    // -1.5.
    EXPECT_FLOAT_EQ(trash->Position().y, -2.0f);
    EXPECT_FLOAT_EQ(broken->Position().x, 2.0f);
    EXPECT_FLOAT_EQ(broken->Position().y, -2.0f);
}

} // namespace
