/*
 * Keeps the edit-mode list in step with the placeable part of the inventory. Awake subscribes to
 * the inventory's events, whose handlers read the affected item from the inventory itself, and
 * Start adds what is not listed yet. The list also remembers the last item taken, so that a
 * cancelled placement can be given back.
 */
#include "editmode/UI_EditModeItemListView.h"

#include <algorithm>

#include "content/ItemTableSO.h"
#include "editmode/UI_EditModeItem.h"
#include "platform/Log.h"
#include "platform/ReferenceCheck.h"
#include "platform/Scene.h"
#include "player/Inventory.h"
#include "player/ItemLibrary.h"
#include "player/Player.h"

namespace {

const ItemSO* ItemOf(ItemType type)
{
    const ItemLibrary* library = ItemLibrary::Instance;
    return library ? library->itemTable->Get(type) : nullptr;
}

} // namespace

void UI_EditModeItemListView::Awake()
{
    // The player must be set before this runs; the inventory pointer is taken once and used from
    // then on.
    inventory = player->inventory;
    changedListener = inventory->OnInventoryChanged.AddListener([this] { UpdateEditModeItemListView(); });
    addedListener = inventory->OnInventoryAdded.AddListener([this] { AddEditModeItemListView(); });
}

void UI_EditModeItemListView::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("UI_EditModeItemListView.player", player);
    check.Require("UI_EditModeItemListView.itemContainer", itemContainer);
}

void UI_EditModeItemListView::Start()
{
    InitializeEditModeItemListView();
}

// The list starts the first time edit mode shows it, while it has followed the
// inventory since its creation, so entries it already shows are not repeated.
void UI_EditModeItemListView::InitializeEditModeItemListView()
{
    if (!inventory)
        return;
    for (const auto& entry : inventory->inventoryItems) {
        if (entry->placeable && !Lists(entry))
            AddEntry(entry);
    }
}

// Compares the shared pointers, not the item types, so two separate inventory entries of one type
// each count on their own.
bool UI_EditModeItemListView::Lists(const std::shared_ptr<InventoryItem>& entry) const
{
    return std::any_of(uI_EditModeItems.begin(), uI_EditModeItems.end(),
        [&entry](const UI_EditModeItem* item) { return item->modelInventoryItem == entry; });
}

// Adds without asking Lists, so it counts on one event for each new inventory entry.
void UI_EditModeItemListView::AddEditModeItemListView()
{
    if (inventory && inventory->AddTargetItem && inventory->AddTargetItem->placeable)
        AddEntry(inventory->AddTargetItem);
}

void UI_EditModeItemListView::UpdateEditModeItemListView()
{
    if (!inventory || !inventory->updateTargetItem || !inventory->updateTargetItem->placeable)
        return;
    for (UI_EditModeItem* item : uI_EditModeItems) {
        if (item->modelInventoryItem == inventory->updateTargetItem) {
            item->UpdateEditModeItemView();
            // Must leave the loop here: at amount 0 the update calls RemoveItem, which erases from
            // the very vector being walked and invalidates its iterators.
            return;
        }
    }
}

// Makes the object from the template and lists it only after Initialize, so listed entries always
// have their inventory item assigned.
void UI_EditModeItemListView::AddEntry(const std::shared_ptr<InventoryItem>& entry)
{
    const ItemSO* item = ItemOf(entry->itemType);
    if (!item || !editModeitemTemplate) {
        Log::Write("UI_EditModeItemListView: no item definition or entry template, no entry made");
        return;
    }
    GameObject* object = scene().Instantiate(editModeitemTemplate, itemContainer, "EditModeItem_" + item->itemName);
    auto* view = object->GetComponent<UI_EditModeItem>();
    if (!view) {
        Log::Write("UI_EditModeItemListView: the entry template has no UI_EditModeItem");
        return;
    }
    view->Initialize(item->sprite, entry->amount, entry, this);
    uI_EditModeItems.push_back(view);
}

// Drops both pointers to the entry before destroying its object. takenItemSO stays, so a cancel
// can still return the last piece.
void UI_EditModeItemListView::RemoveItem(UI_EditModeItem* targetItem)
{
    std::erase(uI_EditModeItems, targetItem);
    if (currentEditModeItem == targetItem)
        currentEditModeItem = nullptr;
    scene().Destroy(targetItem->gameObject);
}

void UI_EditModeItemListView::SetCurrentEditModeItem(UI_EditModeItem* entry)
{
    // Kept apart from the entry because the entry may be gone. Taking the last piece lowers 1 to 0
    // and removes the entry, yet the item must still be known for a cancel.
    takenItemSO = entry ? entry->itemSO : nullptr;
    // An entry that went at 0 is destroyed at the end of this frame.
    const bool listed = std::find(uI_EditModeItems.begin(), uI_EditModeItems.end(), entry) != uI_EditModeItems.end();
    currentEditModeItem = listed ? entry : nullptr;
}

// Gives back one piece by item, not by entry, so it works after the entry has been removed.
// takenItemSO is not reset, so call this once for each cancelled take.
void UI_EditModeItemListView::AddCanceledEditModeItemListView()
{
    if (!inventory || !takenItemSO) {
        Log::Write("UI_EditModeItemListView: nothing taken, nothing given back");
        return;
    }
    inventory->PutItemInInventory(takenItemSO, 1);
    if (currentEditModeItem)
        currentEditModeItem->UpdateEditModeItemView();
}
