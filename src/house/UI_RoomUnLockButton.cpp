/*
 * Keeps a room's unlock button over its lock cover and opens the unlock popup on a tap. The cover
 * drives it: while the cover is active the button follows it, and once the cover is hidden the
 * button hides too.
 */
#include "house/UI_RoomUnLockButton.h"

#include "house/FurnitureEditMode.h"
#include "house/ScreenPlacement.h"
#include "house/UI_UnlockRoomPopup.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ReferenceCheck.h"
#include "platform/ui/Button.h"
#include "ui/UIManager.h"

void UI_RoomUnLockButton::Awake()
{
    buttonListener = button->onClick.AddListener([this] { ShowPopup(); });
    // The cover is optional and leads to the same popup as the button.
    if (coverButton)
        coverListener = coverButton->onClick.AddListener([this] { ShowPopup(); });
}

// The room opens (or a save restores it open) by hiding its cover; the
// button has nothing left to open then.
void UI_RoomUnLockButton::LateUpdate()
{
    // The check covers the cover's parents too, so hiding one of them also removes the button.
    if (!LockState->ActiveInHierarchy()) {
        gameObject->SetActive(false);
        return;
    }
    PlaceOverWorldPoint(*gameObject, LockState->Position() + worldOffset);
}

void UI_RoomUnLockButton::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("UI_RoomUnLockButton.button", button);
    check.Require("UI_RoomUnLockButton.LockState", LockState);
    check.Require("UI_RoomUnLockButton.room", room);
    check.Require("UI_RoomUnLockButton.editMode", editMode);
}

void UI_RoomUnLockButton::ShowPopup()
{
    // Taps are ignored while furniture is being edited.
    if (editMode && editMode->IsEditMode())
        return;
    UI_UnlockRoomPopup* popup = UIManager::Instance ? UIManager::Instance->unlockRoomPopup : nullptr;
    if (!popup) {
        Log::Write("UI_RoomUnLockButton: no unlock popup");
        return;
    }
    popup->InitializeAndShow(requirement, LockState, room);
}
