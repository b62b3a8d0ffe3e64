/*
 * Tests the inventory screen through its buttons and cells: which cells the grid holds, in what
 * order, with what counts, and which of them a tab shows. SetUp assembles the screen over a
 * PlayerFixture; the tests then change the inventory, invoke the click events and read the cells
 * back. Cells lists what the view keeps, while Shown lists only the active ones, so creating a
 * cell and filtering it are checked apart.
 */
#include "PlayerFixture.h"

#include "platform/render/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/InventoryTabButton.h"
#include "player/InventoryTabShower.h"
#include "player/InventoryView.h"
#include "player/ItemLibrary.h"
#include "player/UI_Inventory.h"
#include "player/UI_InventoryItem.h"
#include "ui/UIManager.h"
#include "ui/popup/PopUpShowButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The inventory screen as the game builds it, over the player hub and four
// items: two ingredients, a piece of furniture and a key of no category.
class UI_InventoryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Screen::Set(2337, 1080);
        wood = hub.Item(ItemType::Wood);
        board = hub.Item(ItemType::Board);
        chair = hub.Item(ItemType::Room_Chair, ItemCategory::Inventory, InventoryCategory::Furniture, true);
        key = hub.Item(ItemType::Key, ItemCategory::Inventory, InventoryCategory::None);
        // The table is filled before the library and the screen are given it.
        for (const ItemSO* item : { wood, board, chair, key })
            items.Table.push_back(item);
        Scene& scene = hub.scene;
        // The hub's constructor has already ended its own assembly; this opens a second one on the
        // same scene, with the player complete.
        scene.BeginAssembly();
        scene.CreateObject("ItemLibrary")->AddComponent<ItemLibrary>()->itemTable = &items;
        auto* ui = scene.CreateObject("UIManager")->AddComponent<UIManager>();
        GameObject* canvas = scene.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<RectTransform>();
        GameObject* hud = scene.CreateObject("Hud", canvas);
        hud->AddComponent<RectTransform>()->Stretch();
        GameObject* popups = scene.CreateObject("Popups", canvas);
        popups->AddComponent<RectTransform>()->Stretch();
        screen = BuildInventoryScreen(*hud, *popups, *hub.player, items, *ui);
        scene.EndAssembly();
        Frames(1);
        EXPECT_EQ(ui->inventoryHolderRect, screen.menuButton->gameObject->GetComponent<RectTransform>())
            << "collected items fly to the bag button";
    }

    // One frame is Step followed by FinishFrame, at 60 frames per second. Tests call this before
    // checking anything that may settle only with a frame, such as the removal of an object.
    void Frames(int count)
    {
        for (int frame = 0; frame < count; ++frame) {
            hub.scene.Step(1.0f / 60);
            hub.scene.FinishFrame();
        }
    }

    void Open()
    {
        screen.menuButton->Button->onClick.Invoke();
        Frames(1);
    }

    // Does nothing but run a frame when no tab carries the category, so the earlier selection
    // would then stay.
    void TapTab(InventoryCategory category)
    {
        for (TabShowButton* tab : screen.tabShower->tabBtns) {
            if (tab->inventoryCategory == category)
                tab->button->onClick.Invoke();
        }
        Frames(1);
    }

    // The item names of the cells, in order, and of those shown.
    std::vector<std::string> Cells() const
    {
        std::vector<std::string> names;
        for (UI_InventoryItem* cell : screen.inventoryView->UI_InventoryItems)
            names.push_back(cell->nameText->text);
        return names;
    }
    // Looks at each cell's own active flag, which is what a tab's filter changes.
    std::vector<std::string> Shown() const
    {
        std::vector<std::string> names;
        for (UI_InventoryItem* cell : screen.inventoryView->UI_InventoryItems) {
            if (cell->gameObject->ActiveSelf())
                names.push_back(cell->nameText->text);
        }
        return names;
    }

    // Matches by item type and returns the first such cell, or null when the item has none. The
    // tests use the result directly, so they ask only for items that are held at that moment.
    UI_InventoryItem* CellOf(const ItemSO* item) const
    {
        for (UI_InventoryItem* cell : screen.inventoryView->UI_InventoryItems) {
            if (cell->modelInventoryItem()->itemType == item->itemType)
                return cell;
        }
        return nullptr;
    }

    // The line the empty grid shows, or "" while some cell is shown.
    std::string EmptyNotice() const
    {
        // A notice that is missing, or inactive itself or through a parent, reads as "". A closed
        // screen would give the same answer, so the tests open the screen before they ask.
        GameObject* notice = screen.root->Find("Panel/Empty");
        if (!notice || !notice->ActiveInHierarchy())
            return "";
        return notice->Find("Text")->GetComponent<Text>()->text;
    }

    PlayerFixture hub;
    ItemTableSO items;
    ItemSO* wood = nullptr;
    ItemSO* board = nullptr;
    ItemSO* chair = nullptr;
    ItemSO* key = nullptr;
    InventoryScreen screen;
};

TEST_F(UI_InventoryTest, TheSavedInventoryFillsTheGridOnceInItsOrderWithCountsAndNames)
{
    // The load comes after the screen is built, so the cells have to follow from the load, and
    // opening the screen must not add them a second time.
    hub.inventory->LoadAndApply({ { ItemType::Board, InventoryCategory::Ingredient, 4, false },
        { ItemType::Room_Chair, InventoryCategory::Furniture, 1, true } });
    Open();
    EXPECT_EQ(Cells(), (std::vector<std::string> { "Board", "Room_Chair" }));
    EXPECT_EQ(CellOf(board)->amountText->text, "4");
    EXPECT_EQ(CellOf(board)->modelInventoryItem(), hub.inventory->inventoryItems.front())
        << "a cell holds the inventory's own entry";
    EXPECT_EQ(EmptyNotice(), "");
}

TEST_F(UI_InventoryTest, SpendingToZeroRemovesTheCellAndObtainingAgainAddsOneAtTheEnd)
{
    // The two puts of wood must meet in one cell: 2 + 3 = 5, still ahead of the chair that came
    // between them.
    hub.inventory->PutItemInInventory(wood, 2);
    hub.inventory->PutItemInInventory(chair, 1);
    hub.inventory->PutItemInInventory(wood, 3);
    EXPECT_EQ(Cells(), (std::vector<std::string> { "Wood", "Room_Chair" }));
    EXPECT_EQ(CellOf(wood)->amountText->text, "5");

    // The object is remembered now because CellOf can no longer find it after the spending. The
    // view's list must lose the cell at once, while the object itself is checked only after a
    // frame.
    GameObject* woodCell = CellOf(wood)->gameObject;
    hub.inventory->PutItemInInventory(wood, -5);
    EXPECT_EQ(Cells(), (std::vector<std::string> { "Room_Chair" }));
    Frames(1);
    EXPECT_FALSE(hub.scene.IsAlive(woodCell));

    // Wood held the first place before; its new cell must come after the chair, with the count
    // starting again at 1.
    hub.inventory->PutItemInInventory(wood, 1);
    EXPECT_EQ(Cells(), (std::vector<std::string> { "Room_Chair", "Wood" }));
    EXPECT_EQ(CellOf(wood)->amountText->text, "1");
    Open();
    // Cells reads the view's list, whereas this reads the children that are laid out, since the
    // two could differ in order. The count of two also shows that the removed cell has left the
    // container.
    const auto& children = screen.inventoryView->ItemContainer->Children();
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children.back()->GetComponent<UI_InventoryItem>(), CellOf(wood)) << "drawn last in the grid too";
}

TEST_F(UI_InventoryTest, ATabShowsOnlyItsCategoryAndTheKeyOfNoCategoryOnlyUnderAll)
{
    // The ingredients are not put in next to each other, so the filtered list must keep the order
    // of obtaining: Wood, then Board.
    for (const ItemSO* item : { wood, chair, key, board })
        hub.inventory->PutItemInInventory(item, 1);
    Open();
    struct Case {
        InventoryCategory tab;
        std::vector<std::string> shown;
    };
    // The None tab acts as the one for all items. It comes last, so it has to bring back the cells
    // that the two tabs before it hid.
    const Case cases[] = {
        { InventoryCategory::Furniture, { "Room_Chair" } },
        { InventoryCategory::Ingredient, { "Wood", "Board" } },
        { InventoryCategory::None, { "Wood", "Room_Chair", "Key", "Board" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumToName(c.tab));
        TapTab(c.tab);
        EXPECT_EQ(Shown(), c.shown);
        for (TabShowButton* tab : screen.tabShower->tabBtns) {
            // The selected tab's look lies over its plain one.
            EXPECT_EQ(tab->on.front()->ActiveSelf(), tab->inventoryCategory == c.tab);
            EXPECT_TRUE(tab->off.front()->ActiveSelf());
        }
    }
}

TEST_F(UI_InventoryTest, ACellAddedUnderACategoryTabComesAsTheTemplateMadeIt)
{
    hub.inventory->PutItemInInventory(chair, 1);
    Open();
    TapTab(InventoryCategory::Furniture);
    // A new cell is not filtered when it arrives: the board is an ingredient, yet it shows under
    // the furniture tab until a tab is tapped.
    hub.inventory->PutItemInInventory(board, 2);
    EXPECT_EQ(Shown(), (std::vector<std::string> { "Room_Chair", "Board" }));
    // Tapping the tab that is already selected has to filter again, which hides the board.
    TapTab(InventoryCategory::Furniture);
    EXPECT_EQ(Shown(), (std::vector<std::string> { "Room_Chair" }));

    // Opened again, the screen filters what came while it was closed by the
    // tab still selected.
    screen.root->SetActive(false);
    hub.inventory->PutItemInInventory(wood, 1);
    Open();
    EXPECT_EQ(Shown(), (std::vector<std::string> { "Room_Chair" }));
}

TEST_F(UI_InventoryTest, AnEmptyGridSaysWhy)
{
    Open();
    // Nothing is held at this point. Further down the bag holds wood but no furniture, and the
    // notice has to give another reason. Only a fragment of each text is searched for, so the rest
    // of the wording is free to change.
    EXPECT_NE(EmptyNotice().find("비어"), std::string::npos) << EmptyNotice();
    hub.inventory->PutItemInInventory(wood, 1);
    Frames(1);
    EXPECT_EQ(EmptyNotice(), "");
    TapTab(InventoryCategory::Furniture);
    EXPECT_NE(EmptyNotice().find("종류"), std::string::npos) << EmptyNotice();
}

} // namespace
