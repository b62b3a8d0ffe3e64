/*
 * Forwards a tap to the tab shower with this tab's category, then switches on the tab's own
 * selected-state objects.
 */
#include "player/InventoryTabButton.h"

#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "ui/popup/TabShower.h"

void InventoryTabButton::Awake()
{
    clickListener = button->onClick.AddListener([this] { OnTap(); });
}

void InventoryTabButton::OnTap()
{
    tabShower->ShowCategory(inventoryCategory);
    for (GameObject* object : on) {
        if (object)
            object->SetActive(true);
    }
}
