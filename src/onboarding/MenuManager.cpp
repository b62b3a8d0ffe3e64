#include "onboarding/MenuManager.h"

#include "platform/GameObject.h"

void MenuManager::SetShown(GameObject* menu, bool shown)
{
    if (menu)
        menu->SetActive(shown);
}

void MenuManager::HideAll()
{
    for (GameObject* other : etc)
        SetShown(other, false);
    SetShown(Store, false);
    SetShown(Quest, false);
    SetShown(Craft, false);
}

void MenuManager::ShowOnBoard2()
{
    HideAll();
    SetShown(Store, true);
}

void MenuManager::ShowOnBoard3()
{
    HideAll();
    SetShown(Store, true);
    SetShown(Craft, true);
    SetShown(Quest, true);
}

void MenuManager::ShowALL()
{
    SetShown(Store, true);
    SetShown(Quest, true);
    SetShown(Craft, true);
    for (GameObject* other : etc)
        SetShown(other, true);
}
