#pragma once

#include "platform/Component.h"

// Fades and gates a whole UI subtree.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    // Buttons below are not interactable when false.
    bool interactable = true;
    // The hit test passes through the subtree when false.
    bool blocksRaycasts = true;
};
