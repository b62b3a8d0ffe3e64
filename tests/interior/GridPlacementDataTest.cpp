/*
 * Tests the record of which grid cells are taken by which object. Adding an object writes one
 * entry for each cell it covers, and each entry carries the full footprint, which is how removal
 * through one cell can find the others.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "interior/GridPlacementData.h"

namespace {

// Keeps the table's own order, so comparisons also check the order in which entries were added.
std::vector<Vector3Int> Keys(const GridPlacementData& grid)
{
    std::vector<Vector3Int> keys;
    for (const PlacementData& entry : grid.placementTable)
        keys.push_back(entry.Key);
    return keys;
}

// Width 2 at anchor column 5 starts at 5 - 2 / 2 = 4. Rows run fastest, so column 4 is listed
// whole before column 5.
TEST(GridPlacementDataTest, ATwoByTwoItemRecordsFourEntriesInFootprintOrderEachCarryingTheFootprint)
{
    GridPlacementData grid;
    grid.AddObjectAt({ 5, 3, 0 }, { 2, 2, 1 });
    const std::vector<Vector3Int> footprint { { 4, 3, 0 }, { 4, 4, 0 }, { 5, 3, 0 }, { 5, 4, 0 } };
    EXPECT_EQ(Keys(grid), footprint);
    for (const PlacementData& entry : grid.placementTable)
        EXPECT_EQ(entry.occupiedPositions, footprint);
}

TEST(GridPlacementDataTest, TheFootprintIsCentredOnTheAnchorColumnAndGrowsUpward)
{
    struct Case {
        int width;
        int firstColumn;
        int lastColumn;
    };
    for (Case c : { Case { 1, 5, 5 }, Case { 2, 4, 5 }, Case { 3, 4, 6 }, Case { 4, 3, 6 } }) {
        // The test shifts the corner itself, with whole-number division: width 3 starts at 5 - 1 =
        // 4 and ends at 6, width 4 starts at 5 - 2 = 3. Height 3 from row 3 ends at row 5.
        const auto cells = GridPlacementData::CalculateOccupiedPositions({ 5 - c.width / 2, 3, 0 }, { c.width, 3, 1 });
        ASSERT_EQ(cells.size(), static_cast<size_t>(c.width * 3)) << "width " << c.width;
        EXPECT_EQ(cells.front(), (Vector3Int { c.firstColumn, 3, 0 })) << "width " << c.width;
        EXPECT_EQ(cells.back(), (Vector3Int { c.lastColumn, 5, 0 })) << "width " << c.width;
    }
}

TEST(GridPlacementDataTest, RemovingThroughAnyCoveredCellRemovesTheWholeObjectAndNothingElse)
{
    GridPlacementData grid;
    grid.AddObjectAt({ 5, 3, 0 }, { 2, 2, 1 });
    grid.AddObjectAt({ 8, 3, 0 }, { 1, 1, 1 });
    // This cell is not the anchor but the top left of the footprint.
    grid.RemoveObjectAt({ 4, 4, 0 });
    EXPECT_EQ(Keys(grid), (std::vector<Vector3Int> { { 8, 3, 0 } }));
    grid.RemoveObjectAt({ 4, 4, 0 });
    EXPECT_EQ(grid.placementTable.size(), 1u) << "a free cell removes nothing";
}

// The second object covers columns 5 and 6 of row 4, and (5, 4) already belongs to the first. The
// message is compared letter for letter, spelling included.
TEST(GridPlacementDataTest, AnObjectOverATakenCellRaisesTheDictionaryError)
{
    GridPlacementData grid;
    grid.AddObjectAt({ 5, 3, 0 }, { 2, 2, 1 });
    try {
        grid.AddObjectAt({ 6, 4, 0 }, { 2, 1, 1 });
        FAIL() << "no error raised";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), "Dictionary already contains this cell positiojn (5, 4, 0)");
    }
}

} // namespace
