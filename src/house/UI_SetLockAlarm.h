#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Sequence.h"

class FurnitureEditMode;
class GameObject;
class Text;

// The notice that tells which level opens a locked furniture slot, shown
// over the slot's lock. It stays with the lock while the camera pans, lets
// touches through to the house, goes by itself after a while and never
// stays into edit mode.
class UI_SetLockAlarm : public Component {
public:
    GameObject* popup = nullptr;
    Text* alramText = nullptr;
    // The notice's wording from the house layout; {0} is the level.
    std::string lockText;
    // Seconds of game time the notice stays.
    float showSeconds = 3;
    FurnitureEditMode* editMode = nullptr;

    void RequiredReferences(ReferenceCheck& check) const override;
    void LateUpdate() override;

    void Show(int level, Vector3 worldPosition);
    void Initialize(int level);
    void SetPosition(Vector3 worldPosition);
    bool IsActive() const;
    void HideIfActive();
    void Hide();

private:
    Sequence HideLater();

    // The lock's world position, followed every frame.
    Vector3 target;
    SequenceHandle hiding;
};
