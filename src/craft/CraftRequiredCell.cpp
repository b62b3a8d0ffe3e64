#include "craft/CraftRequiredCell.h"

#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/Inventory.h"
#include "player/Player.h"
#include "ui/popup/OnOffShower.h"
#include "ui/UIManager.h"
#include "craft/UI_Info.h"
#include "ui/views/PictureFitting.h"

namespace {

constexpr Color Red { 255, 0, 0, 255 };
constexpr Color Black { 0, 0, 0, 255 };

int OwnedCount(const ItemSO* item)
{
    auto* player = Player::Instance;
    if (!player || !player->inventory)
        return 0;
    return player->inventory->GetNumberOfItem(item);
}

}

void CraftRequiredCell::Awake()
{
    if (button)
        clickListener = button->onClick.AddListener([this] { ShowCellInfo(); });
}

void CraftRequiredCell::Initialize(const RecipeIngredient& ingredient)
{
    itemSO = ingredient.requestItem;
    recipeIngredient = ingredient;
    if (onOffShower)
        onOffShower->On();
    if (itemSO)
        ResizeImage(itemSO->sprite);
    if (ingredientImage)
        ingredientImage->gameObject->SetActive(true);
    SetAmountText();
    CheckCondition();
}

void CraftRequiredCell::SetAmountText()
{
    originRequiredAmount = recipeIngredient.requiredAmount;
    requiredAmount = recipeIngredient.requiredAmount;
    currentItemCount = OwnedCount(itemSO);
    if (amountText)
        amountText->text = std::to_string(currentItemCount) + "/" + std::to_string(requiredAmount);
}

void CraftRequiredCell::CheckCondition()
{
    enoughAmount = currentItemCount >= requiredAmount;
    if (amountText)
        amountText->color = enoughAmount ? Black : Red;
}

void CraftRequiredCell::UpdateRequiredView()
{
    SetAmountText();
    CheckCondition();
}

void CraftRequiredCell::Clean()
{
    CleanImage();
    CleanText();
    if (onOffShower)
        onOffShower->Off();
    enoughAmount = true;
    itemSO = nullptr;
    recipeIngredient = {};
}

void CraftRequiredCell::CleanImage()
{
    if (!ingredientImage)
        return;
    ingredientImage->sprite.clear();
    ingredientImage->gameObject->SetActive(false);
}

void CraftRequiredCell::CleanText()
{
    if (amountText)
        amountText->text.clear();
}

void CraftRequiredCell::ResizeImage(const std::string& sprite)
{
    if (ingredientImage)
        FitPictureInBox(*ingredientImage, sprite, box);
}

void CraftRequiredCell::ShowCellInfo()
{
    if (!itemSO || !button)
        return;
    auto* hub = UIManager::Instance;
    if (!hub || !hub->infoPopup)
        return;
    auto* rect = button->gameObject->GetComponent<RectTransform>();
    Vector2 position = rect ? rect->ScreenRect().Center() : Vector2 {};
    hub->infoPopup->ShowAndInitialize(itemSO, position);
}
