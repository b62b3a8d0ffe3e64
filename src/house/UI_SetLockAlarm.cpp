/*
 * Shows a notice with a required level over a world point and hides it after a while. Show stores
 * the point, which LateUpdate uses to keep the notice in place, and starts the timed hiding.
 */
#include "house/UI_SetLockAlarm.h"

#include <string>

#include "house/FurnitureEditMode.h"
#include "house/ScreenPlacement.h"
#include "platform/GameObject.h"
#include "platform/ReferenceCheck.h"
#include "platform/ui/Text.h"

void UI_SetLockAlarm::Show(int level, Vector3 worldPosition)
{
    Initialize(level);
    target = worldPosition;
    SetPosition(worldPosition);
    popup->SetActive(true);
    // A second tap on a lock starts the wait over.
    StopSequence(hiding);
    hiding = StartSequence(HideLater());
}

void UI_SetLockAlarm::Initialize(int level)
{
    // Working on a copy keeps the placeholder in lockText for the next level. With level 5, "Level
    // {0}" becomes "Level 5"; a text without the placeholder is shown unchanged.
    std::string text = lockText;
    size_t at = text.find("{0}");
    if (at != std::string::npos)
        text.replace(at, 3, std::to_string(level));
    alramText->text = text;
}

void UI_SetLockAlarm::SetPosition(Vector3 worldPosition)
{
    PlaceOverWorldPoint(*popup, worldPosition);
}

// The camera may have moved since the notice was placed.
void UI_SetLockAlarm::LateUpdate()
{
    // Entering edit mode ends the notice early, before its wait is over.
    if (editMode && editMode->IsEditMode()) {
        Hide();
        return;
    }
    SetPosition(target);
}

bool UI_SetLockAlarm::IsActive() const
{
    return popup->ActiveSelf();
}

void UI_SetLockAlarm::HideIfActive()
{
    if (IsActive())
        Hide();
}

void UI_SetLockAlarm::Hide()
{
    popup->SetActive(false);
}

Sequence UI_SetLockAlarm::HideLater()
{
    co_await WaitSeconds(showSeconds);
    Hide();
}

void UI_SetLockAlarm::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("UI_SetLockAlarm.popup", popup);
    check.Require("UI_SetLockAlarm.alramText", alramText);
    check.Require("UI_SetLockAlarm.editMode", editMode);
}
