#pragma once

#include <string>

#include "content/ItemSO.h"
#include "content/RecipeSO.h"
#include "platform/Component.h"
#include "platform/EventList.h"

class Button;
class GameObject;
class Image;
class OnOffShower;
class Text;

// One ingredient row of the repair dialogue: the picture, owned/needed in
// black or, when short, in red.
class UI_FurnitureBuildItem : public Component {
public:
    GameObject* Frame = nullptr;
    Image* image = nullptr;
    Text* amountText = nullptr;
    // The ingredient's name, so that the picture is not the only hint.
    Text* nameText = nullptr;
    OnOffShower* onOffShower = nullptr;
    // Shows the item's information popup.
    Button* button = nullptr;
    // Optional: shown for a recipe without ingredients.
    GameObject* NoNeedIngredint = nullptr;
    const ItemSO* itemSO = nullptr;
    int currentItemCount = 0;
    int goalItemCount = 0;
    bool satisfied = false;

    void Awake() override;
    void RequiredReferences(ReferenceCheck& check) const override;

    void Initialize(const RecipeIngredient& ingredient);
    void InitializeForNoIngredient();
    void UpdateText();
    void CheckSatisifed();
    bool GetSatisfied() const { return satisfied; }
    void ResizeImage(const std::string& sprite);
    void ShowCellInfo();

private:
    Subscription clickListener;
};
