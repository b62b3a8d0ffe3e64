#pragma once

#include <string>
#include <vector>

#include "content/RecipeSO.h"
#include "platform/Component.h"
#include "platform/EventList.h"

class BrokenFurniture;
class Button;
class GameObject;
class Image;
class PopupObject;
class Text;
class UI_FurnitureBuildItem;

// The repair dialogue: the furniture's picture, the coins the player must
// hold, one row per ingredient, and the button that repairs. It remembers its
// piece and recipe after its popup closes, since confirming closes it first.
class UI_FurnitureBuild : public Component {
public:
    GameObject* container = nullptr;
    Text* moneyText = nullptr;
    PopupObject* popup = nullptr;
    Button* MakeButton = nullptr;
    Image* furnitureImage = nullptr;
    // The furniture's name under its picture.
    Text* nameText = nullptr;
    // The coin line shows only when the repair asks for coins; otherwise
    // the note says that none are needed.
    GameObject* moneyRow = nullptr;
    GameObject* noMoneyNote = nullptr;
    // Their number bounds how many ingredients are shown.
    std::vector<UI_FurnitureBuildItem*> items;
    BrokenFurniture* targetBrokenFurniture = nullptr;
    const RecipeSO* targetRecipe = nullptr;
    int requiredMoney = 0;
    std::string sprite;
    float bigSpec = 350;
    float smallSpec = 200;

    void Awake() override;
    void RequiredReferences(ReferenceCheck& check) const override;
    void OnDisable() override;

    void Show(const RecipeSO* recipe, BrokenFurniture* brokenFurniture);
    void Initialize(const RecipeSO* recipe, BrokenFurniture* brokenFurniture);
    void UpdateTarget();
    bool isEmptyTarget() const;
    void UpdateText(const RecipeSO* recipe);
    void InitalizeItems(const RecipeSO* recipe);
    void InitalizeFurnitureImage();
    // The make button.
    void Place();
    bool IsIngrdientEnough() const;
    bool IsMoneyEnough() const;
    bool ReadyToFix() const;
    void Hide();
    void Clean();

private:
    Subscription makeListener;
};
