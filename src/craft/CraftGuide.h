/*
 * Declares the component that leads from an item to its recipe in the crafting panel. Its pointers
 * are set from outside and named in RequiredReferences, since the methods use the popup, the hub
 * and the tab shower without testing them.
 */
#pragma once

#include "content/ContentEnums.h"
#include "platform/Component.h"

struct ItemSO;
class PopupObject;
class CraftHub;
class CraftTableTabButton;
class CraftInventory;
class CraftTabShower;

// The shortcut into the crafting panel with an item's recipe selected.
class CraftGuide : public Component {
public:
    PopupObject* popup = nullptr;
    CraftHub* craftHub = nullptr;
    // Tab buttons and the lists below go in pairs, wood with woodInventory and so on;
    // SelectWorkBench picks both from one type.
    CraftTableTabButton* wood = nullptr;
    CraftTableTabButton* soil = nullptr;
    CraftTableTabButton* wool = nullptr;
    CraftInventory* woodInventory = nullptr;
    CraftInventory* soilInventory = nullptr;
    CraftInventory* woolInventory = nullptr;
    CraftTabShower* craftTabShower = nullptr;

    void RequiredReferences(ReferenceCheck& check) const override;

    void ShowCraft(const ItemSO* item);
    void SelectWorkBench(CraftTableType type);
    void Show();
};
