/*
 * Keeps the list of rows and opens them by item type. Two ways lead to a row's Open: saved flags
 * through LoadAndApply, and the player's stage change, to which Start subscribes. Capture returns
 * the flags in the form LoadAndApply takes back, and CheckNewItem clears the markers when the
 * store is closed.
 */
#include "store/StoreManager.h"

#include <string>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ReferenceCheck.h"
#include "player/Player.h"
#include "store/SellingItem.h"

void StoreManager::Start()
{
    if (player)
        poolStageListener = player->OnChangeItemPoolStage.AddListener([this] { CheckPossibleOpen(); });
    // Off and on once, so that whatever listens to the store's enabling sees
    // the rows as the save left them.
    gameObject->SetActive(false);
    gameObject->SetActive(true);
    if (popup)
        popup->SetActive(false);
}

void StoreManager::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("StoreManager.player", player);
    check.Require("StoreManager.popup", popup);
}

SellingItem* StoreManager::RowOf(ItemType type) const
{
    // The first match wins, so a second row listed under the same type is not reached here.
    for (const SellingItemInfo& info : sellingItemInfos) {
        if (info.itemType == type)
            return info.sellingItem;
    }
    return nullptr;
}

std::vector<SellingItemState> StoreManager::Capture() const
{
    std::vector<SellingItemState> states;
    states.reserve(sellingItemInfos.size());
    for (const SellingItemInfo& info : sellingItemInfos) {
        if (!info.sellingItem) {
            Log::Write("StoreManager: a row without its store item is not saved");
            continue;
        }
        // The type comes from the list and not from the row's item, so loading finds the row again
        // by type even if the order changed.
        states.push_back(info.sellingItem->Capture(info.itemType));
    }
    return states;
}

void StoreManager::LoadAndApply(const std::vector<SellingItemState>& states)
{
    for (const SellingItemState& state : states) {
        // A locked state is skipped, not applied: it does not close a row that is already open.
        if (!state.Opend)
            continue;
        SellingItem* row = RowOf(state.itemType);
        if (!row) {
            Log::Write("StoreManager: no row sells " + std::to_string(static_cast<int32_t>(state.itemType)));
            continue;
        }
        row->Open(state.isNew);
    }
}

void StoreManager::InitialOpenSellingItem(ItemType type)
{
    SellingItem* row = RowOf(type);
    if (!row) {
        Log::Write("StoreManager: no row sells " + std::to_string(static_cast<int32_t>(type)));
        return;
    }
    row->Open(true);
}

void StoreManager::CheckPossibleOpen()
{
    if (!player)
        return;
    switch (player->itemPoolStage) {
    case ItemPoolStage::Soil:
        InitialOpenSellingItem(ItemType::Soil);
        break;
    case ItemPoolStage::Wool:
        InitialOpenSellingItem(ItemType::Wool);
        break;
    case ItemPoolStage::Wood:
        break;
    }
}

void StoreManager::CheckNewItem()
{
    for (const SellingItemInfo& info : sellingItemInfos) {
        SellingItem* row = info.sellingItem;
        // An open row is cleared even with IsNew false, since Open(true) shows the marker without
        // setting the flag.
        if (row && (row->Opend || row->IsNew))
            row->HideNew();
    }
}
