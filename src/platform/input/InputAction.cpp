/*
 * Keeps two shared actions, created on first lookup by name. Press and Release store the pointer
 * position and a frame number, which the per-frame queries compare with Time::frameCount.
 */
#include "platform/input/InputAction.h"

#include "platform/Log.h"
#include "platform/Time.h"

#include <set>

namespace {

InputAction& Click()
{
    static InputAction action("GameClick");
    return action;
}

InputAction& ClickPosition()
{
    static InputAction action("GameClickPosition");
    return action;
}

}

InputAction* InputAction::Find(const std::string& name)
{
    if (name == "GameClick")
        return &Click();
    if (name == "GameClickPosition")
        return &ClickPosition();
    // Remembers unknown names, so that a lookup repeated each frame logs only once.
    static std::set<std::string> reported;
    if (reported.insert(name).second)
        Log::Write("InputAction: no action named " + name);
    return nullptr;
}

// Events arrive between frames and belong to the frame that the next Step
// runs, whose number is one more than the current one.
bool InputAction::WasPressedThisFrame() const
{
    return pressedFrame == Time::frameCount;
}

bool InputAction::WasReleasedThisFrame() const
{
    return releasedFrame == Time::frameCount;
}

void InputAction::Press(Vector2 position)
{
    value = position;
    pressed = true;
    // With frameCount at 41 the stamp is 42, so WasPressedThisFrame holds only during frame 42.
    // State is set before Invoke so that listeners read the new values.
    pressedFrame = Time::frameCount + 1;
    performed.Invoke();
}

void InputAction::Release(Vector2 position)
{
    value = position;
    pressed = false;
    releasedFrame = Time::frameCount + 1;
    canceled.Invoke();
}

void InputAction::Reset()
{
    value = {};
    pressed = false;
    pressedFrame = -1;
    releasedFrame = -1;
}
