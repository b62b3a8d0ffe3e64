/*
 * Checks the list of placeable items against the inventory while items are taken and given back.
 * SetUp fills the inventory with one chair and two rugs, and clicking an entry's button moves one
 * unit into the preview. The tests then compare the entries, their amount texts and the inventory
 * counts after another pick, a cancel or a pause, since a held unit must never be lost or counted
 * twice.
 */
#include "EditModeFixture.h"

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "app/save/DataManager.h"
#include "content/ItemTableSO.h"
#include "editmode/UI_EditModeItem.h"
#include "editmode/UI_EditModeItemListView.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "player/ItemLibrary.h"

namespace {

// The list is given this function as its template, so it supplies the button and text that the
// tests use on an entry.
void ListEntry(GameObject& object)
{
    auto* entry = object.AddComponent<UI_EditModeItem>();
    entry->button = object.AddComponent<Button>();
    entry->amountText = object.CreateChild("Count")->AddComponent<Text>();
}

// The list of placeable items over an inventory of one chair and two rugs.
class UI_EditModeItemListViewTest : public ::testing::Test {
protected:
    EditModeFixture house;
    ItemTableSO table;
    // The initializers call house.Item, so house must stay declared above them. The pointers
    // remain valid because the fixture keeps its items in a deque, which doesn't move elements
    // when more are appended.
    const ItemSO* chair = house.Item(ItemType::Room_Chair, { 1, 1, 1 });
    const ItemSO* rug = house.Item(ItemType::Room_Rug, { 2, 1, 1 }, true);
    UI_EditModeItemListView* list = nullptr;

    void SetUp() override
    {
        table.Table = { chair, rug };
        house.scene.BeginAssembly();
        house.scene.CreateObject("ItemLibrary")->AddComponent<ItemLibrary>()->itemTable = &table;
        GameObject* object = house.scene.CreateObject("ItemList");
        list = object->AddComponent<UI_EditModeItemListView>();
        list->player = house.player;
        list->editModeitemTemplate = ListEntry;
        list->itemContainer = object;
        // Replaces the empty list that the fixture gave the manager.
        house.editMode->uI_EditModeItemListView = list;
        house.scene.EndAssembly();
        // The order of these two calls is the order in which the first test expects the entries.
        house.inventory->AddNewItemInInvetory(ItemType::Room_Chair, InventoryCategory::Furniture, 1, true);
        house.inventory->AddNewItemInInvetory(ItemType::Room_Rug, InventoryCategory::Furniture, 2, true);
        house.Frame();
    }

    std::vector<ItemType> Listed() const
    {
        std::vector<ItemType> types;
        for (const UI_EditModeItem* item : list->uI_EditModeItems)
            types.push_back(item->itemSO->itemType);
        return types;
    }

    // Returns null for a type without an entry; the tests use the result directly, so they ask
    // only for listed types.
    UI_EditModeItem* EntryOf(ItemType type) const
    {
        for (UI_EditModeItem* item : list->uI_EditModeItems) {
            if (item->itemSO->itemType == type)
                return item;
        }
        return nullptr;
    }
};

TEST_F(UI_EditModeItemListViewTest, TakingTheLastUnitDropsItsEntryAndGivingItBackListsItAtTheEnd)
{
    ASSERT_EQ(Listed(), (std::vector<ItemType> { ItemType::Room_Chair, ItemType::Room_Rug }));
    EntryOf(ItemType::Room_Chair)->button->onClick.Invoke();
    house.Frame();
    EXPECT_EQ(Listed(), (std::vector<ItemType> { ItemType::Room_Rug }));
    EXPECT_EQ(house.preview->currentEditModeItem.itemSO, chair);

    // Only one item can be held, so the chair returns to the inventory before a rug is taken. That
    // leaves one rug and one chair, and the chair's new entry comes after the rug's.
    EntryOf(ItemType::Room_Rug)->button->onClick.Invoke();
    house.Frame();
    EXPECT_EQ(house.inventory->GetNumberOfItem(rug), 1);
    EXPECT_EQ(house.inventory->GetNumberOfItem(chair), 1) << "the held chair went back first";
    EXPECT_EQ(Listed(), (std::vector<ItemType> { ItemType::Room_Rug, ItemType::Room_Chair }));
    EXPECT_EQ(EntryOf(ItemType::Room_Rug)->amountText->text, "1");

    house.buttons->CancelPlacement();
    EXPECT_EQ(house.inventory->GetNumberOfItem(rug), 2);
    // No frame runs after the cancel, so the text has to be updated by the cancel itself.
    EXPECT_EQ(EntryOf(ItemType::Room_Rug)->amountText->text, "2");
    EXPECT_TRUE(house.preview->Cleared());
}

// A pause while an item taken from the inventory was held saved it as spent.
TEST_F(UI_EditModeItemListViewTest, APauseWhileAnInventoryItemIsHeldSavesItInTheInventory)
{
    Log::SetEcho(false);
    TempFolder folder { "held-item" };
    Application::Reset();
    // The path is set before the DataManager is created, so the manager works in the temporary
    // folder from its first frame.
    Application::SetPersistentDataPath(folder.Path().string());
    DataManager* data = house.scene.CreateObject("Data")->AddComponent<DataManager>();
    house.Frame();
    // The new game started with an empty inventory; the chair comes after.
    house.inventory->AddNewItemInInvetory(ItemType::Room_Chair, InventoryCategory::Furniture, 1, true);
    house.Frame();
    EntryOf(ItemType::Room_Chair)->button->onClick.Invoke();
    house.Frame();
    // Shows that the only chair is really out of the inventory; otherwise the count of 1 after the
    // pause would prove nothing.
    ASSERT_EQ(house.inventory->GetNumberOfItem(chair), 0);

    Application::NotifyPause();
    EXPECT_TRUE(house.preview->Cleared());
    EXPECT_EQ(house.inventory->GetNumberOfItem(chair), 1);
    // The saved data is checked as well as the live inventory, because the unit has to be back
    // before the save is put together.
    ASSERT_EQ(data->saveData.inventoryItems.size(), 1u);
    EXPECT_EQ(data->saveData.inventoryItems[0].amount, 1);
    // Application's state is shared by the whole program, so the folder's path must not carry over
    // to later tests.
    Application::Reset();
}

} // namespace
