/*
 * Checks what a UI_RewardItem row shows for six kinds of reward. The fixture fills the item, craft
 * table and image tables, builds an item library over them and wires a bare row by hand. A single
 * table-driven test then runs the kinds one after another on that same row, so anything left over
 * from one kind shows up in the next.
 */
#include "PlayerFixture.h"

#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/ItemLibrary.h"
#include "player/UI_RewardItem.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// One reward row over the real item names: each kind of reward picks its
// picture, its text, the name under the picture where the picture alone may
// not tell, and the category the fly-in follows.
struct RewardRowTest : PlayerFixture, testing::Test {
    RewardRowTest()
    {
        board = Item(ItemType::Board);
        board->itemName = "판자";
        board->sprite = "Board";
        coin = Coin();
        coin->sprite = "Coin";
        // InitializeExpReward is given only an amount, and the name expected beside it is the one
        // set on this definition.
        ItemSO* exp = Item(ItemType::EXP, ItemCategory::Level, InventoryCategory::None);
        exp->itemName = "경험치";
        ItemSO* wool = Item(ItemType::Wool);
        wool->itemName = "양털";
        content.itemTable.Table = { board, coin, exp, wool };
        content.craftTableTextTable.table = { { CraftTableType::Soil_WorkBench, "흙 작업대" } };
        content.uiImageTable.expSprite = "EXP";
        content.uiImageTable.RecipeSprite = "Recipe";
        content.uiImageTable.randomImage = "random_ingredient";

        // The base constructor has already ended its own assembly, so this opens a second one on
        // the same scene. The row gets its image and texts before it ends.
        scene.BeginAssembly();
        BuildItemLibrary(*scene.CreateObject("Library"), content);
        GameObject* cell = scene.CreateObject("Row");
        cell->AddComponent<RectTransform>();
        GameObject* icon = scene.CreateObject("Icon", cell);
        icon->AddComponent<RectTransform>();
        row = cell->AddComponent<UI_RewardItem>();
        row->image = icon->AddComponent<Image>();
        row->amountText = scene.CreateObject("Amount", cell)->AddComponent<Text>();
        row->nameText = scene.CreateObject("Name", cell)->AddComponent<Text>();
        scene.EndAssembly();
    }

    ItemSO* board = nullptr;
    ItemSO* coin = nullptr;
    UI_RewardItem* row = nullptr;
};

// One case of the table: initialize puts the reward on the row, kind only labels a failure, and
// the other fields are what the row must show afterwards.
struct RewardKind {
    const char* kind;
    std::function<void(RewardRowTest&)> initialize;
    const char* sprite;
    const char* text;
    // An empty string means that the name line must be hidden as well as empty.
    const char* name;
    ItemCategory category;
};

TEST_F(RewardRowTest, EachKindShowsItsPictureTextAndName)
{
    // The order matters: the item comes before the coin and the experience before the workbench,
    // so a kind with a name is followed by one without.
    const RewardKind kinds[] = {
        { "item", [](RewardRowTest& f) { f.row->Initialize(f.board, 3); }, "Board", "3", "판자",
            ItemCategory::Inventory },
        { "coin", [](RewardRowTest& f) { f.row->Initialize(f.coin, 150); }, "Coin", "150", "", ItemCategory::Coin },
        { "exp", [](RewardRowTest& f) { f.row->InitializeExpReward(30); }, "EXP", "30", "경험치", ItemCategory::Level },
        { "workbench", [](RewardRowTest& f) { f.row->InitializeWorkBenchReward(CraftTableType::Soil_WorkBench); }, "",
            "흙 작업대", "", ItemCategory::CraftTable },
        { "recipe", [](RewardRowTest& f) { f.row->InitializeRecipeReward("종이"); }, "Recipe", "종이", "",
            ItemCategory::CraftTable },
        { "pool stage", [](RewardRowTest& f) { f.row->InitializeItemPoolReward(ItemPoolStage::Soil); },
            "random_ingredient", "양털", "", ItemCategory::Inventory },
    };
    for (const RewardKind& kind : kinds) {
        // The name line of the kind before must not linger.
        kind.initialize(*this);
        EXPECT_EQ(row->image->sprite, kind.sprite) << kind.kind;
        EXPECT_EQ(row->amountText->text, kind.text) << kind.kind;
        EXPECT_EQ(row->nameText->text, kind.name) << kind.kind;
        // The name object must be active exactly when a name is expected. For "판자" the first
        // character is not the terminator, which gives true; for "" it is, which gives false.
        EXPECT_EQ(row->nameText->gameObject->ActiveSelf(), *kind.name != '\0') << kind.kind;
        EXPECT_EQ(row->itemCategory, kind.category) << kind.kind;
        EXPECT_TRUE(row->gameObject->ActiveSelf()) << kind.kind;
    }
}

} // namespace
