/*
 * Ties the crafting panel to the UI hub when it opens, refreshes and closes. The menu button
 * registers the popup with the UI hub and then shows it; a refresh reaches the craft hub only
 * while a target is selected. Closing resets the panel, clears that registration and may start the
 * quest tutorial.
 */
#include "craft/CraftPopupObejct.h"

#include "craft/CraftHub.h"
#include "craft/CraftTabButton.h"
#include "craft/CraftTableTabButton.h"
#include "onboarding/OnBoardManager.h"
#include "platform/ReferenceCheck.h"
#include "state/GameManager.h"
#include "ui/UIManager.h"

void CraftPopupObejct::UpdateUI()
{
    if (!craftHub->isEmptyTarget())
        craftHub->UpdateCraftTarget();
}

void CraftClosePopup::Close()
{
    craftHub->CleanHub();
    defaultTable->OnTap();
    defaultTab->OnTap();
    if (auto* hub = UIManager::Instance) {
        // Cleared before UpdateActivePopup, so that call no longer finds this popup registered.
        hub->craftPopup = nullptr;
        hub->UpdateActivePopup();
    }
    ClosePopUp::Close();
    // Once onboarding is passed there is nothing to start. Without a GameManager the tutorial
    // check below still runs.
    if (GameManager::Instance && GameManager::Instance->OnBOardPass())
        return;
    if (OnBoardManager* tutorial = OnBoardManager::Instance;
        tutorial && tutorial->IsOnboardShouldActivate(OnBoardType::QUEST))
        tutorial->StartOnBoardButton(OnBoardType::QUEST);
}

void CraftClosePopup::RequiredReferences(ReferenceCheck& check) const
{
    ClosePopUp::RequiredReferences(check);
    check.Require("CraftClosePopup.craftHub", craftHub);
    check.Require("CraftClosePopup.defaultTable", defaultTable);
    check.Require("CraftClosePopup.defaultTab", defaultTab);
}

void CraftMenuButton::ShowPopupPannel()
{
    if (!popup)
        return;
    if (auto* hub = UIManager::Instance)
        hub->SetCraftPopup(popup);
    popup->Show();
}

void CraftPopupObejct::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("CraftPopupObejct.craftClosePopup", craftClosePopup);
    check.Require("CraftPopupObejct.craftHub", craftHub);
}
