#include "craft/CraftGuide.h"

#include "content/RecipeSO.h"
#include "craft/CraftHub.h"
#include "craft/CraftTabButton.h"
#include "craft/CraftTableTabButton.h"
#include "platform/Log.h"
#include "player/ItemLibrary.h"
#include "ui/UIManager.h"
#include "ui/popup/PopupObject.h"

void CraftGuide::ShowCraft(const ItemSO* item)
{
    auto* library = ItemLibrary::Instance;
    const RecipeSO* recipe = library && library->recipTable ? library->recipTable->Get(item) : nullptr;
    if (!recipe) {
        Log::Write("no recipe makes " + (item ? item->itemName : std::string("nothing")));
        return;
    }
    if (craftHub)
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
    if (button)
        button->OnTap();
    if (craftTabShower)
        craftTabShower->SetTargetCraft(list);
}

void CraftGuide::Show()
{
    if (!popup)
        return;
    if (auto* hub = UIManager::Instance)
        hub->SetCraftPopup(popup);
    popup->Show();
}
