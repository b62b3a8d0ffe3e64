#pragma once

#include "platform/Component.h"
#include "platform/EventList.h"
#include "platform/Math.h"

// A pressable UI element. A click (press and release on the button without
// dragging away) invokes onClick when the button and every canvas group
// above it are interactable. While pressed it shrinks a little and darkens.
class Button : public Component {
public:
    EventList<> onClick;
    bool interactable = true;
    float pressedScale = 0.95f;
    Color pressedTint { 200, 200, 200, 255 };
    Color disabledTint { 200, 200, 200, 128 };

    bool IsPressed() const { return pressed; }
    // interactable, and no canvas group above says otherwise.
    bool IsInteractable() const;

    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerClick(const PointerEventData& data) override;
    void OnDisable() override;

private:
    bool pressed = false;
};
