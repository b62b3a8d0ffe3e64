#include "craft/CraftResultCell.h"

#include "content/RecipeSO.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/views/PictureFitting.h"

void CraftResultCell::Initialize(const RecipeSO* recipe)
{
    CleanSlot();
    if (!recipe || !recipe->ItemSo)
        return;
    ResizeImage(recipe->ItemSo->sprite);
    SetResultName(recipe->ItemSo->itemName);
    SetItemAmount(recipe->productionAmount);
}

void CraftResultCell::SetResultName(const std::string& name)
{
    if (resultName)
        resultName->text = name;
    if (resultNameGO)
        resultNameGO->SetActive(true);
}

void CraftResultCell::SetItemAmount(int amount)
{
    if (amountText)
        amountText->text = "x" + std::to_string(amount);
    if (amountTextGO)
        amountTextGO->SetActive(true);
}

void CraftResultCell::ResizeImage(const std::string& sprite)
{
    if (!image)
        return;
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
    if (!image)
        return;
    image->sprite.clear();
    image->gameObject->SetActive(false);
}

void CraftResultCell::CleanResultName()
{
    if (resultName)
        resultName->text.clear();
    if (resultNameGO)
        resultNameGO->SetActive(false);
}

void CraftResultCell::CleanAmountText()
{
    if (amountText)
        amountText->text.clear();
    if (amountTextGO)
        amountTextGO->SetActive(false);
}
