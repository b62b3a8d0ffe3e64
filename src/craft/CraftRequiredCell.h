#pragma once

#include "content/RecipeSO.h"
#include "platform/Component.h"
#include "platform/EventList.h"

#include <string>

class Image;
class Text;
class Button;
class OnOffShower;

// One ingredient of the hub's target recipe: owned and needed amounts, red
// while the player has too few.
class CraftRequiredCell : public Component {
public:
    bool enoughAmount = true;
    const ItemSO* itemSO = nullptr;
    RecipeIngredient recipeIngredient;
    int originRequiredAmount = 0;
    int requiredAmount = 0;
    int currentItemCount = 0;
    Text* amountText = nullptr;
    // The ingredient's name, so that the picture is not the only hint.
    Text* nameText = nullptr;
    Image* ingredientImage = nullptr;
    OnOffShower* onOffShower = nullptr;
    Button* button = nullptr;
    static constexpr float box = 100;

    void Awake() override;
    void RequiredReferences(ReferenceCheck& check) const override;
    void Initialize(const RecipeIngredient& ingredient);
    void SetAmountText();
    void CheckCondition();
    void UpdateRequiredView();
    void Clean();
    void CleanImage();
    void CleanText();
    void ResizeImage(const std::string& sprite);
    void ShowCellInfo();

private:
    Subscription clickListener;
};
