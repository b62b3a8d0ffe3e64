/*
 * Follows a picked piece through storing, pausing and a relaunch. The first world places a chair,
 * holds it in the preview and either stores it or is paused, then quits; a second world starts
 * from what was saved and is checked for the decoration, the grid cells and the inventory count.
 * Those three records must agree, or a piece would be lost, doubled or left without its cells. The
 * last test shows that the cat is refused by the same store button.
 */
#include "app/save/StateWorld.h"

#include "editmode/EditModePreview.h"
#include "editmode/UI_EditButtons.h"
#include "house/Furniture.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Tilemap.h"
#include "platform/ui/Button.h"

namespace {

class EditModeStoreTest : public StateFixture {
protected:
    // A chair the player placed at (12, 5), with the preview and the edit buttons of edit mode.
    Furniture* PlaceChairAndWireEditMode(StateWorld& game)
    {
        const ItemSO* chair = content.Find(ItemType::Room_Chair);
        const Vector3 position = game.tiles->CellInGameGridToWorld({ 12, 5, 0 });
        GameObject* object = game.scene.CreateObject("Chair");
        object->SetPosition(position);
        object->AddComponent<SpriteRenderer>();
        object->AddComponent<BoxCollider2D>();
        auto* furniture = object->AddComponent<Furniture>();
        // The id returned by AddDeco ties the scene object to the player's record; later checks
        // look the decoration up by it.
        furniture->Initialize(chair, game.player->AddDeco(position, ItemType::Room_Chair));
        // The grid is a separate record from the decoration, so the cells have to be entered as
        // well.
        game.builder->InsertDataInGrid(false, position, chair->Size);

        game.scene.BeginAssembly();
        GameObject* previewObject = game.scene.CreateObject("EditModePreview");
        preview = previewObject->AddComponent<EditModePreview>();
        preview->itemSpriteRenderer = previewObject->AddComponent<SpriteRenderer>();
        preview->editModeBuilder = game.builder;
        preview->previewTilemap = previewObject->CreateChild("PreviewTiles")->AddComponent<Tilemap>();
        preview->contstructionTileMap = game.builder->contructionTilemap;
        // The links run both ways: the preview knows the builder, while the builder and the
        // manager both know the preview.
        game.builder->editModePreview = preview;
        game.editMode->editModePreview = preview;
        buttons = game.scene.CreateObject("EditButtons")->AddComponent<UI_EditButtons>();
        buttons->editModePreview = preview;
        buttons->editModeBuilder = game.builder;
        buttons->cancelBtn = buttons->gameObject->CreateChild("Cancel")->AddComponent<Button>();
        buttons->rotationBtn = buttons->gameObject->CreateChild("Mirror")->AddComponent<Button>();
        buttons->storeBtn = buttons->gameObject->CreateChild("Store")->AddComponent<Button>();
        buttons->confirmBtn = buttons->gameObject->CreateChild("Place")->AddComponent<Button>();
        game.scene.EndAssembly();
        return furniture;
    }

    // Looks up by id and not by type, so another chair in the house could not be mistaken for this
    // one.
    static bool HasDeco(const Player& player, int id)
    {
        for (const PlayerDeco& deco : player.playerFurnitures) {
            if (deco.id == id)
                return true;
        }
        return false;
    }

    // Both belong to the scene of the world last passed to PlaceChairAndWireEditMode, so they say
    // nothing about a second world.
    EditModePreview* preview = nullptr;
    UI_EditButtons* buttons = nullptr;
};

TEST_F(EditModeStoreTest, StoringAPickedPieceRemovesItsDecorationAndSurvivesSaveAndLoad)
{
    StateWorld& first = NewWorld();
    first.Start();
    Furniture* chair = PlaceChairAndWireEditMode(first);
    // Copied as plain values so that they can be compared with the second world without touching
    // the first one's objects.
    const int id = chair->id;
    // Counted after the chair is placed, so its four cells are included along with any others in
    // the table.
    const size_t cellsBefore = first.builder->gridPlacementData.placementTable.size();
    first.editMode->isEditMode = true;
    // The same three steps as a pick: the preview takes the piece, is shown, and the original is
    // hidden.
    preview->InitializeForPlacedItem(chair->itemSO, chair->gameObject, chair->gameObject->Position(), id);
    preview->ShowPreview();
    chair->gameObject->SetActive(false);
    buttons->StoreItem();
    EXPECT_TRUE(preview->Cleared());
    EXPECT_FALSE(HasDeco(*first.player, id));
    EXPECT_EQ(first.inventory->GetNumberOfItem(chair->itemSO), 1);
    EXPECT_FALSE(chair->gameObject->ActiveSelf());
    // The picked chair freed its four cells, and storing must not enter them again.
    EXPECT_EQ(first.builder->gridPlacementData.placementTable.size(), cellsBefore - 4);
    // Quitting saves the first world, and the second one starts from that save.
    Application::NotifyQuit();

    StateWorld& second = NewWorld();
    second.Start();
    EXPECT_FALSE(HasDeco(*second.player, id));
    EXPECT_EQ(second.inventory->GetNumberOfItem(content.Find(ItemType::Room_Chair)), 1);
    EXPECT_EQ(second.builder->gridPlacementData.placementTable.size(), cellsBefore - 4);
    EXPECT_FALSE(second.tiles->IsAlreadyPlacedInFurnitureGrid({ 12, 5, 0 }));
}

// A pause while a piece was held saved it at its origin without its cells, so
// after a relaunch another piece could be placed on top of it.
TEST_F(EditModeStoreTest, APauseWhileAPieceIsHeldSavesItBackOnItsCells)
{
    StateWorld& first = NewWorld();
    first.Start();
    Furniture* chair = PlaceChairAndWireEditMode(first);
    const int id = chair->id;
    const size_t cellsBefore = first.builder->gridPlacementData.placementTable.size();
    first.editMode->isEditMode = true;
    preview->InitializeForPlacedItem(chair->itemSO, chair->gameObject, chair->gameObject->Position(), id);
    preview->ShowPreview();
    chair->gameObject->SetActive(false);
    // Confirms that the chair has left its cells; otherwise finding them taken after the relaunch
    // would prove nothing.
    ASSERT_FALSE(first.tiles->IsAlreadyPlacedInFurnitureGrid({ 12, 5, 0 }));
    // The pause has to put the held piece back, so that the save at quit already finds it in
    // place.
    Application::NotifyPause();
    EXPECT_TRUE(preview->Cleared());
    EXPECT_TRUE(chair->gameObject->ActiveSelf());
    Application::NotifyQuit();

    StateWorld& second = NewWorld();
    second.Start();
    EXPECT_TRUE(HasDeco(*second.player, id));
    EXPECT_EQ(second.builder->gridPlacementData.placementTable.size(), cellsBefore);
    EXPECT_TRUE(second.tiles->IsAlreadyPlacedInFurnitureGrid({ 12, 5, 0 }));
    // The chair must return to the floor only; a unit in the inventory as well would double it.
    EXPECT_EQ(second.inventory->GetNumberOfItem(content.Find(ItemType::Room_Chair)), 0);
}

TEST_F(EditModeStoreTest, TheCatIsNeverStored)
{
    StateWorld& game = NewWorld();
    game.Start();
    PlaceChairAndWireEditMode(game);
    // The cat's decoration has the id -1 and exists without being placed by the test.
    preview->InitializeForPlacedItem(content.Find(ItemType::Cat), game.catObject, game.catObject->Position(), -1);
    buttons->StoreItem();
    // A refused store leaves the cat held instead of clearing the preview.
    EXPECT_FALSE(preview->Cleared());
    EXPECT_TRUE(HasDeco(*game.player, -1));
    EXPECT_EQ(game.inventory->GetNumberOfItem(content.Find(ItemType::Cat)), 0);
}

} // namespace
