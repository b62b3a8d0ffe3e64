#include "house/ChallengeFurniture.h"

#include "house/BrokenFurniture.h"
#include "house/TrashManager.h"
#include "house/UI_SetLockAlarm.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "ui/UIManager.h"

void ChallengeFurniture::Awake()
{
    if (brokenFurniture)
        brokenFurniture->Initialize(furnitureSO);
    if (trashManager)
        trashManager->cost = trashCost;
    if (lockButton)
        lockListener = lockButton->onClick.AddListener([this] { ShowLockAlarm(); });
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

void ChallengeFurniture::ShowCleanableState()
{
    if (lockCanvas && lockCanvas->ActiveSelf()) {
        HideLockNotice();
        HideLock();
    }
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
        HideLockNotice();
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

void ChallengeFurniture::ShowLockAlarm()
{
    UI_SetLockAlarm* notice = UIManager::Instance ? UIManager::Instance->UI_SetLockAlarm : nullptr;
    if (!notice || !lockButton) {
        Log::Write("ChallengeFurniture: no lock notice or lock button");
        return;
    }
    notice->Show(requiredLevel, lockButton->gameObject->Position());
}

void ChallengeFurniture::HideLockNotice()
{
    if (UIManager::Instance && UIManager::Instance->UI_SetLockAlarm)
        UIManager::Instance->UI_SetLockAlarm->HideIfActive();
}

void ChallengeFurniture::SetLastTrasnIndex(int index)
{
    if (trashManager)
        trashManager->trashIdx = index;
}

void ChallengeFurniture::Restore(const ChallengeFurnitureState& state)
{
    SetState(state.state);
    SetLastTrasnIndex(state.lastTrahsIndex);
    ActionForState();
}

int ChallengeFurniture::GetLastTrashIndex() const
{
    return trashManager ? trashManager->trashIdx : 0;
}
