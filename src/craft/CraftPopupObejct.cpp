#include "craft/CraftPopupObejct.h"

#include "craft/CraftHub.h"
#include "craft/CraftTabButton.h"
#include "craft/CraftTableTabButton.h"
#include "ui/UIManager.h"

void CraftPopupObejct::UpdateUI()
{
    if (craftHub && !craftHub->isEmptyTarget())
        craftHub->UpdateCraftTarget();
}

void CraftClosePopup::Close()
{
    if (craftHub)
        craftHub->CleanHub();
    if (defaultTable)
        defaultTable->OnTap();
    if (defaultTab)
        defaultTab->OnTap();
    if (auto* hub = UIManager::Instance) {
        hub->craftPopup = nullptr;
        hub->UpdateActivePopup();
    }
    ClosePopUp::Close();
}

void CraftMenuButton::ShowPopupPannel()
{
    if (!popup)
        return;
    if (auto* hub = UIManager::Instance)
        hub->SetCraftPopup(popup);
    popup->Show();
}
