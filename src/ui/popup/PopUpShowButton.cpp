/*
 * A click reports the popup to the UI hub and then shows it; the badge is switched separately by
 * other code.
 */
#include "ui/popup/PopUpShowButton.h"

#include "platform/GameObject.h"
#include "platform/ReferenceCheck.h"
#include "platform/ui/Button.h"
#include "ui/UIManager.h"
#include "ui/popup/PopupObject.h"

void PopUpShowButton::Start()
{
    // Calls the virtual method, so a subclass can refresh its popup before showing it.
    clickListener = Button->onClick.AddListener([this] { ShowPopupPannel(); });
}

void PopUpShowButton::ShowPopupPannel()
{
    // The hub is optional: without one the popup still opens.
    if (UIManager::Instance)
        UIManager::Instance->SetCurrentPopup(popup);
    popup->Show();
}

void PopUpShowButton::ActivateAlarmImage()
{
    // The badge may be null, which is why RequiredReferences leaves it out.
    if (AlarmImage && !AlarmImage->ActiveSelf())
        AlarmImage->SetActive(true);
}

void PopUpShowButton::DeactivateAlarmImage()
{
    if (AlarmImage && AlarmImage->ActiveSelf())
        AlarmImage->SetActive(false);
}

void PopUpShowButton::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("PopUpShowButton.Button", Button);
    check.Require("PopUpShowButton.popup", popup);
}
