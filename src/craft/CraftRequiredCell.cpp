/*
 * Shows one ingredient of the selected recipe with the owned and required amounts, and opens the
 * information bubble when pressed. Initialize fills the cell, UpdateRequiredView recounts after
 * the stock may have changed, and Clean empties it for the next recipe. The count is read from the
 * player's inventory each time and not kept up by events.
 */
#include "craft/CraftRequiredCell.h"

#include "craft/UI_Info.h"
#include "platform/GameObject.h"
#include "platform/ReferenceCheck.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/Inventory.h"
#include "player/Player.h"
#include "ui/UIManager.h"
#include "ui/popup/OnOffShower.h"
#include "ui/views/PictureFitting.h"

namespace {

constexpr Color Red { 255, 0, 0, 255 };
constexpr Color EnoughInk { 0, 0, 0, 255 };

int OwnedCount(const ItemSO* item)
{
    auto* player = Player::Instance;
    if (!player)
        return 0;
    return player->inventory->GetNumberOfItem(item);
}

}

void CraftRequiredCell::Awake()
{
    clickListener = button->onClick.AddListener([this] { ShowCellInfo(); });
}

void CraftRequiredCell::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("CraftRequiredCell.amountText", amountText);
    check.Require("CraftRequiredCell.ingredientImage", ingredientImage);
    check.Require("CraftRequiredCell.onOffShower", onOffShower);
    check.Require("CraftRequiredCell.button", button);
}

void CraftRequiredCell::Initialize(const RecipeIngredient& ingredient)
{
    itemSO = ingredient.requestItem;
    recipeIngredient = ingredient;
    onOffShower->On();
    if (itemSO)
        ResizeImage(itemSO->sprite);
    // The picture is switched apart from the shower's objects, and Clean may have hidden it.
    ingredientImage->gameObject->SetActive(true);
    if (nameText)
        nameText->text = itemSO ? itemSO->itemName : "";
    SetAmountText();
    CheckCondition();
}

void CraftRequiredCell::SetAmountText()
{
    // Both amounts start from the recipe's figure for a single batch.
    originRequiredAmount = recipeIngredient.requiredAmount;
    requiredAmount = recipeIngredient.requiredAmount;
    currentItemCount = OwnedCount(itemSO);
    amountText->text = std::to_string(currentItemCount) + "/" + std::to_string(requiredAmount);
}

void CraftRequiredCell::CheckCondition()
{
    // Uses the count stored by SetAmountText, so that has to run first. Owning 2 of 3 gives a red
    // 2/3; 3 of 3 is enough and turns black.
    enoughAmount = currentItemCount >= requiredAmount;
    amountText->color = enoughAmount ? EnoughInk : Red;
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
    onOffShower->Off();
    // An empty cell asks for nothing, so it must not count as a shortage.
    enoughAmount = true;
    itemSO = nullptr;
    recipeIngredient = {};
}

void CraftRequiredCell::CleanImage()
{
    ingredientImage->sprite.clear();
    ingredientImage->gameObject->SetActive(false);
}

void CraftRequiredCell::CleanText()
{
    amountText->text.clear();
    if (nameText)
        nameText->text.clear();
}

void CraftRequiredCell::ResizeImage(const std::string& sprite)
{
    FitPictureInBox(*ingredientImage, sprite, box);
}

void CraftRequiredCell::ShowCellInfo()
{
    // A cleaned cell has no item, so a press on it opens nothing.
    if (!itemSO)
        return;
    auto* hub = UIManager::Instance;
    if (!hub || !hub->infoPopup)
        return;
    auto* rect = button->gameObject->GetComponent<RectTransform>();
    // The bubble is placed by the centre of the pressed frame, or by the zero point if the button
    // has no RectTransform.
    Vector2 position = rect ? rect->ScreenRect().Center() : Vector2 {};
    hub->infoPopup->ShowAndInitialize(itemSO, position);
}
