#pragma once

#include "platform/Component.h"
#include "platform/EventList.h"

struct RecipeSO;
class Button;
class Text;
class OnOffShower;
class RectTransform;

// The make button: crafts one batch of the selected recipe at once. Its
// on/off display is the only gate; a press itself checks nothing.
class CraftMakeButton : public Component {
public:
    OnOffShower* onOffShower = nullptr;
    Button* button = nullptr;
    Text* moneyText = nullptr;
    Text* deactiveMoneyText = nullptr;
    RectTransform* effectTF = nullptr;
    const RecipeSO* recipeSO = nullptr;
    int requiredMoney = 0;
    // Raised after every craft.
    EventList<> onMake;

    void Awake() override;
    void RequiredReferences(ReferenceCheck& check) const override;
    void Initialize(const RecipeSO* recipe, int money);
    void SetMoney(int money);
    void MakeFurniture();
    void ActivateButton();
    void DeactivateButton();
    void Clean();
    void CleanText();

private:
    Subscription clickListener;
};
