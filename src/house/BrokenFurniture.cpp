#include "house/BrokenFurniture.h"

#include "content/RecipeTableSO.h"
#include "platform/GameObject.h"
#include "player/ItemLibrary.h"

void BrokenFurniture::Initialize(const ItemSO* item)
{
    furnitureSO = item;
    const ItemLibrary* library = ItemLibrary::Instance;
    recipe = library && library->recipTable ? library->recipTable->Get(item) : nullptr;
}

void BrokenFurniture::Show()
{
    gameObject->SetActive(true);
    ShowAlarm();
}

void BrokenFurniture::Hide()
{
    HideAlarm();
    gameObject->SetActive(false);
}

// FIXME: the readiness check that switches the repair button's look joins
// the piece with the repair dialogue.
void BrokenFurniture::ShowAlarm()
{
    if (alarm)
        alarm->SetActive(true);
}

void BrokenFurniture::HideAlarm()
{
    if (alarm)
        alarm->SetActive(false);
}
