/*
 * Hides the message and clears the markers first, refreshes the active popup if the UI hub exists,
 * and leaves the closing itself to the base class, which runs last.
 */
#include "store/CloseStorePopup.h"

#include "platform/ReferenceCheck.h"
#include "store/StoreAlamPopup.h"
#include "store/StoreManager.h"
#include "ui/UIManager.h"

void CloseStorePopup::RequiredReferences(ReferenceCheck& check) const
{
    ClosePopUp::RequiredReferences(check);
    check.Require("CloseStorePopup.storeManager", storeManager);
    check.Require("CloseStorePopup.storeAlamPopup", storeAlamPopup);
}

void CloseStorePopup::Close()
{
    storeAlamPopup->Hide();
    storeManager->CheckNewItem();
    if (UIManager::Instance)
        UIManager::Instance->UpdateActivePopup();
    ClosePopUp::Close();
}
