#include "house/TrashManager.h"

#include "house/TrashObject.h"
#include "platform/GameObject.h"

void TrashManager::ShowTrashAndAlarm()
{
    gameObject->SetActive(true);
    ShowTrashObject();
    ShowAlarm();
}

void TrashManager::Hide()
{
    HideAlarm();
    gameObject->SetActive(false);
}

// The trash already cleaned stays away when a slot is shown again after a load.
void TrashManager::ShowTrashObject()
{
    const int count = static_cast<int>(trashObejcts.size());
    if (count == 0 || trashIdx <= 0 || trashIdx >= count)
        return;
    for (int index = 0; index < trashIdx; ++index)
        trashObejcts[index]->Hide();
}

// FIXME: the readiness check that switches the clean button's look joins the
// trash manager with the cleaning popup.
void TrashManager::ShowAlarm()
{
    const int count = static_cast<int>(trashObejcts.size());
    if (trashIdx >= 0 && trashIdx < count)
        SetButtonPos(trashObejcts[trashIdx]->Position());
    if (alarm)
        alarm->SetActive(true);
}

void TrashManager::HideAlarm()
{
    if (alarm)
        alarm->SetActive(false);
}

void TrashManager::SetButtonPos(Vector3 position)
{
    if (buttonObject)
        buttonObject->SetPosition(position + Vector3 { 0, buttonYoffset, 0 });
}
