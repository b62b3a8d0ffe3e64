#pragma once

#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/EventList.h"
#include "platform/GameObject.h"

class Inventory;
class Player;
class UI_InventoryItem;
struct InventoryItem;

// The inventory screen's grid: one cell per inventory entry, following the
// inventory through its three notifications.
class UI_Inventory : public Component {
public:
    // Makes one cell; the made object carries a UI_InventoryItem.
    Prefab ItemTemplate;
    GameObject* ItemContainer = nullptr;
    ::Player* player = nullptr;
    // The cells in creation order.
    std::vector<UI_InventoryItem*> UI_InventoryItems;
    Inventory* inventory = nullptr;

    void Awake() override;
    void RequiredReferences(ReferenceCheck& check) const override;

    void InitialInventoryView();
    void AddItemInventoryView();
    void UpdateInventoryView();
    void RemoveItem(UI_InventoryItem* item);

private:
    void AddCell(const std::shared_ptr<InventoryItem>& entry);

    Subscription loadedListener;
    Subscription addedListener;
    Subscription changedListener;
};
