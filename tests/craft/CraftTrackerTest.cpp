/*
 * Checks which benches and recipes the craft tracker holds and what it passes on to the crafting
 * panel. A probe takes the panel's place and writes each call down as text, so a test can compare
 * both the calls and their order. Each test creates its own fixture, then starts a new game with
 * InitializeData or adopts saved states with LoadAndApply before teaching recipes.
 */
#include "player/PlayerFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Stands in for the crafting panel and records what it is told.
struct PanelProbe : CraftPanelRegistry {
    std::vector<std::string> calls;
    void ActivateCraft(CraftTableType type) override { calls.push_back("activate " + Name(type)); }
    void AddRecipeInCraft(CraftTableType type, ItemType product) override
    {
        calls.push_back("add " + Name(type) + " " + std::string(EnumToName(product)));
    }
    void LoadAndApplyCraftState(const std::vector<CraftTableState>& states) override
    {
        calls.push_back("load " + std::to_string(states.size()));
    }
    static std::string Name(CraftTableType type) { return std::string(EnumToName(type)); }
};

struct CraftFixture : PlayerFixture {
    PanelProbe panel;
    IntialRecipeTable initial;
    // A deque, because the initial table and the tests keep pointers to recipes while more are
    // appended.
    std::deque<RecipeSO> recipes;

    CraftFixture()
    {
        // The probe and the table are connected before a test calls InitializeData, which needs
        // both.
        craftTracker->ui_craft = &panel;
        craftTracker->table = &initial;
        initial.initialRecipes = { { CraftTableType::Wood_WorkBench,
            { Recipe(ItemType::Board, CraftTableType::Wood_WorkBench),
                Recipe(ItemType::Stick, CraftTableType::Wood_WorkBench) } } };
    }

    // Only creates the asset. A recipe becomes known through the initial table or through
    // AddRecipe.
    const RecipeSO* Recipe(ItemType product, CraftTableType workbench)
    {
        RecipeSO& recipe = recipes.emplace_back();
        recipe.ItemSo = Item(product);
        recipe.workBenchType = workbench;
        return &recipe;
    }

    // Takes the position of a state, not a bench type, since a bench can have two states. A
    // missing position throws and does not read past the end.
    const std::vector<ItemType>& Known(size_t state)
    {
        return craftTracker->craftTableStates.at(state).recipeContainer;
    }
};

TEST(CraftTracker, ANewGameActivatesTheWoodBenchWithItsInitialRecipes)
{
    CraftFixture f;
    f.craftTracker->InitializeData();
    ASSERT_EQ(f.craftTracker->craftTableStates.size(), 1u);
    EXPECT_EQ(f.craftTracker->craftTableStates[0].craftType, CraftTableType::Wood_WorkBench);
    EXPECT_TRUE(f.craftTracker->craftTableStates[0].activated);
    EXPECT_EQ(f.Known(0), std::vector<ItemType>({ ItemType::Board, ItemType::Stick }));
    // The order is part of the check: the recipes reach the panel before the bench is activated.
    EXPECT_EQ(f.panel.calls,
        std::vector<std::string>(
            { "add Wood_WorkBench Board", "add Wood_WorkBench Stick", "activate Wood_WorkBench" }));
}

TEST(CraftTracker, LearningAppendsANewRecipeOnceAndIgnoresAnInactiveBench)
{
    CraftFixture f;
    f.craftTracker->InitializeData();
    // Drops the three calls of the new game, so that what remains comes from learning.
    f.panel.calls.clear();
    const RecipeSO* chair = f.Recipe(ItemType::Room_Chair, CraftTableType::Wood_WorkBench);
    const RecipeSO* pot = f.Recipe(ItemType::Room_FlowerPot, CraftTableType::Soil_WorkBench);

    f.craftTracker->AddRecipe(chair);
    f.craftTracker->AddRecipe(chair);
    // A different asset with a product already known. It is ignored too, so duplicates are
    // recognised by product and not by address.
    f.craftTracker->AddRecipe(f.Recipe(ItemType::Board, CraftTableType::Wood_WorkBench));
    f.craftTracker->AddRecipe(pot);

    EXPECT_EQ(f.Known(0), std::vector<ItemType>({ ItemType::Board, ItemType::Stick, ItemType::Room_Chair }));
    EXPECT_EQ(f.panel.calls, std::vector<std::string>({ "add Wood_WorkBench Room_Chair" }));
    // Learning a recipe for the soil bench did not create a state for it.
    EXPECT_EQ(f.craftTracker->craftTableStates.size(), 1u);
    EXPECT_TRUE(Log::Contains("Soil_WorkBench is not activated"));
}

TEST(CraftTracker, ASecondActivationOfTheSameBenchAddsAnEmptyStateAndRecipesStayWithTheFirst)
{
    CraftFixture f;
    f.craftTracker->InitializeData();
    f.craftTracker->ActivateCraft(CraftTableType::Wood_WorkBench);
    f.craftTracker->AddRecipe(f.Recipe(ItemType::Room_Desk, CraftTableType::Wood_WorkBench));
    // A bench without an entry in the initial table starts with no recipes.
    f.craftTracker->ActivateCraft(CraftTableType::Wool_WorkBench);

    // One wood state from the new game, one from the second activation, and one for wool.
    ASSERT_EQ(f.craftTracker->craftTableStates.size(), 3u);
    // Two states match the wood bench, and the recipe goes to the earlier one. The later one stays
    // empty and does not receive the initial recipes again.
    EXPECT_EQ(f.Known(0).back(), ItemType::Room_Desk);
    EXPECT_TRUE(f.Known(1).empty());
    EXPECT_TRUE(f.Known(2).empty());
}

TEST(CraftTracker, LoadingAdoptsTheStatesAndHandsThemToThePanel)
{
    CraftFixture f;
    CraftTableState wood;
    wood.Initialize(CraftTableType::Wood_WorkBench, true);
    wood.recipeContainer = { ItemType::Room_Chair };
    CraftTableState soil;
    soil.Initialize(CraftTableType::Soil_WorkBench, true);

    f.craftTracker->LoadAndApply({ wood, soil });

    // The panel gets both states in one call, without a separate "add" or "activate" for each.
    EXPECT_EQ(f.panel.calls, std::vector<std::string>({ "load 2" }));
    ASSERT_EQ(f.craftTracker->craftTableStates.size(), 2u);
    // The loaded list stands as it is: Board and Stick from the initial table are not mixed in.
    EXPECT_EQ(f.Known(0), std::vector<ItemType>({ ItemType::Room_Chair }));
    // The soil bench was loaded as activated, so it accepts a recipe without a call to
    // ActivateCraft.
    f.craftTracker->AddRecipe(f.Recipe(ItemType::Brick, CraftTableType::Soil_WorkBench));
    EXPECT_EQ(f.Known(1), std::vector<ItemType>({ ItemType::Brick }));
}

} // namespace
