/*
 * Switches workbench buttons between two looks by toggling their object lists, skipping null
 * entries.
 */
#include "craft/CraftTableTabButton.h"

#include "platform/GameObject.h"

namespace {

void SetAllActive(const std::vector<GameObject*>& objects, bool active)
{
    for (GameObject* object : objects) {
        if (object)
            object->SetActive(active);
    }
}

}

void CraftTableTabButton::OnTap()
{
    // The shower turns off its whole list, this button included if listed, so lighting comes
    // after.
    if (shower)
        shower->OffOtherCraft();
    SetAllActive(on, true);
}

void CraftTableTabButton::Off()
{
    SetAllActive(on, false);
    SetAllActive(off, true);
}

void CraftTableShower::OffOtherCraft()
{
    for (auto* button : btns)
        button->Off();
}
