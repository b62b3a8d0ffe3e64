/*
 * Keeps a slot's progress and switches the lock, the trash and the broken piece to match it. Awake
 * hands the furniture and the trash cost to the two helpers that show the later states. A visible
 * change takes two calls, SetState and then ActionForState; Restore makes both, with the trash
 * index set between them.
 */
#include "house/ChallengeFurniture.h"

#include "house/BrokenFurniture.h"
#include "house/TrashManager.h"
#include "house/UI_SetLockAlarm.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ReferenceCheck.h"
#include "platform/ui/Button.h"
#include "ui/UIManager.h"

void ChallengeFurniture::Awake()
{
    brokenFurniture->Initialize(furnitureSO);
    trashManager->cost = trashCost;
    lockListener = lockButton->onClick.AddListener([this] { ShowLockAlarm(); });
}

void ChallengeFurniture::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("ChallengeFurniture.lockCanvas", lockCanvas);
    check.Require("ChallengeFurniture.lockButton", lockButton);
    check.Require("ChallengeFurniture.furnitureSO", furnitureSO);
    check.Require("ChallengeFurniture.trashManager", trashManager);
    check.Require("ChallengeFurniture.brokenFurniture", brokenFurniture);
}

// Only the state changes; the display follows through ActionForState.
void ChallengeFurniture::SetState(FurnitureState newState)
{
    // Setting the same state again is ignored, so a slot that is already Placed does not raise its
    // event twice.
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
        // Nothing is switched here, so whatever was visible stays as it was.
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
    // Reached only by a value that has no case above; the display is left alone.
    Log::Write("No State");
}

void ChallengeFurniture::ShowLockState()
{
    lockCanvas->SetActive(true);
}

void ChallengeFurniture::ShowCleanableState()
{
    // The notice belongs to the lock, so it is closed along with it, and only if the lock was
    // showing.
    if (lockCanvas->ActiveSelf()) {
        HideLockNotice();
        HideLock();
    }
    trashManager->ShowTrashAndAlarm();
    brokenFurniture->Show();
    // Show has just started the repair alarm, so it is taken down again: the piece is seen with
    // its trash but not yet offered for repair.
    brokenFurniture->HideAlarm();
}

void ChallengeFurniture::ShowRepairableState()
{
    if (lockCanvas->ActiveSelf()) {
        HideLockNotice();
        Log::Write("hide lock");
        HideLock();
    }
    trashManager->Hide();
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
    lockCanvas->SetActive(false);
}

void ChallengeFurniture::ShowLockAlarm()
{
    UI_SetLockAlarm* notice = UIManager::Instance ? UIManager::Instance->UI_SetLockAlarm : nullptr;
    if (!notice) {
        Log::Write("ChallengeFurniture: no lock notice");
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
    trashManager->trashIdx = index;
}

void ChallengeFurniture::Restore(const ChallengeFurnitureState& state)
{
    // Restoring Placed over another state raises the placed event here, before the trash index is
    // set. The index must be in place before ActionForState shows the trash.
    SetState(state.state);
    SetLastTrasnIndex(state.lastTrahsIndex);
    ActionForState();
}

int ChallengeFurniture::GetLastTrashIndex() const
{
    return trashManager->trashIdx;
}
