/*
 * Builds a small crafting panel in a scene and checks what a player would see and own after
 * choosing a recipe and pressing the make button. The fixture wires hub, ingredient cells, result
 * cell and button by hand. Recipes made by a test go into the table the item library reads, and
 * stock goes into the player's inventory. Tests then drive the hub, the button or a recipe cell
 * and read the texts, colours and active objects that result. A recipe must be registered before
 * something looks it up by its product.
 */
#include "player/PlayerFixture.h"

#include "content/RecipeSO.h"
#include "content/RecipeTableSO.h"
#include "craft/CraftHub.h"
#include "craft/CraftInventory.h"
#include "craft/CraftInventoryCell.h"
#include "craft/CraftMakeButton.h"
#include "craft/CraftRequiredCell.h"
#include "craft/CraftRequiredView.h"
#include "craft/CraftResultCell.h"
#include "craft/CraftTabButton.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/ItemLibrary.h"
#include "ui/popup/OnOffShower.h"

#include <gtest/gtest.h>

namespace {

constexpr Color Red { 255, 0, 0, 255 };
constexpr Color Black { 0, 0, 0, 255 };

Text* AddText(GameObject& parent, const std::string& name)
{
    GameObject* object = parent.CreateChild(name);
    object->AddComponent<RectTransform>();
    return object->AddComponent<Text>();
}

Image* AddImage(GameObject& parent, const std::string& name)
{
    GameObject* object = parent.CreateChild(name);
    object->AddComponent<RectTransform>();
    return object->AddComponent<Image>();
}

// A crafting panel with a hub of three ingredient cells and a make button
// whose pressable look is its on object.
struct CraftPanelFixture : PlayerFixture, testing::Test {
    ItemLibrary* library = nullptr;
    RecipeTableSO recipes;
    // A deque keeps its elements in place when it grows at the end. The recipe table, the hub and
    // the tests hold pointers to these recipes, which a growing vector would leave dangling.
    std::deque<RecipeSO> recipeAssets;
    CraftHub* hub = nullptr;
    CraftMakeButton* makeButton = nullptr;
    GameObject* pressable = nullptr;
    std::vector<CraftRequiredCell*> cells;
    const ItemSO* woodA = Item(ItemType::Wood);
    const ItemSO* soilB = Item(ItemType::Soil);
    const ItemSO* board = Item(ItemType::Board);
    // Given explicit categories because the tab filter test needs an item that counts as
    // furniture.
    const ItemSO* chair = Item(ItemType::Room_Chair, ItemCategory::Inventory, InventoryCategory::Furniture);

    CraftPanelFixture()
    {
        // The references are all set between BeginAssembly and EndAssembly, so the components are
        // complete by the time the assembly ends.
        scene.BeginAssembly();
        library = scene.CreateObject("ItemLibrary")->AddComponent<ItemLibrary>();
        library->recipTable = &recipes;
        GameObject* root = scene.CreateObject("Hub");
        root->AddComponent<RectTransform>();
        auto* view = root->AddComponent<CraftRequiredView>();
        // Three cells are more than the recipes in these tests need, so there is at least one
        // unused cell whose blank state can be checked.
        for (int index = 0; index < 3; ++index) {
            GameObject* cellObject = root->CreateChild("Required" + std::to_string(index));
            cellObject->AddComponent<RectTransform>();
            auto* cell = cellObject->AddComponent<CraftRequiredCell>();
            cell->amountText = AddText(*cellObject, "Amount");
            cell->ingredientImage = AddImage(*cellObject, "Image");
            auto* shower = cellObject->AddComponent<OnOffShower>();
            shower->onObjects.push_back(cell->amountText->gameObject);
            cell->onOffShower = shower;
            cell->button = cellObject->AddComponent<Button>();
            // The same cell goes into the fixture's list and the view's list, so cells[0] in a
            // test is the view's first ingredient cell.
            cells.push_back(cell);
            view->workBenchRequiredCells.push_back(cell);
        }
        auto* result = root->AddComponent<CraftResultCell>();
        result->image = AddImage(*root, "ResultImage");
        result->resultName = AddText(*root, "ResultName");
        result->amountText = AddText(*root, "ResultAmount");
        result->resultNameGO = result->resultName->gameObject;
        result->amountTextGO = result->amountText->gameObject;
        GameObject* buttonObject = root->CreateChild("Make");
        makeButton = buttonObject->AddComponent<CraftMakeButton>();
        // The two looks are separate child objects switched by the shower. Tests read whether this
        // one is active to learn whether crafting is on offer.
        pressable = buttonObject->CreateChild("Pressable");
        GameObject* greyed = buttonObject->CreateChild("Greyed");
        auto* shower = buttonObject->AddComponent<OnOffShower>();
        shower->onObjects.push_back(pressable);
        shower->offObjects.push_back(greyed);
        makeButton->onOffShower = shower;
        makeButton->button = buttonObject->AddComponent<Button>();
        // The price exists twice, once under each look, so it can be shown whichever of the two is
        // active.
        makeButton->moneyText = AddText(*pressable, "Price");
        makeButton->deactiveMoneyText = AddText(*greyed, "Price");
        makeButton->effectTF = buttonObject->AddComponent<RectTransform>();
        hub = root->AddComponent<CraftHub>();
        hub->workBenchRequiredView = view;
        hub->workBenchResultCell = result;
        hub->makeButton = makeButton;
        hub->amountText = AddText(*root, "BatchAmount");
        // Just the lines that mention the hub's own object are judged, so references left empty
        // elsewhere in the scene do not fail these tests.
        for (const std::string& line : scene.MissingReferences())
            EXPECT_EQ(line.find("(on Hub"), std::string::npos) << line;
        scene.EndAssembly();
    }

    // Besides filling the asset it registers it in the table the item library points to. That is
    // how a cell that was given only an item type can lead to the recipe. The returned address
    // stays valid for the life of the fixture.
    const RecipeSO* Recipe(const ItemSO* product, std::vector<RecipeIngredient> ingredients, int amount, int money)
    {
        RecipeSO& recipe = recipeAssets.emplace_back();
        recipe.ItemSo = product;
        recipe.recipeIngredients = std::move(ingredients);
        recipe.productionAmount = amount;
        recipe.requiredMoney = money;
        recipes.recipes.push_back(&recipe);
        return &recipe;
    }

    void Hold(const ItemSO* item, int amount) { inventory->PutItemInInventory(item, amount); }
};

TEST_F(CraftPanelFixture, OnePressSpendsPriceAndIngredientsAndTurnsTheButtonOffWhenShort)
{
    // One press costs 3 wood, 1 soil and 50 coins and yields 2 boards. From 4 wood, 1 soil and 100
    // coins it leaves 1, 0 and 50.
    const RecipeSO* recipe = Recipe(board, { { woodA, 3 }, { soilB, 1 } }, 2, 50);
    resource->money = 100;
    Hold(woodA, 4);
    Hold(soilB, 1);

    hub->InitializeCraftTarget(recipe);
    EXPECT_TRUE(pressable->ActiveSelf());
    EXPECT_EQ(cells[0]->amountText->text, "4/3");
    // The recipe has two ingredients, so the third cell is blank. It must still count as having
    // enough, or an unused cell would keep the button off.
    EXPECT_EQ(cells[2]->amountText->text, "");
    EXPECT_TRUE(cells[2]->enoughAmount);

    makeButton->MakeFurniture();
    EXPECT_EQ(resource->money, 50);
    EXPECT_EQ(inventory->GetNumberOfItem(woodA), 1);
    EXPECT_EQ(inventory->GetNumberOfItem(soilB), 0);
    EXPECT_EQ(inventory->GetNumberOfItem(board), 2);
    // The test does not refresh the hub here, so the press itself has to update the cells.
    EXPECT_EQ(cells[0]->amountText->text, "1/3");
    EXPECT_EQ(cells[1]->amountText->text, "0/1");
    EXPECT_EQ(cells[0]->amountText->color, Red);
    EXPECT_EQ(cells[1]->amountText->color, Red);
    // The remaining 50 coins would pay for another press, so it is the lack of ingredients that
    // turns the button off.
    EXPECT_FALSE(pressable->ActiveSelf());
}

TEST_F(CraftPanelFixture, ExactlyEnoughOffersTheButtonAndOneCoinShortDoesNot)
{
    const RecipeSO* recipe = Recipe(board, { { woodA, 2 } }, 1, 30);
    Hold(woodA, 2);
    resource->money = 29;
    hub->InitializeCraftTarget(recipe);
    // Wood is 2 of 2 and therefore black, which leaves the single missing coin as the reason for
    // the inactive look.
    EXPECT_FALSE(pressable->ActiveSelf());
    EXPECT_EQ(cells[0]->amountText->color, Black);

    resource->money = 30;
    // The money was written straight into the field, so the hub is told to compare again.
    hub->UpdateCraftTarget();
    EXPECT_TRUE(pressable->ActiveSelf());
}

TEST_F(CraftPanelFixture, SelectingAnotherRecipeLeavesNothingOfThePreviousOne)
{
    const RecipeSO* first = Recipe(board, { { woodA, 1 }, { soilB, 2 } }, 1, 10);
    const RecipeSO* second = Recipe(chair, { { board, 4 } }, 1, 20);
    hub->InitializeCraftTarget(first);
    hub->InitializeCraftTarget(second);
    EXPECT_EQ(cells[0]->amountText->text, "0/4");
    // The first recipe filled this cell and the second has one ingredient, so the old text must be
    // wiped and not just left unused.
    EXPECT_EQ(cells[1]->amountText->text, "");
    EXPECT_EQ(makeButton->recipeSO, second);
    // The second price replaces the first: 20, not the sum of 30.
    EXPECT_EQ(hub->requiredMoney, 20);

    hub->CleanHub();
    EXPECT_TRUE(hub->isEmptyTarget());
    // Presses the button after the hub was emptied, when no recipe is selected any more.
    makeButton->MakeFurniture();
    EXPECT_EQ(inventory->GetNumberOfItem(chair), 0);
}

TEST_F(CraftPanelFixture, RecipeCellsFollowTheInventoryAndTheCategoryFilter)
{
    Recipe(board, { { woodA, 1 } }, 1, 0);
    Recipe(chair, { { board, 1 } }, 1, 0);
    // The constructor has already closed its assembly, so another one is opened for the list and
    // the tabs.
    scene.BeginAssembly();
    GameObject* listObject = scene.CreateObject("WoodList");
    auto* list = listObject->AddComponent<CraftInventory>();
    list->player = player;
    list->craftHub = hub;
    list->Container = listObject;
    // Describes how one recipe cell is built. The list applies it to the object of each product it
    // is given, so the texts and the picture must be set here.
    list->cellTemplate = [](GameObject& object) {
        auto* cell = object.AddComponent<CraftInventoryCell>();
        cell->AmountText = AddText(object, "Amount");
        cell->NameText = AddText(object, "Name");
        cell->image = AddImage(object, "Image");
    };
    auto* shower = scene.CreateObject("Tabs")->AddComponent<CraftTabShower>();
    scene.EndAssembly();

    // Stock is added before the list exists, so the first cell must start from the current amount,
    // 2, and not from zero.
    Hold(board, 2);
    list->InitializeProducts({ ItemType::Board });
    list->AddProduct(ItemType::Room_Chair);
    ASSERT_EQ(list->cells.size(), 2u);
    EXPECT_EQ(list->cells[0]->AmountText->text, "2");
    EXPECT_EQ(list->cells[1]->AmountText->text, "0");

    // No refresh is asked for: the cells have to follow the inventory by themselves, from 2 to 5
    // boards and from 0 to 1 chair.
    Hold(board, 3);
    Hold(chair, 1);
    EXPECT_EQ(list->cells[0]->AmountText->text, "5");
    EXPECT_EQ(list->cells[1]->AmountText->text, "1");

    shower->SetTargetCraft(list);
    shower->ShowCategory(InventoryCategory::Furniture);
    EXPECT_FALSE(list->cells[0]->gameObject->ActiveSelf());
    EXPECT_TRUE(list->cells[1]->gameObject->ActiveSelf());
    // None lifts the filter, so the board hidden a moment ago is shown again.
    shower->ShowCategory(InventoryCategory::None);
    EXPECT_TRUE(list->cells[0]->gameObject->ActiveSelf());

    // The cell was made from an item type alone, so the tap has to find the chair's recipe in the
    // library's table and hand it to the hub.
    list->cells[1]->OnTap();
    EXPECT_EQ(hub->targetRecipeSO->ItemSo, chair);
}

}
