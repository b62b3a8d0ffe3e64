/*
 * Opens the crafting panel on the recipe that makes a given item. ShowCraft finds the recipe,
 * gives it to the hub in the panel's centre, switches to the recipe's workbench and then shows the
 * popup. SelectWorkBench and Show can also be called on their own, to change the bench or open the
 * panel without touching the selected recipe.
 */
#include "craft/CraftGuide.h"

#include "content/RecipeSO.h"
#include "craft/CraftHub.h"
#include "craft/CraftTabButton.h"
#include "craft/CraftTableTabButton.h"
#include "platform/Log.h"
#include "platform/ReferenceCheck.h"
#include "player/ItemLibrary.h"
#include "ui/UIManager.h"
#include "ui/popup/PopupObject.h"

void CraftGuide::ShowCraft(const ItemSO* item)
{
    auto* library = ItemLibrary::Instance;
    // Passing the definition picks the search by identity, so another definition with the same
    // item type does not match. A missing library is treated like a missing recipe.
    const RecipeSO* recipe = library ? library->recipTable->Get(item) : nullptr;
    if (!recipe) {
        Log::Write("no recipe makes " + (item ? item->itemName : std::string("nothing")));
        // Leaves before anything is changed, so the panel keeps its earlier selection and is not
        // opened.
        return;
    }
    craftHub->InitializeCraftTarget(recipe);
    SelectWorkBench(recipe->workBenchType);
    Show();
}

void CraftGuide::SelectWorkBench(CraftTableType type)
{
    CraftTableTabButton* button = nullptr;
    CraftInventory* list = nullptr;
    switch (type) {
    case CraftTableType::Wool_WorkBench:
        button = wool;
        list = woolInventory;
        break;
    case CraftTableType::Soil_WorkBench:
        button = soil;
        list = soilInventory;
        break;
    case CraftTableType::Wood_WorkBench:
        button = wood;
        list = woodInventory;
        break;
    }
    // A type outside the three cases leaves both pointers null: no button is tapped, yet the null
    // list is still passed on below.
    if (button)
        button->OnTap();
    craftTabShower->SetTargetCraft(list);
}

void CraftGuide::Show()
{
    // The popup is registered with the UI hub before it is shown; without a hub it is shown all
    // the same.
    if (auto* hub = UIManager::Instance)
        hub->SetCraftPopup(popup);
    popup->Show();
}

void CraftGuide::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("CraftGuide.popup", popup);
    check.Require("CraftGuide.craftHub", craftHub);
    check.Require("CraftGuide.wood", wood);
    check.Require("CraftGuide.soil", soil);
    check.Require("CraftGuide.wool", wool);
    check.Require("CraftGuide.woodInventory", woodInventory);
    check.Require("CraftGuide.soilInventory", soilInventory);
    check.Require("CraftGuide.woolInventory", woolInventory);
    check.Require("CraftGuide.craftTabShower", craftTabShower);
}
