/*
 * Shows a recipe's product by clearing the cell and then filling in picture, name and amount.
 * Filling a part ends with switching its object on, while clearing empties the content and
 * switches the object off. Name and amount are toggled through separate GameObject references, the
 * picture through the object it sits on.
 */
#include "craft/CraftResultCell.h"

#include "content/RecipeSO.h"
#include "platform/GameObject.h"
#include "platform/ReferenceCheck.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/views/PictureFitting.h"

void CraftResultCell::Initialize(const RecipeSO* recipe)
{
    // Clearing comes before the null check, so a null recipe or one without a product leaves an
    // empty cell instead of the previous product.
    CleanSlot();
    if (!recipe || !recipe->ItemSo)
        return;
    ResizeImage(recipe->ItemSo->sprite);
    SetResultName(recipe->ItemSo->itemName);
    SetItemAmount(recipe->productionAmount);
}

void CraftResultCell::SetResultName(const std::string& name)
{
    resultName->text = name;
    resultNameGO->SetActive(true);
}

void CraftResultCell::SetItemAmount(int amount)
{
    // A batch of 3 reads ×3, and a single piece is still written out as ×1.
    amountText->text = "×" + std::to_string(amount);
    amountTextGO->SetActive(true);
}

void CraftResultCell::ResizeImage(const std::string& sprite)
{
    FitPictureInBox(*image, sprite, box);
    image->gameObject->SetActive(true);
}

void CraftResultCell::CleanSlot()
{
    CleanImage();
    CleanResultName();
    CleanAmountText();
}

void CraftResultCell::CleanImage()
{
    image->sprite.clear();
    image->gameObject->SetActive(false);
}

void CraftResultCell::CleanResultName()
{
    resultName->text.clear();
    resultNameGO->SetActive(false);
}

void CraftResultCell::CleanAmountText()
{
    amountText->text.clear();
    amountTextGO->SetActive(false);
}

void CraftResultCell::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("CraftResultCell.image", image);
    check.Require("CraftResultCell.resultName", resultName);
    check.Require("CraftResultCell.amountText", amountText);
    check.Require("CraftResultCell.resultNameGO", resultNameGO);
    check.Require("CraftResultCell.amountTextGO", amountTextGO);
}
