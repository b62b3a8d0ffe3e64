#pragma once

#include <vector>

#include "content/ContentEnums.h"
#include "content/records/SaveData.h"
#include "platform/Component.h"

class SellingItem;

struct SellingItemInfo {
    ItemType itemType = ItemType::None;
    SellingItem* sellingItem = nullptr;
};

// The store's ingredient rows.
class StoreManager : public Component {
public:
    std::vector<SellingItemInfo> sellingItemInfos;

    // Opens the rows saved as open; the others keep their scene look.
    void LoadAndApply(const std::vector<SellingItemState>& states);
    // One state per row, in row order.
    std::vector<SellingItemState> Capture() const;
    void Restore(const std::vector<SellingItemState>& states) { LoadAndApply(states); }
};
