/*
 * Turns mouse and finger events into one press, move and release sequence in screen pixels. A
 * press fixes the object hit and its handler until release; moves past the threshold choose a drag
 * target once, and a release ends either in the end of a drag or in a click. The input actions are
 * updated before any hook is sent, even when no scene is current. Hooks may change the scene, so
 * stored objects are checked for life before use.
 */
#include "platform/input/PointerInput.h"

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/input/InputAction.h"
#include "platform/input/Raycaster.h"
#include "platform/render/Screen.h"
#include "platform/ui/ScrollRect.h"

#include <SDL.h>

#include <vector>

namespace {

using Hook = void (Component::*)(const PointerEventData&);

// Calls one hook on the enabled pointer components of the target, and does nothing for a null,
// dead or inactive target.
void Send(Scene& scene, GameObject* target, Hook hook, const PointerEventData& data)
{
    if (!target || !scene.IsAlive(target) || !target->ActiveInHierarchy())
        return;
    // The receivers are gathered first because a hook may add or remove components, which would
    // upset a loop over the live list.
    std::vector<Component*> receivers;
    for (const auto& component : target->Components()) {
        if (component->IsEnabled() && component->HandlesPointer())
            receivers.push_back(component.get());
    }
    for (Component* receiver : receivers) {
        // An earlier receiver may have destroyed or deactivated the target, so this is checked
        // before each call.
        if (!scene.IsAlive(target) || !target->ActiveInHierarchy())
            return;
        (receiver->*hook)(data);
    }
}

// A drag inside a scroll area moves the area, even when it began on a button in it.
GameObject* DragTargetOf(GameObject* hit, GameObject* handler)
{
    // The walk starts at the object hit, not at its handler, and the nearest enabled scroll area
    // wins.
    for (GameObject* object = hit; object; object = object->Parent()) {
        if (auto* scroll = object->GetComponent<ScrollRect>(); scroll && scroll->IsEnabled())
            return object;
    }
    return handler;
}

Vector2 WindowToPixels(unsigned windowId, int x, int y)
{
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    int width = 0;
    int height = 0;
    if (window)
        SDL_GetWindowSize(window, &width, &height);
    // Without a usable window size the coordinates pass through unscaled, which also avoids a
    // division by zero. Otherwise, x = 100 in a window 800 wide with Screen::width 1600 becomes
    // 200.
    if (width <= 0 || height <= 0)
        return { static_cast<float>(x), static_cast<float>(y) };
    return { x * static_cast<float>(Screen::width) / width, y * static_cast<float>(Screen::height) / height };
}

}

PointerInput& PointerInput::Instance()
{
    static PointerInput instance;
    return instance;
}

Scene* PointerInput::CurrentScene() const
{
    return Scene::Current();
}

void PointerInput::Reset()
{
    pressed = false;
    dragging = false;
    position = {};
    pressPosition = {};
    pressHit = nullptr;
    pressHandler = nullptr;
    dragHandler = nullptr;
    touchFinger = -1;
    InputAction::Find("GameClick")->Reset();
    InputAction::Find("GameClickPosition")->Reset();
}

PointerEventData PointerInput::EventData(Vector2 delta) const
{
    return { position, pressPosition, delta, 0, dragging };
}

void PointerInput::PointerDown(Vector2 screen)
{
    // A second press without a release first ends the old one at its last position, so that each
    // OnPointerDown handler still gets its OnPointerUp.
    if (pressed)
        PointerUp(position);
    pressed = true;
    dragging = false;
    position = screen;
    pressPosition = screen;
    InputAction::Find("GameClickPosition")->Move(screen);
    InputAction::Find("GameClick")->Press(screen);
    Scene* scene = CurrentScene();
    if (!scene)
        return;
    pressHit = Raycaster::Raycast(*scene, screen);
    pressHandler = Raycaster::PointerHandlerOf(pressHit);
    dragHandler = nullptr;
    Send(*scene, pressHandler, &Component::OnPointerDown, EventData({}));
}

void PointerInput::PointerMove(Vector2 screen)
{
    // Must be taken before position is overwritten, or the delta would always be zero.
    Vector2 delta = screen - position;
    position = screen;
    InputAction::Find("GameClickPosition")->Move(screen);
    Scene* scene = CurrentScene();
    if (!pressed || !scene)
        return;
    // Distance is measured from the press, not from the last move, so many small steps add up.
    // Exactly the threshold counts: at 16, a press at (0, 0) moved to (16, 0) starts a drag.
    if (!dragging && (screen - pressPosition).Length() >= dragThreshold) {
        dragging = true;
        // If the pressed object has died, dragHandler stays null and the drag reaches nobody, yet
        // it still rules out a click.
        if (pressHit && scene->IsAlive(pressHit))
            dragHandler = DragTargetOf(pressHit, pressHandler);
        Send(*scene, dragHandler, &Component::OnBeginDrag, EventData(delta));
    }
    // The move that begins a drag sends OnBeginDrag and then OnDrag with the same delta.
    if (dragging)
        Send(*scene, dragHandler, &Component::OnDrag, EventData(delta));
}

void PointerInput::PointerUp(Vector2 screen)
{
    if (!pressed)
        return;
    // Runs while pressed is still true, so a release far from the last position can begin a drag,
    // and receives its last OnDrag, before the end is sent.
    if (!(screen == position))
        PointerMove(screen);
    pressed = false;
    InputAction::Find("GameClickPosition")->Move(screen);
    InputAction::Find("GameClick")->Release(screen);
    Scene* scene = CurrentScene();
    if (scene) {
        // Built before dragging is cleared, so receivers can tell from the data whether the press
        // became a drag.
        PointerEventData data = EventData({});
        Send(*scene, pressHandler, &Component::OnPointerUp, data);
        if (dragging) {
            Send(*scene, dragHandler, &Component::OnEndDrag, data);
        } else if (pressHandler && scene->IsAlive(pressHandler)) {
            GameObject* releasedOn = Raycaster::PointerHandlerOf(Raycaster::Raycast(*scene, screen));
            // A click needs press and release to resolve to the same handler; the objects hit may
            // differ, such as two children of one button.
            if (releasedOn == pressHandler)
                Send(*scene, pressHandler, &Component::OnPointerClick, data);
        }
    }
    dragging = false;
    pressHit = nullptr;
    pressHandler = nullptr;
    dragHandler = nullptr;
}

bool PointerInput::HandleEvent(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        // SDL can also report touches as mouse events; skipping those keeps one touch from being
        // handled twice.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
            return false;
        PointerDown(WindowToPixels(event.button.windowID, event.button.x, event.button.y));
        return true;
    case SDL_MOUSEBUTTONUP:
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
            return false;
        PointerUp(WindowToPixels(event.button.windowID, event.button.x, event.button.y));
        return true;
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID)
            return false;
        PointerMove(WindowToPixels(event.motion.windowID, event.motion.x, event.motion.y));
        return true;
    case SDL_FINGERDOWN:
        // Only the first finger down is the pointer; others are ignored until it lifts.
        if (touchFinger >= 0)
            return true;
        touchFinger = static_cast<long>(event.tfinger.fingerId);
        // SDL gives finger positions as fractions of the window, so 0.5 on a screen 1280 wide
        // becomes 640.
        PointerDown({ event.tfinger.x * Screen::width, event.tfinger.y * Screen::height });
        return true;
    case SDL_FINGERMOTION:
        if (static_cast<long>(event.tfinger.fingerId) == touchFinger)
            PointerMove({ event.tfinger.x * Screen::width, event.tfinger.y * Screen::height });
        return true;
    case SDL_FINGERUP:
        if (static_cast<long>(event.tfinger.fingerId) != touchFinger)
            return true;
        touchFinger = -1;
        PointerUp({ event.tfinger.x * Screen::width, event.tfinger.y * Screen::height });
        return true;
    default:
        return false;
    }
}
