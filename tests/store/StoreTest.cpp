/*
 * Drives the store through the same buttons and events a player would use, and reads the result
 * from money, inventory and which objects are shown. Each test builds its own StoreWorld, which
 * assembles the scene with three priced rows and runs one frame before any check. Clicks are
 * raised straight on the buttons' events, so no pointer position matters. Opening and closing run
 * a frame afterwards, while buying does not. The tests cover prices, locked rows and their shared
 * message, new markers, saving and loading, and the scrolling tabs.
 */
#include "../player/PlayerFixture.h"

#include "content/StoreRowTable.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "store/CloseStorePopup.h"
#include "store/OffSellingItem.h"
#include "store/SellingItem.h"
#include "store/StoreAlamPopup.h"
#include "store/StoreBuilder.h"
#include "store/StoreGuide.h"
#include "store/StoreManager.h"
#include "store/StorePopupButton.h"
#include "store/StoreTapButton.h"
#include "store/UI_NoCoinPopup.h"
#include "ui/UIManager.h"

#include <gtest/gtest.h>

namespace {

// The store as the game builds it, over three rows: wood open from the
// start, soil and wool locked with their messages.
struct StoreWorld : PlayerFixture {
    StoreRowTable rows;
    UIManager* ui = nullptr;
    UI_NoCoinPopup* noCoin = nullptr;
    StoreManager* manager = nullptr;
    StoreScreens screens;
    const ItemSO* wood = Item(ItemType::Wood);
    const ItemSO* soil = Item(ItemType::Soil);
    const ItemSO* wool = Item(ItemType::Wool);

    // Everything is built between BeginAssembly and EndAssembly, and the order inside matters: the
    // canvas must exist before its holders and HUD, the manager before the screens that take it,
    // and the UI hub before the missing-coins popup. The last Step gives the scene one frame
    // before a test touches it.
    StoreWorld()
    {
        // The screen size is global state, so it is set before the canvas is built and layout does
        // not depend on an earlier test.
        Screen::Set(2337, 1080);
        // The purchase test counts on wood costing 25. The soil and wool prices are never paid,
        // because their rows are locked wherever they are tapped.
        rows.rows = { { wood, 25, true, "" }, { soil, 40, false, "레벨 3이 되면 살 수 있어요!" },
            { wool, 60, false, "거실 문을 열면 살 수 있어요!" } };
        scene.BeginAssembly();
        scene.CreateObject("Camera")->AddComponent<Camera>()->orthographicSize = 3;
        ui = scene.CreateObject("UI")->AddComponent<UIManager>();
        GameObject* canvas = scene.CreateObject("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        ui->coinHolderRect = canvas->CreateChild("Coins")->AddComponent<RectTransform>();
        ui->inventoryHolderRect = canvas->CreateChild("Inventory")->AddComponent<RectTransform>();
        GameObject* hud = canvas->CreateChild("Hud");
        hud->AddComponent<RectTransform>();
        manager = BuildStore(scene, *player);
        screens = BuildStoreScreens(*hud, *canvas, *manager, rows);
        noCoin = BuildNoCoinPopup(*canvas, *ui);
        scene.EndAssembly();
        Step();
    }

    // One frame is a scene step of a sixtieth of a second followed by FinishFrame; both are needed
    // for each frame counted.
    void Step(int frames = 1)
    {
        for (int frame = 0; frame < frames; ++frame) {
            scene.Step(1.0f / 60);
            scene.FinishFrame();
        }
    }

    // Finds the row by item type in the manager's list. The result is null for a type without a
    // row, and the helpers below use it unchecked, so ask only for wood, soil or wool.
    SellingItem* Row(ItemType type) const
    {
        for (const SellingItemInfo& info : manager->sellingItemInfos) {
            if (info.itemType == type)
                return info.sellingItem;
        }
        return nullptr;
    }

    OffSellingItem* Lock(ItemType type) const { return Row(type)->OffObject->GetComponent<OffSellingItem>(); }
    // The popup is reached through soil's lock, but the locks share it: the test on locked rows
    // taps wool and reads the new name from this same object.
    StoreAlamPopup* Message() const { return Lock(ItemType::Soil)->storeAlamPopup; }
    bool StoreShown() const { return screens.popup->ActiveSelf(); }
    bool NoCoinShown() const { return noCoin->gameObject->ActiveSelf(); }

    void OpenStore()
    {
        screens.menuButton->Button->onClick.Invoke();
        Step();
    }

    void CloseStore()
    {
        screens.close->closeButton->onClick.Invoke();
        Step();
    }

    // No frame runs after the click, so checks that follow see what the click itself did.
    void Buy(ItemType type) { Row(type)->buyButon->onClick.Invoke(); }

    StoreTapButton* Tab(StoreType type) const
    {
        for (StoreTapButton* tab : screens.guide->tabBtns) {
            if (tab->type == type)
                return tab;
        }
        return nullptr;
    }

    // Judges by the first of the tab's on objects, so a tab needs at least one.
    static bool Highlighted(const StoreTapButton* tab) { return tab->on.front()->ActiveSelf(); }
};

// At a price of 25, exactly 25 coins leave 0 and give one wood. With 24 the purchase is refused:
// the 24 coins stay, no wood arrives and the popup opens.
TEST(StoreTest, BuyingNeedsThePriceAndOneCoinShortOpensTheMissingCoinsPopupInstead)
{
    struct Case {
        int money;
        int moneyAfter;
        int woodAfter;
        bool noCoinPopup;
    };
    for (const Case& c : { Case { 25, 0, 1, false }, Case { 24, 24, 0, true }, Case { 60, 10, 2, false } }) {
        // A fresh world for each case keeps one case's coins, wood and popup out of the next.
        StoreWorld world;
        world.resource->UpdateMoney(c.money);
        world.OpenStore();
        world.Buy(ItemType::Wood);
        // Only the 60-coin case buys twice: 60 - 25 - 25 = 10, with two wood. The 25-coin case
        // stops at one purchase, since a second would open the popup.
        if (c.money >= 50)
            world.Buy(ItemType::Wood);
        EXPECT_EQ(world.resource->money, c.moneyAfter) << "with " << c.money;
        EXPECT_EQ(world.inventory->GetNumberOfItem(world.wood), c.woodAfter) << "with " << c.money;
        EXPECT_EQ(world.NoCoinShown(), c.noCoinPopup) << "with " << c.money;
        EXPECT_TRUE(world.StoreShown());
    }
}

TEST(StoreTest, ALockedRowExplainsOnceUntilTheStoreClosesAndSellsNothing)
{
    StoreWorld world;
    // A thousand coins cover both locked prices, 40 and 60, so a lack of money cannot be why
    // nothing is sold.
    world.resource->UpdateMoney(1000);
    world.OpenStore();
    StoreAlamPopup* message = world.Message();
    ASSERT_TRUE(world.Row(ItemType::Soil)->OffObject->ActiveSelf());

    world.Lock(ItemType::Soil)->button->onClick.Invoke();
    world.Step();
    ASSERT_TRUE(message->requiredPopupWithBG->ActiveSelf());
    EXPECT_EQ(message->nameText->text, "Soil");
    EXPECT_EQ(message->alramTextUI->text, "레벨 3이 되면 살 수 있어요!");
    const Vector2 placed = message->requiredPopup->anchoredPosition;

    // A second tap, on this lock or another, leaves the shown message as it is.
    world.Lock(ItemType::Soil)->button->onClick.Invoke();
    // Wool's lock stands somewhere else, as the last check of this test shows, so a message that
    // followed this tap would have a different x.
    world.Lock(ItemType::Wool)->button->onClick.Invoke();
    world.Step();
    EXPECT_TRUE(message->requiredPopupWithBG->ActiveSelf());
    EXPECT_EQ(message->nameText->text, "Soil");
    EXPECT_EQ(message->requiredPopup->anchoredPosition.x, placed.x);
    EXPECT_EQ(world.resource->money, 1000);
    EXPECT_EQ(world.inventory->GetNumberOfItem(world.soil), 0);
    EXPECT_EQ(world.inventory->GetNumberOfItem(world.wool), 0);

    // Closing the store hides the message, and that is what lets the next tap show a new one.
    world.CloseStore();
    EXPECT_FALSE(message->requiredPopupWithBG->ActiveSelf());
    world.OpenStore();
    // No frame runs between this tap and the checks, so the click must set both text and position
    // at once.
    world.Lock(ItemType::Wool)->button->onClick.Invoke();
    EXPECT_EQ(message->nameText->text, "Wool") << "the next message takes the tapped row";
    EXPECT_NE(message->requiredPopup->anchoredPosition.x, placed.x) << "and stands over it";
}

TEST(StoreTest, RowsOpenWithTheirPoolStageCarryingTheMarkerAndKeepTheirFlagsThroughASave)
{
    // The saved states outlive the block, while the first world is destroyed at its end. The
    // second world can therefore learn of the opened rows only through them.
    std::vector<SellingItemState> saved;
    {
        StoreWorld world;
        // Closing clears markers, so it is done before the rows open; the markers checked later
        // come from the opening itself.
        world.CloseStore();
        // Starting from 2, LevelUp brings level 3, which reaches soil's stage but not wool's.
        world.player->level = 2;
        world.player->LevelUp();
        SellingItem* soilRow = world.Row(ItemType::Soil);
        EXPECT_TRUE(soilRow->Opend) << "level 3 brings the soil stage";
        EXPECT_FALSE(soilRow->OffObject->ActiveSelf());
        EXPECT_TRUE(soilRow->newObject->ActiveSelf());
        EXPECT_FALSE(world.Row(ItemType::Wool)->Opend);

        // The stage is set by hand and its event raised by hand, so wool opens without the level
        // it would otherwise need. Rows react to the event, so setting the field alone would not
        // be enough to rely on.
        world.player->itemPoolStage = ItemPoolStage::Wool;
        world.player->OnChangeItemPoolStage.Invoke();
        EXPECT_TRUE(world.Row(ItemType::Wool)->Opend);
        EXPECT_TRUE(world.Row(ItemType::Wool)->newObject->ActiveSelf());
        saved = world.manager->Capture();
    }
    ASSERT_EQ(saved.size(), 3u);
    for (const SellingItemState& state : saved)
        EXPECT_TRUE(state.Opend) << static_cast<int>(state.itemType);

    StoreWorld reopened;
    EXPECT_TRUE(reopened.Row(ItemType::Soil)->OffObject->ActiveSelf()) << "the scene's look before the load";
    reopened.manager->LoadAndApply(saved);
    for (ItemType type : { ItemType::Wood, ItemType::Soil, ItemType::Wool }) {
        EXPECT_TRUE(reopened.Row(type)->Opend);
        EXPECT_FALSE(reopened.Row(type)->OffObject->ActiveSelf());
    }
    // Capturing again right after the load must give the same rows in the same order, with markers
    // as well as open flags, so loading may not count as having seen the rows.
    const std::vector<SellingItemState> again = reopened.manager->Capture();
    ASSERT_EQ(again.size(), saved.size());
    for (size_t index = 0; index < saved.size(); ++index) {
        EXPECT_EQ(again[index].itemType, saved[index].itemType);
        EXPECT_EQ(again[index].isNew, saved[index].isNew);
        EXPECT_EQ(again[index].Opend, saved[index].Opend);
    }
}

TEST(StoreTest, ClosingTheStoreClearsEveryMarkerOpenOrLocked)
{
    StoreWorld world;
    // Gives wood both a marker and the open state, so there is a visible marker for the closing to
    // clear.
    world.manager->LoadAndApply({ { ItemType::Wood, true, true } });
    world.OpenStore();
    ASSERT_TRUE(world.Row(ItemType::Wood)->newObject->ActiveSelf());
    world.CloseStore();
    EXPECT_FALSE(world.StoreShown());
    for (const SellingItemState& state : world.manager->Capture()) {
        EXPECT_FALSE(state.isNew) << static_cast<int>(state.itemType);
        EXPECT_FALSE(world.Row(state.itemType)->newObject->ActiveSelf());
    }
}

TEST(StoreTest, TheHighlightedTabFollowsTheScrollingAndTheStoreReopensAtTheIngredients)
{
    StoreWorld world;
    world.OpenStore();
    StoreGuide& guide = *world.screens.guide;
    StoreTapButton* ingredient = world.Tab(StoreType::Ingredient);
    StoreTapButton* autoTab = world.Tab(StoreType::Auto);
    EXPECT_TRUE(StoreWorld::Highlighted(ingredient));
    EXPECT_FALSE(StoreWorld::Highlighted(autoTab));

    // Dragged to the end without a tap on a tab.
    const float autoAt = StoreGuide::padding - guide.LightningPosition->anchoredPosition.x;
    // autoAt is the content position that brings the Auto section to the padding from the edge.
    // Only the position is changed here, so the highlight has to be worked out from it in the next
    // frame.
    guide.contentRect->anchoredPosition.x = autoAt;
    world.Step();
    EXPECT_TRUE(StoreWorld::Highlighted(autoTab));
    EXPECT_FALSE(StoreWorld::Highlighted(ingredient));
    // One unit before that position the ingredients still count as current, which pins the switch
    // to exactly autoAt.
    guide.contentRect->anchoredPosition.x = autoAt + 1;
    world.Step();
    EXPECT_TRUE(StoreWorld::Highlighted(ingredient));

    // A tap must scroll to the very position computed above, so tapping and dragging agree on
    // where the section begins.
    autoTab->button->onClick.Invoke();
    world.Step();
    EXPECT_EQ(guide.contentRect->anchoredPosition.x, autoAt);
    EXPECT_TRUE(StoreWorld::Highlighted(autoTab));

    world.CloseStore();
    world.OpenStore();
    EXPECT_EQ(guide.contentRect->anchoredPosition.x, 0) << "the menu button opens at the ingredients";
    EXPECT_TRUE(StoreWorld::Highlighted(ingredient));
}

TEST(StoreTest, TheWayInFromTheItemInformationOpensTheClosedStoreAtTheIngredients)
{
    StoreWorld world;
    world.OpenStore();
    // Leaves the store scrolled to Auto, so a position of 0 later proves a reset and not just an
    // untouched start.
    world.Tab(StoreType::Auto)->button->onClick.Invoke();
    world.CloseStore();
    ASSERT_FALSE(world.StoreShown());

    // This call has to open the popup by itself as well as scroll, since the menu button is not
    // pressed.
    world.screens.guide->ShowSellingIngredient();
    world.Step();
    EXPECT_TRUE(world.StoreShown());
    EXPECT_EQ(world.screens.guide->contentRect->anchoredPosition.x, 0);
    EXPECT_TRUE(StoreWorld::Highlighted(world.Tab(StoreType::Ingredient)));
}

} // namespace
