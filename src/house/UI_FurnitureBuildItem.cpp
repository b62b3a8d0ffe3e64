/*
 * Fills one ingredient row and judges whether the player owns enough. Initialize takes the item
 * and goal, UpdateText counts the inventory, and CheckSatisifed turns the two counts into the
 * mark, the colour and the flag that the dialogue reads through GetSatisfied. The flag is a
 * snapshot, so a changed inventory shows only after another Initialize.
 */
#include "house/UI_FurnitureBuildItem.h"

#include <string>

#include "platform/GameObject.h"
#include "platform/Log.h"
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

constexpr float IngredientBox = 100;
constexpr Color ShortColor { 255, 0, 0, 255 };
constexpr Color EnoughColor { 0, 0, 0, 255 };

} // namespace

void UI_FurnitureBuildItem::Awake()
{
    clickListener = button->onClick.AddListener([this] { ShowCellInfo(); });
}

void UI_FurnitureBuildItem::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("UI_FurnitureBuildItem.Frame", Frame);
    check.Require("UI_FurnitureBuildItem.image", image);
    check.Require("UI_FurnitureBuildItem.amountText", amountText);
    check.Require("UI_FurnitureBuildItem.onOffShower", onOffShower);
    check.Require("UI_FurnitureBuildItem.button", button);
    check.Require("UI_FurnitureBuildItem.NoNeedIngredint", NoNeedIngredint);
}

void UI_FurnitureBuildItem::Initialize(const RecipeIngredient& ingredient)
{
    NoNeedIngredint->SetActive(false);
    Frame->SetActive(true);
    // CheckSatisifed only ever sets the flag, so a reused row would keep the previous ingredient's
    // answer without this reset.
    satisfied = false;
    itemSO = ingredient.requestItem;
    if (itemSO)
        ResizeImage(itemSO->sprite);
    if (nameText)
        nameText->text = itemSO ? itemSO->itemName : "";
    goalItemCount = ingredient.requiredAmount;
    // The order matters: UpdateText refreshes currentItemCount, which CheckSatisifed then compares
    // with the goal.
    UpdateText();
    CheckSatisifed();
}

void UI_FurnitureBuildItem::InitializeForNoIngredient()
{
    Frame->SetActive(false);
    // There are no counts to compare, so the flag is set directly and the dialogue's check passes.
    satisfied = true;
    NoNeedIngredint->SetActive(true);
}

void UI_FurnitureBuildItem::UpdateText()
{
    const Inventory* inventory = Player::Instance ? Player::Instance->inventory : nullptr;
    // A missing player, inventory or item counts as owning none.
    currentItemCount = inventory && itemSO ? inventory->GetNumberOfItem(itemSO) : 0;
    amountText->text = std::to_string(currentItemCount) + "/" + std::to_string(goalItemCount);
}

void UI_FurnitureBuildItem::CheckSatisifed()
{
    // Owning 2 of 5 shows 2/5 in red; 5 of 5 is already enough and shows in black.
    const bool enough = currentItemCount >= goalItemCount;
    if (enough)
        satisfied = true;
    onOffShower->Show(enough);
    amountText->color = enough ? EnoughColor : ShortColor;
}

void UI_FurnitureBuildItem::ResizeImage(const std::string& sprite)
{
    FitPictureInBox(*image, sprite, IngredientBox);
}

void UI_FurnitureBuildItem::ShowCellInfo()
{
    ItemInfoShower* info = UIManager::Instance ? UIManager::Instance->infoPopup : nullptr;
    auto* rect = button->gameObject->GetComponent<RectTransform>();
    // A row for a recipe without ingredients may never have been given an item, so a tap can
    // arrive with itemSO null.
    if (!info || !rect || !itemSO) {
        Log::Write("UI_FurnitureBuildItem: no information popup or item");
        return;
    }
    // The information popup is given the button's screen position, not the row's.
    info->ShowAndInitialize(itemSO, UIManager::ScreenPositionOf(*rect));
}
