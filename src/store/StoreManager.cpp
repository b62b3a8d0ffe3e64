#include "store/StoreManager.h"

#include <string>

#include "platform/Log.h"
#include "store/SellingItem.h"

std::vector<SellingItemState> StoreManager::Capture() const
{
    std::vector<SellingItemState> states;
    states.reserve(sellingItemInfos.size());
    for (const SellingItemInfo& info : sellingItemInfos) {
        if (!info.sellingItem) {
            Log::Write("StoreManager: a row without its store item is not saved");
            continue;
        }
        states.push_back(info.sellingItem->Capture(info.itemType));
    }
    return states;
}

void StoreManager::LoadAndApply(const std::vector<SellingItemState>& states)
{
    for (const SellingItemState& state : states) {
        if (!state.Opend)
            continue;
        SellingItem* row = nullptr;
        for (const SellingItemInfo& info : sellingItemInfos) {
            if (info.itemType == state.itemType) {
                row = info.sellingItem;
                break;
            }
        }
        if (!row) {
            Log::Write("StoreManager: no row sells " + std::to_string(static_cast<int32_t>(state.itemType)));
            continue;
        }
        row->Open(state.isNew);
    }
}
