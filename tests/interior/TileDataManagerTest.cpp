/*
 * Tests the check that decides whether a piece may stand on a cell, and the tile lookups behind
 * it. A cell passes when its tile has the wanted type, no locked-room overlay covers it and the
 * matching grid is free. Furniture and carpets are recorded in separate grids, which the fixture's
 * builder fills and the tile manager reads.
 */
#include "editmode/EditModeFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class TileDataManagerTest : public ::testing::Test {
protected:
    EditModeFixture house;
};

// Cell (2, 1) holds furniture and (5, 1) a carpet. Each refuses a second object of its own kind
// and accepts the other, while (3, 1) is free and shows that plain floor passes.
TEST_F(TileDataManagerTest, ACarpetMayCoverFurnitureButNeitherGridTakesASecondObject)
{
    house.builder->InsertDataInGrid(false, house.tiles->CellInGameGridToWorld({ 2, 1, 0 }), { 1, 1, 1 });
    house.builder->InsertDataInGrid(true, house.tiles->CellInGameGridToWorld({ 5, 1, 0 }), { 1, 1, 1 });
    struct Case {
        Vector3Int cell;
        bool carpet;
        bool placeable;
    };
    for (Case c :
        { Case { { 2, 1, 0 }, true, true }, Case { { 2, 1, 0 }, false, false }, Case { { 5, 1, 0 }, false, true },
            Case { { 5, 1, 0 }, true, false }, Case { { 3, 1, 0 }, false, true } }) {
        EXPECT_EQ(house.tiles->IsPlaceAbleTile("floor", TileType::Floor, c.cell, c.carpet), c.placeable)
            << "cell x " << c.cell.x << (c.carpet ? " carpet" : " furniture");
    }
}

TEST_F(TileDataManagerTest, MissingAndWrongTilesFailWithTheirLinesAndALockedCellFailsSilently)
{
    // Drops the lines logged while the fixture was built, so each later call returns only what the
    // check before it wrote.
    Log::TakeNew();
    EXPECT_FALSE(house.tiles->IsPlaceAbleTile("", TileType::Floor, { 2, 1, 0 }, false));
    EXPECT_EQ(Log::TakeNew(), (std::vector<std::string> { "NULL" }));
    EXPECT_FALSE(house.tiles->IsPlaceAbleTile("wall", TileType::Floor, { 2, 4, 0 }, false));
    EXPECT_EQ(Log::TakeNew(), (std::vector<std::string> { "tile type broken" }));
    // The locked room's overlay covers this cell. That is an ordinary refusal, so it leaves no
    // line in the log.
    EXPECT_FALSE(house.tiles->IsPlaceAbleTile("floor", TileType::Floor, { 8, 1, 0 }, false));
    EXPECT_TRUE(Log::TakeNew().empty());
    EXPECT_THROW(house.tiles->IsPlaceAbleTile("pebbles", TileType::Floor, { 2, 1, 0 }, false), std::out_of_range)
        << "a tile in no group aborts the check";
}

// Cell (8, 1) is the one refused in the test above. Clearing the block of 2 by 6 cells empties the
// overlay, and the same check then passes.
TEST_F(TileDataManagerTest, OpeningARoomClearsItsBlockOfTheOverlaySoItsCellsPass)
{
    house.tiles->RemoveInactiveTile({ 2, 6, 1 }, house.tiles->CellInGameGridToWorld({ 8, 0, 0 }));
    EXPECT_EQ(house.inactive->TileCount(), 0u);
    EXPECT_TRUE(house.tiles->IsPlaceAbleTile("floor", TileType::Floor, { 8, 1, 0 }, false));
}

// Here x runs fastest, unlike the footprints in GridPlacementData, where rows do. The third entry
// is therefore (1, 4), the first cell of the second row, where the wall begins.
TEST_F(TileDataManagerTest, ABlockListsItsCellsXFastestOnTheGroundAndAnEmptyBoxNothing)
{
    const auto block = house.tiles->GetTilesBlock({ { 1, 3, 0 }, { 2, 2, 1 } }, *house.construction);
    ASSERT_EQ(block.size(), 4u);
    EXPECT_EQ(block[0].tilePos, (Vector3Int { 1, 3, 0 }));
    EXPECT_EQ(block[1].tilePos, (Vector3Int { 2, 3, 0 }));
    EXPECT_EQ(block[2].tilePos, (Vector3Int { 1, 4, 0 }));
    EXPECT_EQ(block[2].tileBase, "wall");
    EXPECT_EQ(block[0].tileBase, "floor");
    // A height of 0 holds no cells, so the list is empty and no error is raised.
    EXPECT_TRUE(house.tiles->GetTilesBlock({ { 1, 3, 0 }, { 2, 0, 1 } }, *house.construction).empty());
}

// The fixture already lists the floor tile, so a second group would give it two types. Awake is
// run again by hand to build the lookup from the changed list.
TEST_F(TileDataManagerTest, ATileListedInTwoGroupsStopsTheCreation)
{
    house.tiles->tileDatas.push_back({ { "floor" }, TileType::Wall });
    EXPECT_THROW(house.tiles->Awake(), std::runtime_error);
}

} // namespace
