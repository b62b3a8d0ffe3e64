#pragma once

#include "platform/Math.h"

#include <string>
#include <vector>

class GameObject;
class Scene;

// One thing on screen a player can see or touch.
struct PointerTarget {
    GameObject* object = nullptr;
    std::string name;
    std::string path;
    // "button", "text", "image" or "world".
    std::string kind;
    // Screen pixels: x, y of the top-left corner, width, height.
    Rect rect;
    // The visible text: a text's own, or a button's first label.
    std::string text;
    bool interactable = false;
};

// Every active visible or touchable UI element (front-most first), then every
// world collider the main camera sees (front-most first).
std::vector<PointerTarget> ListPointerTargets(Scene& scene);
