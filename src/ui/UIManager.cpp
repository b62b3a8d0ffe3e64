#include "ui/UIManager.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "ui/popup/PopupObject.h"

UIManager* UIManager::Instance = nullptr;

namespace {

constexpr float QuestAlarmSeconds = 2.0f;

} // namespace

UIManager::UIManager()
{
    Instance = this;
}

UIManager::~UIManager()
{
    if (Instance == this)
        Instance = nullptr;
}

void UIManager::Start()
{
    CaculateWorldPos();
}

void UIManager::CaculateWorldPos()
{
    Camera* camera = Camera::main();
    if (!camera) {
        Log::Write("UIManager: no main camera, reward anchors not placed in the world");
        return;
    }
    if (inventoryHolderRect)
        inventoryWorld = camera->ScreenToWorldPoint(Vector3 { ScreenPositionOf(*inventoryHolderRect).x,
            ScreenPositionOf(*inventoryHolderRect).y, 0 });
    if (coinHolderRect)
        coinWorld = camera->ScreenToWorldPoint(
            Vector3 { ScreenPositionOf(*coinHolderRect).x, ScreenPositionOf(*coinHolderRect).y, 0 });
}

Vector2 UIManager::ScreenPositionOf(const RectTransform& rect)
{
    Rect screen = rect.ScreenRect();
    return { screen.x + rect.pivot.x * screen.width, screen.y + (1 - rect.pivot.y) * screen.height };
}

void UIManager::SetFixopup(PopupObject* target)
{
    fixPopup = target;
}

void UIManager::SetCraftPopup(PopupObject* target)
{
    craftPopup = target;
}

void UIManager::SetCurrentPopup(PopupObject* target)
{
    popup = target;
}

void UIManager::HideCurrentPopup()
{
    if (popup)
        popup->ClosePopup();
}

void UIManager::UpdateActivePopup()
{
    if (fixPopup)
        fixPopup->UpdateUI();
    if (craftPopup)
        craftPopup->UpdateUI();
}

RectTransform* UIManager::GetTargetRect(ItemCategory itemCategory) const
{
    switch (itemCategory) {
    case ItemCategory::Coin:
        return coinHolderRect;
    case ItemCategory::Inventory:
        return inventoryHolderRect;
    case ItemCategory::Level:
        return levelHolderRect;
    case ItemCategory::CraftTable:
        return craftHolderRect;
    case ItemCategory::Gem:
    case ItemCategory::Lightning:
        break;
    }
    return nullptr;
}

Vector3 UIManager::GetWorldPos(ItemCategory itemCategory)
{
    CaculateWorldPos();
    if (itemCategory == ItemCategory::Coin)
        return coinWorld;
    if (itemCategory == ItemCategory::Inventory)
        return inventoryWorld;
    return {};
}

void UIManager::ShowQuestAlarmPopup()
{
    if (!questAlarmPopup) {
        Log::Write("UIManager: no quest notice to show");
        return;
    }
    if (questAlarmPopup->ActiveSelf())
        return;
    StartSequence(questAlarmAnim());
}

Sequence UIManager::questAlarmAnim()
{
    questAlarmPopup->SetActive(true);
    co_await WaitSeconds(QuestAlarmSeconds);
    questAlarmPopup->SetActive(false);
}
