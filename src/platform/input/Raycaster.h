#pragma once

#include "platform/Math.h"

#include <vector>

class GameObject;
class Scene;

struct RaycastResult {
    GameObject* gameObject = nullptr;
    // Hit a UI graphic (true) or a world collider (false).
    bool ui = false;
};

// The pointer hit test. UI first (front-most first: raycast-target graphics
// under canvases, inside their masks, not under a group that lets rays
// through), then world box colliders seen by the main camera, front-most
// first by the draw order of their sprites. Colliders on render layers
// outside the main camera's culling mask are never hit.
class Raycaster {
public:
    static std::vector<RaycastResult> RaycastAll(Scene& scene, Vector2 screen);
    // The first hit, or nullptr.
    static GameObject* Raycast(Scene& scene, Vector2 screen);
    // The first object at or above the given one that has a pointer-handling
    // component, or nullptr. Pointer events go there.
    static GameObject* PointerHandlerOf(GameObject* hit);
};
