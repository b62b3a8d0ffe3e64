#include "house/UI_FurnitureBuildItem.h"

#include <string>

#include "platform/GameObject.h"
#include "platform/Log.h"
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
    if (button)
        clickListener = button->onClick.AddListener([this] { ShowCellInfo(); });
}

void UI_FurnitureBuildItem::Initialize(const RecipeIngredient& ingredient)
{
    if (NoNeedIngredint)
        NoNeedIngredint->SetActive(false);
    if (Frame)
        Frame->SetActive(true);
    satisfied = false;
    itemSO = ingredient.requestItem;
    if (itemSO)
        ResizeImage(itemSO->sprite);
    goalItemCount = ingredient.requiredAmount;
    UpdateText();
    CheckSatisifed();
}

void UI_FurnitureBuildItem::InitializeForNoIngredient()
{
    if (Frame)
        Frame->SetActive(false);
    satisfied = true;
    if (NoNeedIngredint)
        NoNeedIngredint->SetActive(true);
}

void UI_FurnitureBuildItem::UpdateText()
{
    const Inventory* inventory = Player::Instance ? Player::Instance->inventory : nullptr;
    currentItemCount = inventory && itemSO ? inventory->GetNumberOfItem(itemSO) : 0;
    if (amountText)
        amountText->text = std::to_string(currentItemCount) + "/" + std::to_string(goalItemCount);
}

void UI_FurnitureBuildItem::CheckSatisifed()
{
    const bool enough = currentItemCount >= goalItemCount;
    if (enough)
        satisfied = true;
    if (onOffShower)
        onOffShower->Show(enough);
    if (amountText)
        amountText->color = enough ? EnoughColor : ShortColor;
}

void UI_FurnitureBuildItem::ResizeImage(const std::string& sprite)
{
    if (image)
        FitPictureInBox(*image, sprite, IngredientBox);
}

void UI_FurnitureBuildItem::ShowCellInfo()
{
    ItemInfoShower* info = UIManager::Instance ? UIManager::Instance->infoPopup : nullptr;
    auto* rect = button ? button->gameObject->GetComponent<RectTransform>() : nullptr;
    if (!info || !rect || !itemSO) {
        Log::Write("UI_FurnitureBuildItem: no information popup or item");
        return;
    }
    info->ShowAndInitialize(itemSO, UIManager::ScreenPositionOf(*rect));
}
