#pragma once

#include <vector>

#include "content/ContentEnums.h"
#include "content/records/SaveData.h"
#include "platform/Component.h"
#include "platform/EventList.h"

class GameObject;
class Player;
class PopupObject;
class SellingItem;

struct SellingItemInfo {
    ItemType itemType = ItemType::None;
    SellingItem* sellingItem = nullptr;
};

// The store's rows: which are open, which carry the new marker, and the rows
// that open as the ingredient pool stage rises.
class StoreManager : public Component {
public:
    std::vector<SellingItemInfo> sellingItemInfos;
    Player* player = nullptr;
    // The store popup's object.
    GameObject* popup = nullptr;

    void Start() override;
    void RequiredReferences(ReferenceCheck& check) const override;

    // Opens the rows saved as open; the others keep their scene look.
    void LoadAndApply(const std::vector<SellingItemState>& states);
    void InitialOpenSellingItem(ItemType type);
    void CheckPossibleOpen();
    // Dismisses the new marker of every open or new row.
    void CheckNewItem();
    // One state per row, in row order.
    std::vector<SellingItemState> Capture() const;
    void Restore(const std::vector<SellingItemState>& states) { LoadAndApply(states); }

private:
    SellingItem* RowOf(ItemType type) const;

    Subscription poolStageListener;
};
