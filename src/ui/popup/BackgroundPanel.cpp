#include "ui/popup/BackgroundPanel.h"

#include "platform/GameObject.h"
#include "platform/ReferenceCheck.h"
#include "ui/popup/ClosePopUp.h"

void BackgroundPanel::OnPointerClick(const PointerEventData&)
{
    // A disabled panel takes no taps (the delayed panel relies on it).
    if (!IsActiveAndEnabled())
        return;
    OnTap();
}

void BackgroundPanel::OnTap()
{
    if (closePopUp) {
        closePopUp->Close();
        return;
    }
    popup->SetActive(false);
}

void BackgroundPanel::RequiredReferences(ReferenceCheck& check) const
{
    // A panel with a close button closes through it and needs no popup of its own.
    if (!closePopUp)
        check.Require("BackgroundPanel.popup", popup);
}
