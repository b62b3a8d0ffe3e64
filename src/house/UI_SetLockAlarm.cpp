#include "house/UI_SetLockAlarm.h"

#include <string>

#include "house/ScreenPlacement.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Text.h"

void UI_SetLockAlarm::Show(int level, Vector3 worldPosition)
{
    if (!popup) {
        Log::Write("UI_SetLockAlarm: no popup");
        return;
    }
    Initialize(level);
    SetPosition(worldPosition);
    popup->SetActive(true);
}

void UI_SetLockAlarm::Initialize(int level)
{
    if (alramText)
        alramText->text = "Level " + std::to_string(level) + "\nrequired";
}

void UI_SetLockAlarm::SetPosition(Vector3 worldPosition)
{
    if (popup)
        PlaceOverWorldPoint(*popup, worldPosition);
}

bool UI_SetLockAlarm::IsActive() const
{
    return popup && popup->ActiveSelf();
}

void UI_SetLockAlarm::HideIfActive()
{
    if (IsActive())
        Hide();
}

void UI_SetLockAlarm::Hide()
{
    if (popup)
        popup->SetActive(false);
}
