/*
 * Shows and hides one popup object; the listener added on waking ties the button to hiding, and
 * Show ignores the amount it is given.
 */
#include "store/UI_NoCoinPopup.h"

#include "platform/GameObject.h"
#include "platform/ReferenceCheck.h"
#include "platform/ui/Button.h"

void UI_NoCoinPopup::Awake()
{
    clickListener = button->onClick.AddListener([this] { Hide(); });
}

void UI_NoCoinPopup::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("UI_NoCoinPopup.button", button);
    check.Require("UI_NoCoinPopup.popup", popup);
}

void UI_NoCoinPopup::Show(int)
{
    popup->SetActive(true);
}

void UI_NoCoinPopup::Hide()
{
    popup->SetActive(false);
}
