/*
 * Shows or clears the box's mark by switching its on objects; null entries are skipped.
 */
#include "ui/audio/CheckBoxButton.h"

#include "platform/GameObject.h"

void CheckBoxButton::On()
{
    for (GameObject* shown : on) {
        if (shown)
            shown->SetActive(true);
    }
}

void CheckBoxButton::Off()
{
    for (GameObject* shown : on) {
        if (shown)
            shown->SetActive(false);
    }
}
