#pragma once

#include <cstdint>

#include "content/ItemSO.h"
#include "content/RecipeSO.h"
#include "platform/Component.h"

class GameObject;

enum class FurnitureType : int32_t { None = 0, Furniture = 1, Floor = 2, Wall = 3 };

// The broken piece of a furniture slot, repaired with the furniture's recipe.
class BrokenFurniture : public Component {
public:
    const ItemSO* furnitureSO = nullptr;
    const RecipeSO* recipe = nullptr;
    // The repair button's display, shown while repair is offered.
    GameObject* alarm = nullptr;
    // Only ordinary furniture reserves grid cells for a new game.
    FurnitureType type = FurnitureType::Furniture;

    // The slot hands over its furniture; the recipe is the first one whose product it is.
    void Initialize(const ItemSO* item);
    void Show();
    void Hide();
    void ShowAlarm();
    void HideAlarm();
};
