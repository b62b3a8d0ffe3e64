/*
 * Fills one grid cell from an inventory entry and keeps its count current. The cell shares
 * ownership of the entry, and once the count runs out it asks its screen to remove it. Until
 * Initialize has supplied the entry, refreshing does nothing.
 */
#include "player/UI_InventoryItem.h"

#include <string>

#include "content/records/SaveData.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/UI_Inventory.h"
#include "ui/views/PictureFitting.h"

void UI_InventoryItem::Initialize(const std::string& sprite, int32_t amount, std::shared_ptr<InventoryItem> entry,
    UI_Inventory* screen)
{
    ResizeImage(sprite);
    // The first count comes from the argument; later refreshes read the entry itself.
    if (amountText)
        amountText->text = std::to_string(amount);
    model = std::move(entry);
    ui_inventory = screen;
}

// A count of 0 means the entry left the inventory: the cell goes with it.
void UI_InventoryItem::UpdateInventoryItemView()
{
    if (!model)
        return;
    if (amountText)
        amountText->text = std::to_string(model->amount);
    // Keep this step last: the cell is given up here, so its members should not be used
    // afterwards.
    if (model->amount <= 0 && ui_inventory)
        ui_inventory->RemoveItem(this);
}

void UI_InventoryItem::Show()
{
    if (!gameObject->ActiveSelf())
        gameObject->SetActive(true);
}

void UI_InventoryItem::Hide()
{
    if (gameObject->ActiveSelf())
        gameObject->SetActive(false);
}

void UI_InventoryItem::ResizeImage(const std::string& sprite)
{
    if (image)
        FitPictureInBox(*image, sprite, 100);
}

void UI_InventoryItem::SetName(const std::string& name)
{
    if (nameText)
        nameText->text = name;
}
