#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/EventList.h"
#include "platform/Math.h"

class GameObject;
class Text;

// The notice that tells which level opens a locked furniture slot, shown
// over the slot's lock.
class UI_SetLockAlarm : public Component {
public:
    GameObject* popup = nullptr;
    Text* alramText = nullptr;
    // The notice's wording from the house layout; {0} is the level.
    std::string lockText;
    // The notice's own tap hides it; its builder sets this.
    Subscription hideListener;

    void RequiredReferences(ReferenceCheck& check) const override;

    void Show(int level, Vector3 worldPosition);
    void Initialize(int level);
    void SetPosition(Vector3 worldPosition);
    bool IsActive() const;
    void HideIfActive();
    void Hide();
};
