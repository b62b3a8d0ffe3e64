#include "house/ChallengeFurniture.h"

#include "house/BrokenFurniture.h"
#include "house/TrashManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

void ChallengeFurniture::Awake()
{
    if (brokenFurniture)
        brokenFurniture->Initialize(furnitureSO);
}

// Only the state changes; the display follows through ActionForState.
void ChallengeFurniture::SetState(FurnitureState newState)
{
    if (newState == currentState)
        return;
    currentState = newState;
    if (newState == FurnitureState::Placed)
        onFurniturePlacedForData.Invoke();
}

void ChallengeFurniture::ActionForState()
{
    switch (currentState) {
    case FurnitureState::DeActivated:
        return;
    case FurnitureState::Locked:
        ShowLockState();
        return;
    case FurnitureState::Trash:
        ShowCleanableState();
        return;
    case FurnitureState::Broken:
        ShowRepairableState();
        return;
    case FurnitureState::Placed:
    case FurnitureState::End:
        ShowPlacedState();
        return;
    }
    Log::Write("No State");
}

void ChallengeFurniture::ShowLockState()
{
    if (lockCanvas)
        lockCanvas->SetActive(true);
}

// FIXME: leaving the lock display also closes the lock notice once the
// notice joins the slot.
void ChallengeFurniture::ShowCleanableState()
{
    if (lockCanvas && lockCanvas->ActiveSelf())
        HideLock();
    if (trashManager)
        trashManager->ShowTrashAndAlarm();
    if (brokenFurniture) {
        brokenFurniture->Show();
        brokenFurniture->HideAlarm();
    }
}

void ChallengeFurniture::ShowRepairableState()
{
    if (lockCanvas && lockCanvas->ActiveSelf()) {
        Log::Write("hide lock");
        HideLock();
    }
    if (trashManager)
        trashManager->Hide();
    if (brokenFurniture)
        brokenFurniture->Show();
}

void ChallengeFurniture::ShowPlacedState()
{
    Hide();
}

void ChallengeFurniture::Hide()
{
    gameObject->SetActive(false);
}

void ChallengeFurniture::HideLock()
{
    if (lockCanvas)
        lockCanvas->SetActive(false);
}

void ChallengeFurniture::SetLastTrasnIndex(int index)
{
    if (trashManager)
        trashManager->trashIdx = index;
}

int ChallengeFurniture::GetLastTrashIndex() const
{
    return trashManager ? trashManager->trashIdx : 0;
}
