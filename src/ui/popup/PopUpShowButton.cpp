#include "ui/popup/PopUpShowButton.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "ui/UIManager.h"
#include "ui/popup/PopupObject.h"

void PopUpShowButton::Start()
{
    if (!Button) {
        Log::Write("PopUpShowButton: " + gameObject->name + " has no button");
        return;
    }
    clickListener = Button->onClick.AddListener([this] { ShowPopupPannel(); });
}

void PopUpShowButton::ShowPopupPannel()
{
    if (!popup) {
        Log::Write("PopUpShowButton: " + gameObject->name + " has no popup");
        return;
    }
    if (UIManager::Instance)
        UIManager::Instance->SetCurrentPopup(popup);
    popup->Show();
}

void PopUpShowButton::ActivateAlarmImage()
{
    if (AlarmImage && !AlarmImage->ActiveSelf())
        AlarmImage->SetActive(true);
}

void PopUpShowButton::DeactivateAlarmImage()
{
    if (AlarmImage && AlarmImage->ActiveSelf())
        AlarmImage->SetActive(false);
}
