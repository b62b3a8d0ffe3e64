/*
 * Declares the component behind a workbench's recipe grid. Its owner sets the container, template,
 * hub and player; the inventory pointer is taken from the player in Awake and is null before that.
 */
#pragma once

#include "content/ContentEnums.h"
#include "platform/Component.h"
#include "platform/EventList.h"
#include "platform/GameObject.h"

#include <vector>

class CraftInventoryCell;
class CraftHub;
class Player;
class Inventory;

// One workbench's list of known recipes, kept in step with the inventory's counts.
class CraftInventory : public Component {
public:
    std::vector<CraftInventoryCell*> cells;
    Prefab cellTemplate;
    GameObject* Container = nullptr;
    CraftHub* craftHub = nullptr;
    Player* player = nullptr;
    Inventory* inventory = nullptr;

    void Awake() override;
    void RequiredReferences(ReferenceCheck& check) const override;
    void InitializeProducts(const std::vector<ItemType>& products);
    void AddProduct(ItemType product);
    void UpdateInventoryView();
    void AddInventoryView();
    void Show();
    void Hide();

private:
    int OwnedCount(ItemType type) const;
    void ShowAmountOf(ItemType type, int amount);

    // The callbacks capture this, so their subscriptions are kept as members of the component they
    // call.
    Subscription changedListener;
    Subscription addedListener;
};
