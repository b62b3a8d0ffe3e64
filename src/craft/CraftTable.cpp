/*
 * Runs one workbench entry: activation removes the lock visuals and lets taps through, recipes are
 * passed on to craftInventory, and a tap makes that inventory the list the category tabs filter.
 */
#include "craft/CraftTable.h"

#include "craft/CraftInventory.h"
#include "craft/CraftTabButton.h"
#include "craft/CraftTableTabButton.h"
#include "platform/GameObject.h"
#include "platform/ReferenceCheck.h"
#include "platform/ui/Button.h"

void CraftTable::Awake()
{
    clickListener = button->onClick.AddListener([this] { OnTap(); });
}

void CraftTable::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("CraftTable.offGO", offGO);
    check.Require("CraftTable.lockGO", lockGO);
    check.Require("CraftTable.button", button);
    check.Require("CraftTable.tabButton", tabButton);
    check.Require("CraftTable.craftTabShower", craftTabShower);
    check.Require("CraftTable.craftInventory", craftInventory);
}

void CraftTable::Activate()
{
    // This flag is what OnTap checks; UnLock alone would change only the looks.
    active = true;
    UnLock();
}

void CraftTable::UnLock()
{
    offGO->SetActive(false);
    lockGO->SetActive(false);
}

// Takes a workbench's whole recipe list at once, whereas recipes learned later arrive singly
// through UpdateCraftInventoryViewForAddRecipe.
void CraftTable::ApplyAcitvation(const std::vector<ItemType>& recipes)
{
    Activate();
    InitializeCraftInventoryView(recipes);
}

void CraftTable::InitializeCraftInventoryView(const std::vector<ItemType>& recipes)
{
    craftInventory->InitializeProducts(recipes);
}

void CraftTable::UpdateCraftInventoryViewForAddRecipe(ItemType product)
{
    craftInventory->AddProduct(product);
}

void CraftTable::OnTap()
{
    if (!active)
        return;
    tabButton->OnTap();
    // The target is set before filtering, since ShowCurrentCategory works on whatever list
    // targetCraft points to. The category chosen earlier stays in force.
    craftTabShower->targetCraft = craftInventory;
    craftTabShower->ShowCurrentCategory();
}
