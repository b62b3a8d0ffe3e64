/*
 * Turns the four button clicks into actions on the item the preview holds. The handlers keep no
 * state of their own: each asks the preview whether it is empty and then works on its current
 * item. Confirming goes to the builder, cancelling to the preview, mirroring turns the preview's
 * object, and storing goes through the player.
 */
#include "editmode/UI_EditButtons.h"

#include <cmath>

#include "editmode/EditModeBuilder.h"
#include "editmode/EditModePreview.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ReferenceCheck.h"
#include "platform/ui/Button.h"
#include "player/Inventory.h"
#include "player/Player.h"

// Uses all four buttons unchecked, so they must be assigned before Awake runs.
void UI_EditButtons::Awake()
{
    confirmListener = confirmBtn->onClick.AddListener([this] { TryToConfirmPlacement(); });
    cancelListener = cancelBtn->onClick.AddListener([this] { CancelPlacement(); });
    rotationListener = rotationBtn->onClick.AddListener([this] { RotateItem(); });
    storeListener = storeBtn->onClick.AddListener([this] { StoreItem(); });
}

void UI_EditButtons::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("UI_EditButtons.editModePreview", editModePreview);
    check.Require("UI_EditButtons.editModeBuilder", editModeBuilder);
    check.Require("UI_EditButtons.cancelBtn", cancelBtn);
    check.Require("UI_EditButtons.rotationBtn", rotationBtn);
    check.Require("UI_EditButtons.storeBtn", storeBtn);
    check.Require("UI_EditButtons.confirmBtn", confirmBtn);
}

// Relies on the preview's last footprint check instead of checking again. isNewItem then decides
// between placing an item from the inventory and moving one picked in the house.
void UI_EditButtons::TryToConfirmPlacement()
{
    if (!editModePreview->placeable || editModePreview->Cleared())
        return;
    if (editModePreview->isNewItem)
        editModeBuilder->PlaceNewFurnitureInInventory(*editModePreview->gameObject,
            editModePreview->currentEditModeItem);
    else
        editModeBuilder->ReLocateFurnitureInHouse(*editModePreview->gameObject, editModePreview->currentEditModeItem);
}

void UI_EditButtons::CancelPlacement()
{
    if (editModePreview->Cleared())
        return;
    editModePreview->HidePreviewWhenCanceled();
}

void UI_EditButtons::RotateItem()
{
    if (editModePreview->Cleared())
        return;
    Vector3& angles = editModePreview->gameObject->transform.localEulerAngles;
    // The remainder keeps the angle below a full turn: 0 becomes 180, and 180 becomes 360, which
    // wraps to 0. Two presses restore the picture.
    angles.y = std::fmod(angles.y + 180.0f, 360.0f);
}

void UI_EditButtons::StoreItem()
{
    if (editModePreview->Cleared())
        return;
    CurrentEditModeItem& held = editModePreview->currentEditModeItem;
    // Returning here leaves the cat or the girl in the preview, still to be placed or cancelled.
    if (!held.itemSO || held.itemSO->itemType == ItemType::Cat || held.itemSO->itemType == ItemType::Girl)
        return;
    Player* player = Player::Instance;
    if (!player) {
        Log::Write("UI_EditButtons: no player to store for");
        return;
    }
    player->inventory->PutItemInInventory(held.itemSO, 1);
    // Both values are read before HidePreview, because held refers into the preview and may no
    // longer describe this item afterwards.
    const bool picked = !editModePreview->isNewItem;
    const int id = held.id;
    editModePreview->HidePreview();
    // Only an item picked in the house has a decoration to remove; a new one just returns to the
    // inventory.
    if (picked)
        player->RemoveDeco(id);
}

void UI_EditButtons::Show()
{
    gameObject->SetActive(true);
}

void UI_EditButtons::Hide()
{
    gameObject->SetActive(false);
}
