/*
 * Keeps the shared UI references in one place and answers where a reward should fly, either as a
 * screen rectangle or as a world point. The world points are derived from the holder rectangles
 * through the main camera and computed anew for each GetWorldPos call. Popups register themselves
 * by role through the setters, and a null pointer means that the role is empty.
 */
#include "ui/UIManager.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ReferenceCheck.h"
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
    // A newer manager may already have taken over Instance; its pointer must survive the end of
    // this one.
    if (Instance == this)
        Instance = nullptr;
}

void UIManager::Start()
{
    CaculateWorldPos();
}

// Without a main camera both points keep their earlier values. The inventory and coin rectangles
// must be set, as they are dereferenced.
void UIManager::CaculateWorldPos()
{
    Camera* camera = Camera::main();
    if (!camera) {
        Log::Write("UIManager: no main camera, reward anchors not placed in the world");
        return;
    }
    inventoryWorld = camera->ScreenToWorldPoint(
        Vector3 { ScreenPositionOf(*inventoryHolderRect).x, ScreenPositionOf(*inventoryHolderRect).y, 0 });
    coinWorld = camera->ScreenToWorldPoint(
        Vector3 { ScreenPositionOf(*coinHolderRect).x, ScreenPositionOf(*coinHolderRect).y, 0 });
}

Vector2 UIManager::ScreenPositionOf(const RectTransform& rect)
{
    Rect screen = rect.ScreenRect();
    // The pivot's y counts upwards and the screen's y downwards, hence 1 - pivot.y. A rectangle at
    // (100, 200), 80 wide and 40 high, with pivot (0.5, 1) gives (140, 200), the middle of its top
    // edge.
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
    // These categories have no holder, so callers get null.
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
    // Other categories yield the zero vector, which cannot be told apart from a real point at the
    // origin.
    return {};
}

void UIManager::ShowQuestAlarmPopup()
{
    // The notice's own active state is the guard: a call during the two seconds is dropped and
    // does not lengthen the display.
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

void UIManager::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("UIManager.enterArrow", enterArrow);
    check.Require("UIManager.noCoinPopup", noCoinPopup);
    check.Require("UIManager.infoPopup", infoPopup);
    check.Require("UIManager.questAlarmPopup", questAlarmPopup);
    check.Require("UIManager.UI_FurnitureBuild", UI_FurnitureBuild);
    check.Require("UIManager.UI_CleanTrash", UI_CleanTrash);
    check.Require("UIManager.UI_SetLockAlarm", UI_SetLockAlarm);
    check.Require("UIManager.rewardIconMaker", rewardIconMaker);
    check.Require("UIManager.coinHolderRect", coinHolderRect);
    check.Require("UIManager.inventoryHolderRect", inventoryHolderRect);
    check.Require("UIManager.levelHolderRect", levelHolderRect);
    check.Require("UIManager.craftHolderRect", craftHolderRect);
}
