/*
 * Exercises the edit mode preview from picking an item, through dragging it, to confirming or
 * cancelling. Tests hold either a new item or a placed piece, move it with DragTo and read the
 * marks on the preview tilemap to see whether the spot is allowed. The edit buttons then finish
 * the move, and the checks compare the grid tables, the player's decorations and the scene object,
 * which must agree.
 */
#include "EditModeFixture.h"

#include <gtest/gtest.h>

namespace {

class EditModePreviewTest : public ::testing::Test {
protected:
    EditModeFixture house;

    // Goes through the screen, as a finger would: the cell's centre becomes a screen point, which
    // the preview has to turn back into a cell.
    void DragTo(Vector3Int cell)
    {
        PointerEventData data;
        data.position = house.ScreenOf(cell);
        house.preview->OnDrag(data);
    }

    std::string MarkAt(Vector3Int cell) const { return house.previewTiles->GetTile(cell); }
};

TEST_F(EditModePreviewTest, ACarpetIsConfirmedOverFurnitureButFurnitureNotOverFurniture)
{
    house.Place(house.Item(ItemType::Room_Chair, { 2, 2, 1 }), { 3, 1, 0 });
    house.editMode->isEditMode = true;
    house.preview->InitializeForNewItem(house.Item(ItemType::Room_Rug, { 2, 1, 1 }, true));
    house.preview->ShowPreview();
    DragTo({ 3, 1, 0 });
    // An even width reaches one column left of its anchor, so the rug at column 3 covers columns 2
    // and 3, both under the chair.
    EXPECT_EQ(MarkAt({ 2, 1, 0 }), "cell_green");
    house.buttons->TryToConfirmPlacement();
    EXPECT_TRUE(house.preview->Cleared());
    // Carpets have a table of their own, which is why the chair's cells don't block the rug's two.
    EXPECT_EQ(house.builder->carpetGridPlacementData.placementTable.size(), 2u);
    ASSERT_EQ(house.player->playerFurnitures.size(), 2u);
    EXPECT_EQ(house.player->playerFurnitures[1].itemType, ItemType::Room_Rug);
    EXPECT_EQ(house.previewTiles->TileCount(), 0u) << "placing clears the marks";

    house.preview->InitializeForNewItem(house.Item(ItemType::Room_Drawer, { 1, 1, 1 }));
    house.preview->ShowPreview();
    // The chair anchored at (3, 1) covers columns 2 and 3 in rows 1 and 2, so this cell is taken.
    DragTo({ 3, 2, 0 });
    EXPECT_EQ(MarkAt({ 3, 2, 0 }), "cell_red");
    house.buttons->TryToConfirmPlacement();
    EXPECT_FALSE(house.preview->Cleared()) << "a red cell keeps the item in the preview";
    EXPECT_EQ(house.player->playerFurnitures.size(), 2u);
}

TEST_F(EditModePreviewTest, DraggingRemarksOnlyTheNewCellsAndAnOddWidthStandsHalfACellRight)
{
    Furniture* stool = house.Place(house.Item(ItemType::Room_Drawer, { 1, 1, 1 }), { 1, 1, 0 });
    house.editMode->isEditMode = true;
    house.Pick(*stool);
    DragTo({ 5, 1, 0 });
    // Column 5 begins at 5 * 0.5 = 2.5, and a quarter unit more is the middle of the cell.
    EXPECT_FLOAT_EQ(house.preview->gameObject->Position().x, 2.5f + 0.25f);
    EXPECT_EQ(MarkAt({ 5, 1, 0 }), "cell_green");
    // Row 4 is wall and the stool needs floor, so the cell turns red although no piece stands
    // there.
    DragTo({ 5, 4, 0 });
    EXPECT_TRUE(Log::Contains("tile type broken"));
    EXPECT_EQ(house.previewTiles->TileCount(), 1u) << "the previous mark is gone";
    EXPECT_EQ(MarkAt({ 5, 4, 0 }), "cell_red");
    EXPECT_FALSE(house.preview->placeable);
    // Clearing the flag directly, without closing edit mode, leaves the piece held, so only the
    // drag itself can be refused.
    house.editMode->isEditMode = false;
    DragTo({ 6, 1, 0 });
    EXPECT_EQ(MarkAt({ 5, 4, 0 }), "cell_red") << "drags outside edit mode are ignored";
}

TEST_F(EditModePreviewTest, AMirroredPieceMovesWithItsDecorationAndItsCells)
{
    Furniture* chair = house.Place(house.Item(ItemType::Room_Chair, { 2, 2, 1 }), { 3, 1, 0 });
    house.editMode->isEditMode = true;
    house.Pick(*chair);
    EXPECT_TRUE(house.builder->gridPlacementData.placementTable.empty()) << "a picked piece leaves its cells";
    house.buttons->RotateItem();
    DragTo({ 6, 2, 0 });
    house.buttons->TryToConfirmPlacement();
    GameObject* object = chair->gameObject;
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_TRUE(object->IsMirrored());
    // Column 6 begins at 6 * 0.5 = 3.0, and an even width adds no offset; row 2 gives y = 1.0
    // likewise.
    EXPECT_FLOAT_EQ(object->Position().x, 3.0f);
    EXPECT_FLOAT_EQ(house.player->playerFurnitures[0].position.x, 3.0f);
    EXPECT_FLOAT_EQ(house.player->playerFurnitures[0].position.y, 1.0f);
    // The chair now covers columns 5 and 6 in rows 2 and 3, so this is its upper left cell.
    EXPECT_TRUE(house.tiles->IsAlreadyPlacedInFurnitureGrid({ 5, 3, 0 }));
    EXPECT_FALSE(house.tiles->IsAlreadyPlacedInFurnitureGrid({ 3, 1, 0 }));
    EXPECT_FALSE(house.preview->gameObject->IsMirrored()) << "the preview faces the default way again";
}

TEST_F(EditModePreviewTest, PickingASecondPiecePutsTheFirstBackOnItsCells)
{
    Furniture* chair = house.Place(house.Item(ItemType::Room_Chair, { 2, 2, 1 }), { 3, 1, 0 });
    Furniture* stool = house.Place(house.Item(ItemType::Room_Drawer, { 1, 1, 1 }), { 6, 1, 0 });
    house.editMode->isEditMode = true;
    house.Pick(*chair);
    DragTo({ 5, 2, 0 });
    house.Pick(*stool);
    EXPECT_TRUE(chair->gameObject->ActiveSelf());
    // Dragging moves the preview and not the chair itself, which still stands at 3 * 0.5 = 1.5.
    EXPECT_FLOAT_EQ(chair->gameObject->Position().x, 1.5f) << "the first piece never moved";
    EXPECT_TRUE(house.tiles->IsAlreadyPlacedInFurnitureGrid({ 2, 2, 0 }));
    // The stool is now the held piece, so its cell stays free until the cancel below.
    EXPECT_FALSE(house.tiles->IsAlreadyPlacedInFurnitureGrid({ 6, 1, 0 }));
    house.buttons->CancelPlacement();
    EXPECT_TRUE(stool->gameObject->ActiveSelf());
    EXPECT_TRUE(house.tiles->IsAlreadyPlacedInFurnitureGrid({ 6, 1, 0 }));
    EXPECT_EQ(house.previewTiles->TileCount(), 0u);
}

} // namespace
