/*
 * Shows one inventory item as a list entry and lets a tap take one piece of it. Initialize ties
 * the entry to its inventory item, and SelectItem lowers the inventory and fills the preview. The
 * new count comes back through the list view, which calls UpdateEditModeItemView.
 */
#include "editmode/UI_EditModeItem.h"

#include <string>

#include "content/ItemTableSO.h"
#include "editmode/EditModeOnOffManager.h"
#include "editmode/EditModePreview.h"
#include "editmode/UI_EditModeItemListView.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/Inventory.h"
#include "player/ItemLibrary.h"
#include "player/Player.h"

void UI_EditModeItem::Awake()
{
    if (!button) {
        Log::Write("UI_EditModeItem: no button to bind");
        return;
    }
    clickListener = button->onClick.AddListener([this] { SelectItem(); });
}

void UI_EditModeItem::Initialize(const std::string& sprite, int32_t count, std::shared_ptr<InventoryItem> inventoryItem,
    UI_EditModeItemListView* ui_EditModeItemListView)
{
    ResizeImage(sprite);
    // The parameter is empty after the move, so the lines below read the member.
    modelInventoryItem = std::move(inventoryItem);
    amount = count;
    const ItemLibrary* library = ItemLibrary::Instance;
    // Without a library or an inventory item this stays null, and SelectItem then refuses the tap.
    itemSO = library && modelInventoryItem ? library->itemTable->Get(modelInventoryItem->itemType) : nullptr;
    uI_EditModeItemListView = ui_EditModeItemListView;
    if (amountText)
        amountText->text = std::to_string(amount);
}

void UI_EditModeItem::ResizeImage(const std::string& sprite)
{
    if (!image)
        return;
    image->sprite = sprite;
    image->SetNativeSize();
    auto* rect = image->gameObject->GetComponent<RectTransform>();
    if (!rect)
        return;
    const Vector2 native = rect->Size();
    // Keeps a picture without a size out of the division below.
    if (native.x <= 0 || native.y <= 0)
        return;
    const float ratio = native.x / native.y;
    // The longer side becomes 100: a 200 x 100 picture has ratio 2 and becomes 100 x 50, and a 60
    // x 120 one has ratio 0.5 and becomes 50 x 100. Smaller pictures are enlarged.
    rect->SetSize(ratio > 1 ? Vector2 { 100, 100 / ratio } : Vector2 { 100 * ratio, 100 });
}

void UI_EditModeItem::UpdateEditModeItemView()
{
    if (!modelInventoryItem)
        return;
    amount = modelInventoryItem->amount;
    if (amountText)
        amountText->text = std::to_string(amount);
    // At zero the entry has the list drop it, and returns so that it isn't switched on again
    // below.
    if (amount <= 0) {
        if (uI_EditModeItemListView)
            uI_EditModeItemListView->RemoveItem(this);
        return;
    }
    gameObject->SetActive(true);
}

// Checks everything before the inventory changes, so a refused tap costs no item.
void UI_EditModeItem::SelectItem()
{
    Player* player = Player::Instance;
    EditModeOnOffManager* manager = EditModeOnOffManager::Instance;
    if (!itemSO || !player || !manager) {
        Log::Write("UI_EditModeItem: no item, player or edit-mode manager, nothing taken");
        return;
    }
    player->inventory->PutItemInInventory(itemSO, -1);
    manager->editModePreview->InitializeForNewItem(itemSO);
    manager->editModePreview->ShowPreview();
    // Comes after the take, so the list can tell whether the entry survived it or went at zero.
    if (uI_EditModeItemListView)
        uI_EditModeItemListView->SetCurrentEditModeItem(this);
}
