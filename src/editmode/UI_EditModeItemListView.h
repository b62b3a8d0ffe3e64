#pragma once

#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/EventList.h"
#include "platform/GameObject.h"

class Inventory;
struct InventoryItem;
struct ItemSO;
class Player;
class UI_EditModeItem;

// The scrolling list of placeable items in the inventory, from which an item
// is taken into the edit-mode preview. It follows the inventory all game long.
class UI_EditModeItemListView : public Component {
public:
    Player* player = nullptr;
    Prefab editModeitemTemplate;
    // The entry last used to take an item.
    UI_EditModeItem* currentEditModeItem = nullptr;
    std::vector<UI_EditModeItem*> uI_EditModeItems;
    GameObject* itemContainer = nullptr;
    Inventory* inventory = nullptr;

    void Awake() override;
    void RequiredReferences(ReferenceCheck& check) const override;
    void Start() override;

    void InitializeEditModeItemListView();
    void UpdateEditModeItemListView();
    void AddEditModeItemListView();
    void RemoveItem(UI_EditModeItem* targetItem);
    // The preview gave back the item it took from the inventory.
    void AddCanceledEditModeItemListView();
    // An entry took its item into the preview; its item is remembered even
    // when the entry goes at a count of 0.
    void SetCurrentEditModeItem(UI_EditModeItem* entry);

private:
    void AddEntry(const std::shared_ptr<InventoryItem>& entry);
    bool Lists(const std::shared_ptr<InventoryItem>& entry) const;

    const ItemSO* takenItemSO = nullptr;
    Subscription changedListener;
    Subscription addedListener;
};
