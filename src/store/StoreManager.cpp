#include "store/StoreManager.h"

#include <string>

#include "platform/Log.h"
#include "store/SellingItem.h"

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
