#pragma once

#include "platform/Math.h"
#include "platform/PointerEventData.h"

union SDL_Event;
class GameObject;
class Scene;

// Mouse and touch become one pointer. Raw presses, moves and releases (from
// SDL events or from the automation driver) become pointer-hook calls on the
// front-most handler and feed the "GameClick" and "GameClickPosition" actions.
// Feed events between frames: they belong to the frame the next Step runs.
class PointerInput {
public:
    static PointerInput& Instance();

    // Moves farther than this from the press begin a drag (and cancel the click).
    float dragThreshold = 16;

    void PointerDown(Vector2 screen);
    void PointerMove(Vector2 screen);
    void PointerUp(Vector2 screen);
    // Mouse buttons, mouse motion and finger events; true when the event was a pointer event.
    bool HandleEvent(const SDL_Event& event);

    bool IsPressed() const { return pressed; }
    Vector2 Position() const { return position; }
    // Drops the pointer state and the action states (tests, scene changes).
    void Reset();

private:
    PointerInput() = default;
    Scene* CurrentScene() const;
    PointerEventData EventData(Vector2 delta) const;

    bool pressed = false;
    bool dragging = false;
    Vector2 position;
    Vector2 pressPosition;
    GameObject* pressHit = nullptr;
    GameObject* pressHandler = nullptr;
    GameObject* dragHandler = nullptr;
    long touchFinger = -1;
};
