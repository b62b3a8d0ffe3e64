/*
 * Has the guide initialise its anchor before the base class shows the popup, and requires the
 * guide besides the base's references.
 */
#include "store/StorePopupButton.h"

#include "platform/ReferenceCheck.h"
#include "store/StoreGuide.h"

void StorePopupButton::RequiredReferences(ReferenceCheck& check) const
{
    PopUpShowButton::RequiredReferences(check);
    check.Require("StorePopupButton.storeGuide", storeGuide);
}

void StorePopupButton::ShowPopupPannel()
{
    storeGuide->InitializeAnchor();
    PopUpShowButton::ShowPopupPannel();
}
