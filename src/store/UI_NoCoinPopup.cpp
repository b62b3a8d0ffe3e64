#include "store/UI_NoCoinPopup.h"

#include "platform/GameObject.h"
#include "platform/ui/Button.h"

void UI_NoCoinPopup::Awake()
{
    if (button)
        clickListener = button->onClick.AddListener([this] { Hide(); });
}

void UI_NoCoinPopup::Show(int)
{
    if (popup)
        popup->SetActive(true);
}

void UI_NoCoinPopup::Hide()
{
    if (popup)
        popup->SetActive(false);
}
