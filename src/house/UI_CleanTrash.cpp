/*
 * Offers one trash object for cleaning and takes the payment. Show stores the manager and price,
 * and the button then checks the money, charges it and passes control back to that manager.
 * Closing without paying goes through the same Hide, which restores the manager's button.
 */
#include "house/UI_CleanTrash.h"

#include <string>

#include "house/TrashManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ReferenceCheck.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/Player.h"
#include "player/PlayerResource.h"
#include "ui/UIManager.h"

namespace {

PlayerResource* Resource()
{
    return Player::Instance ? Player::Instance->playerResource : nullptr;
}

} // namespace

void UI_CleanTrash::Awake()
{
    cleanListener = CleanButton->onClick.AddListener([this] { CleanTrashButton(); });
}

void UI_CleanTrash::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("UI_CleanTrash.popup", popup);
    check.Require("UI_CleanTrash.CleanButton", CleanButton);
    check.Require("UI_CleanTrash.costText", costText);
    check.Require("UI_CleanTrash.rt", rt);
}

void UI_CleanTrash::Show(TrashManager* trash, Vector3 worldPosition, int cost)
{
    // The popup is filled and placed before it is activated, so it does not appear with the
    // previous price.
    Initialize(trash, worldPosition, cost);
    popup->SetActive(true);
}

void UI_CleanTrash::Initialize(TrashManager* trash, Vector3 worldPosition, int cost)
{
    SetPosition(worldPosition + Vector3 { 0, yPivot, 0 });
    targetTrash = trash;
    cleanCost = cost;
    SetCost();
}

void UI_CleanTrash::SetPosition(Vector3 worldPosition)
{
    PlaceBesideWorldPoint(*rt->gameObject, worldPosition, sideGap, screenInsets);
}

void UI_CleanTrash::SetCost()
{
    costText->text = std::to_string(cleanCost);
}

bool UI_CleanTrash::CheckMoney() const
{
    const PlayerResource* resource = Resource();
    return resource && resource->money >= cleanCost;
}

void UI_CleanTrash::CleanTrashButton()
{
    if (!targetTrash) {
        Log::Write("Current Trash Is null");
        return;
    }
    if (!CheckMoney()) {
        // The cleaning popup stays open when coins are short.
        if (UIManager::Instance && UIManager::Instance->noCoinPopup)
            UIManager::Instance->noCoinPopup->Show(cleanCost);
        return;
    }
    // Resource cannot be null here, because CheckMoney succeeds only when it exists.
    Resource()->UpdateMoney(-cleanCost);
    TrashManager* trash = targetTrash;
    // Hide must precede Clean: it turns the manager's button on, and Clean turns it off for the
    // duration of the effects.
    Hide();
    trash->Clean();
}

void UI_CleanTrash::Hide()
{
    if (targetTrash)
        targetTrash->ShowAlarm();
    popup->SetActive(false);
}
