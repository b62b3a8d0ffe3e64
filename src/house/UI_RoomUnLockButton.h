#pragma once

#include "house/Requriement.h"
#include "platform/Component.h"
#include "platform/EventList.h"
#include "platform/Math.h"

class Button;
class FurnitureEditMode;
class GameObject;
class Room;

// The unlock button of a locked room: a button on the screen that stays over
// the room's lock cover as the camera pans, and opens the unlock popup with
// what the room asks. It goes with the lock cover.
class UI_RoomUnLockButton : public Component {
public:
    Button* button = nullptr;
    Requriement requirement;
    GameObject* LockState = nullptr;
    Room* room = nullptr;
    // A tap on the lock cover itself asks the same; may be null.
    Button* coverButton = nullptr;
    // From the lock cover's position, in world units.
    Vector3 worldOffset;
    FurnitureEditMode* editMode = nullptr;

    void Awake() override;
    void LateUpdate() override;
    void RequiredReferences(ReferenceCheck& check) const override;

    void ShowPopup();

private:
    Subscription buttonListener;
    Subscription coverListener;
};
