#pragma once

#include "platform/EventList.h"
#include "platform/Math.h"

#include <string>

// A named input action fed by the pointer: "GameClick" is the press (button
// value), "GameClickPosition" the pointer's screen position (pixels, y down).
class InputAction {
public:
    explicit InputAction(std::string name)
        : name(std::move(name))
    {
    }

    // The action of that name, or nullptr (with one log line) for an unknown name.
    static InputAction* Find(const std::string& name);

    const std::string name;
    // Raised when the press begins ("performed") and when it ends ("canceled").
    EventList<> performed;
    EventList<> canceled;

    bool IsPressed() const { return pressed; }
    // True during the frame the press began or ended (the frame the next Step runs).
    bool WasPressedThisFrame() const;
    bool WasReleasedThisFrame() const;
    Vector2 ReadValue() const { return value; }

    // Fed by PointerInput.
    void Press(Vector2 position);
    void Release(Vector2 position);
    void Move(Vector2 position) { value = position; }
    void Reset();

private:
    Vector2 value;
    bool pressed = false;
    long pressedFrame = -1;
    long releasedFrame = -1;
};
