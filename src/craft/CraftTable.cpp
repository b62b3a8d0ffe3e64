#include "craft/CraftTable.h"

#include "craft/CraftInventory.h"
#include "craft/CraftTabButton.h"
#include "craft/CraftTableTabButton.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"

void CraftTable::Awake()
{
    if (button)
        clickListener = button->onClick.AddListener([this] { OnTap(); });
}

void CraftTable::Activate()
{
    active = true;
    UnLock();
}

void CraftTable::UnLock()
{
    if (offGO)
        offGO->SetActive(false);
    if (lockGO)
        lockGO->SetActive(false);
}

void CraftTable::ApplyAcitvation(const std::vector<ItemType>& recipes)
{
    Activate();
    InitializeCraftInventoryView(recipes);
}

void CraftTable::InitializeCraftInventoryView(const std::vector<ItemType>& recipes)
{
    if (craftInventory)
        craftInventory->InitializeProducts(recipes);
}

void CraftTable::UpdateCraftInventoryViewForAddRecipe(ItemType product)
{
    if (craftInventory)
        craftInventory->AddProduct(product);
}

void CraftTable::OnTap()
{
    if (!active)
        return;
    if (tabButton)
        tabButton->OnTap();
    if (craftTabShower) {
        craftTabShower->targetCraft = craftInventory;
        craftTabShower->ShowCurrentCategory();
    }
}
