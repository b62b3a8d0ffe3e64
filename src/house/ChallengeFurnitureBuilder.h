#pragma once

#include "content/ItemSO.h"
#include "content/RecipeSO.h"
#include "platform/Component.h"

class Furniture;
class FurniturePlacer;
class TileDataManager;

// What a confirmed repair changes in the house. This one places the real
// furniture (hidden until the repair effect shows it); the floor and wall
// builders change the room's style instead. Every build ends by reporting
// the repair, spending the ingredients and teaching the recipe.
class ChallengeFurnitureBuilder : public Component {
public:
    Furniture* targetFurniture = nullptr;
    FurniturePlacer* editModeBuilder = nullptr;
    TileDataManager* tileDataManager = nullptr;

    virtual void Build(const ItemSO* furnitureSO, const RecipeSO* recipe);
    virtual void ShowReal();

    void CheckQuestClear(const ItemSO* furnitureSO);
    // One unit of each listed ingredient, whatever amount the recipe asks.
    void UseItemInInventory(const RecipeSO* recipe);
    void GetRecipe(const RecipeSO* recipe);

protected:
    void FinishBuild(const ItemSO* furnitureSO, const RecipeSO* recipe);
    // Frees the grid cell under the builder, for floors and walls.
    void ClearOwnCell();
};
