/*
 * Declares a display cell whose references are set from outside and must be in place before
 * Initialize, which uses them unchecked.
 */
#pragma once

#include "platform/Component.h"

#include <string>

struct RecipeSO;
class GameObject;
class Image;
class Text;

// The hub's product display: picture, name and batch size.
class CraftResultCell : public Component {
public:
    Image* image = nullptr;
    Text* resultName = nullptr;
    Text* amountText = nullptr;
    // Toggled together with resultName's text, as amountTextGO is with amountText's.
    GameObject* resultNameGO = nullptr;
    GameObject* amountTextGO = nullptr;
    // Size of the box the product picture is fitted into.
    static constexpr float box = 200;

    void RequiredReferences(ReferenceCheck& check) const override;

    void Initialize(const RecipeSO* recipe);
    void SetResultName(const std::string& name);
    void SetItemAmount(int amount);
    void ResizeImage(const std::string& sprite);
    void CleanSlot();
    void CleanImage();
    void CleanResultName();
    void CleanAmountText();
};
