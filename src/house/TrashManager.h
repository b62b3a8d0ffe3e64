#pragma once

#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

class GameObject;
class TrashObject;

// The trash of one furniture slot, cleaned one object after another.
class TrashManager : public Component {
public:
    // In cleaning order.
    std::vector<TrashObject*> trashObejcts;
    // The next trash object to clean: 0 nothing cleaned, the count all cleaned. Saved.
    int32_t trashIdx = 0;
    // The clean button's display.
    GameObject* alarm = nullptr;
    // Hovers above the next trash object.
    GameObject* buttonObject = nullptr;
    float buttonYoffset = 0;

    void ShowTrashAndAlarm();
    void Hide();
    void ShowTrashObject();
    void ShowAlarm();
    void HideAlarm();
    void SetButtonPos(Vector3 position);
};
