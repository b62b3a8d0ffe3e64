/*
 * Switches menu buttons on and off in the groups the tutorial calls for. Changes go through
 * SetShown, which passes over a null menu. Single Show methods add to what is visible, while
 * ShowOnBoard2 and ShowOnBoard3 hide everything first and so give a fixed set.
 */
#include "onboarding/MenuManager.h"

#include "platform/GameObject.h"

void MenuManager::SetShown(GameObject* menu, bool shown)
{
    if (menu)
        menu->SetActive(shown);
}

void MenuManager::ShowQuestMenu()
{
    SetShown(Quest, true);
}

void MenuManager::ShowCraftMenu()
{
    SetShown(Craft, true);
}

void MenuManager::ShowStoreMenu()
{
    SetShown(Store, true);
}

void MenuManager::ShowEtc()
{
    for (GameObject* other : etc)
        SetShown(other, true);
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
    ShowStoreMenu();
    ShowQuestMenu();
    ShowCraftMenu();
    ShowEtc();
}

void MenuManager::ShowMenu(OnBoardType type)
{
    // Other step types leave the menus as they are.
    if (type == OnBoardType::CRAFT)
        ShowOnBoard3();
    else if (type == OnBoardType::STORE)
        ShowStoreMenu();
}
