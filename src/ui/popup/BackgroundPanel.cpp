#include "ui/popup/BackgroundPanel.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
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
    if (!popup) {
        Log::Write("BackgroundPanel: " + gameObject->name + " has no popup to close");
        return;
    }
    popup->SetActive(false);
}
