#include "house/ChallengeFurnitureBuilder.h"

#include "craft/CraftTracker.h"
#include "house/Furniture.h"
#include "house/HouseGrid.h"
#include "editmode/EditModeBuilder.h"
#include "editmode/EditModeOnOffManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "player/Inventory.h"
#include "player/Player.h"
#include "quest/PlayerQuestTracker.h"

namespace {

EditModeBuilder* HouseEditModeBuilder()
{
    return EditModeOnOffManager::Instance ? EditModeOnOffManager::Instance->editModeBuilder : nullptr;
}

} // namespace

void ChallengeFurnitureBuilder::Build(const ItemSO* furnitureSO, const RecipeSO* recipe)
{
    EditModeBuilder* builder = HouseEditModeBuilder();
    if (!builder) {
        Log::Write("ChallengeFurnitureBuilder: no edit-mode builder, no furniture placed");
    } else {
        targetFurniture = builder->PlaceChallengeFurniture(HouseGrid::Snap(gameObject->Position()), furnitureSO);
    }
    FinishBuild(furnitureSO, recipe);
}

void ChallengeFurnitureBuilder::ShowReal()
{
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
    CraftTracker* tracker = Player::Instance ? Player::Instance->craftTracker : nullptr;
    if (!tracker || !recipe) {
        Log::Write("ChallengeFurnitureBuilder: no craft tracker or recipe, no recipe learned");
        return;
    }
    tracker->AddRecipe(recipe);
}

void ChallengeFurnitureBuilder::FinishBuild(const ItemSO* furnitureSO, const RecipeSO* recipe)
{
    CheckQuestClear(furnitureSO);
    UseItemInInventory(recipe);
    GetRecipe(recipe);
}

void ChallengeFurnitureBuilder::ClearOwnCell()
{
    EditModeBuilder* builder = HouseEditModeBuilder();
    if (!builder) {
        Log::Write("ChallengeFurnitureBuilder: no edit-mode builder, the cell stays taken");
        return;
    }
    builder->ClearTileDataForInitailIndicator(HouseGrid::Snap(gameObject->Position()));
}
