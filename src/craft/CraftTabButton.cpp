/*
 * Turns a tap on a category tab into a filter over the cells of the target recipe list. The tab
 * hands its category to the shower, which stores it and shows or hides each cell accordingly. The
 * stored category is applied again when SetTargetCraft swaps the list, so the choice carries over.
 */
#include "craft/CraftTabButton.h"

#include "craft/CraftInventory.h"
#include "craft/CraftInventoryCell.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"

void CraftTabButton::Awake()
{
    clickListener = button->onClick.AddListener([this] { OnTap(); });
}

void CraftTabButton::OnTap()
{
    // Goes first because ShowCategory begins with OffOtherTab; this tab's own objects are lit
    // afterwards.
    tabShower->ShowCategory(inventoryCategory);
    for (GameObject* object : on) {
        if (object)
            object->SetActive(true);
    }
}

void CraftTabShower::ShowAll()
{
    if (!targetCraft)
        return;
    for (auto* cell : targetCraft->cells)
        cell->Show();
}

void CraftTabShower::ShowCategory(InventoryCategory inventoryCategory)
{
    OffOtherTab();
    currentInventoryCategory = inventoryCategory;
    ShowCurrentCategory();
}

void CraftTabShower::ShowCurrentCategory()
{
    if (!targetCraft)
        return;
    // None means no filter, so it must not be compared with the cells' categories below.
    if (currentInventoryCategory == InventoryCategory::None) {
        ShowAll();
        return;
    }
    for (auto* cell : targetCraft->cells) {
        if (cell->GetCategory() == currentInventoryCategory)
            cell->Show();
        else
            cell->Hide();
    }
}

void CraftTabShower::SetTargetCraft(CraftInventory* list)
{
    targetCraft = list;
    ShowCurrentCategory();
}
