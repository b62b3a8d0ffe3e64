/*
 * Carries out a repair in two stages. Build places the furniture on the grid cell under the
 * builder and settles the quest, the ingredients and the recipe; ShowReal reveals the placed
 * object later. A missing helper is logged and skips its own step, while the others still run.
 */
#include "house/ChallengeFurnitureBuilder.h"

#include "house/Furniture.h"
#include "house/FurniturePlacer.h"
#include "house/HouseGrid.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "player/CraftUnlocks.h"
#include "player/Inventory.h"
#include "player/Player.h"
#include "quest/PlayerQuestTracker.h"

void ChallengeFurnitureBuilder::Build(const ItemSO* furnitureSO, const RecipeSO* recipe)
{
    if (!editModeBuilder) {
        Log::Write("ChallengeFurnitureBuilder: no edit-mode builder, no furniture placed");
    } else {
        // The result is kept for ShowReal, which the broken piece calls after its fade.
        targetFurniture = editModeBuilder->PlaceChallengeFurniture(
            HouseGrid::Snap(tileDataManager, gameObject->Position()), furnitureSO);
    }
    FinishBuild(furnitureSO, recipe);
}

void ChallengeFurnitureBuilder::ShowReal()
{
    // Nothing is revealed when no object was placed, as after FloorBuilder's Build, which sets no
    // target.
    if (targetFurniture)
        targetFurniture->Show();
}

void ChallengeFurnitureBuilder::CheckQuestClear(const ItemSO* furnitureSO)
{
    PlayerQuestTracker* tracker = Player::Instance ? Player::Instance->playerQuestTracker : nullptr;
    if (!tracker) {
        Log::Write("ChallengeFurnitureBuilder: no quest tracker, the repair is not reported");
        return;
    }
    // Reported as one repair of this item, whatever its recipe contains.
    tracker->CheckQuestByBehavior(QuestBehavior::Repair, furnitureSO, 1);
}

void ChallengeFurnitureBuilder::UseItemInInventory(const RecipeSO* recipe)
{
    Inventory* inventory = Player::Instance ? Player::Instance->inventory : nullptr;
    if (!inventory || !recipe) {
        Log::Write("ChallengeFurnitureBuilder: no inventory or recipe, nothing spent");
        return;
    }
    for (const RecipeIngredient& ingredient : recipe->recipeIngredients)
        inventory->PutItemInInventory(ingredient.requestItem, -1);
}

void ChallengeFurnitureBuilder::GetRecipe(const RecipeSO* recipe)
{
    CraftUnlocks* tracker = Player::Instance ? Player::Instance->craftUnlocks : nullptr;
    if (!tracker || !recipe) {
        Log::Write("ChallengeFurnitureBuilder: no craft tracker or recipe, no recipe learned");
        return;
    }
    tracker->AddRecipe(recipe);
}

void ChallengeFurnitureBuilder::FinishBuild(const ItemSO* furnitureSO, const RecipeSO* recipe)
{
    // Each step checks its own helper, so a missing quest tracker does not keep the recipe from
    // being learned.
    CheckQuestClear(furnitureSO);
    UseItemInInventory(recipe);
    GetRecipe(recipe);
}

void ChallengeFurnitureBuilder::ClearOwnCell()
{
    if (!editModeBuilder) {
        Log::Write("ChallengeFurnitureBuilder: no edit-mode builder, the cell stays taken");
        return;
    }
    // The position is snapped as in Build, so both address the same cell for a given spot.
    editModeBuilder->ClearTileDataForInitailIndicator(HouseGrid::Snap(tileDataManager, gameObject->Position()));
}
