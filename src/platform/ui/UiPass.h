#pragma once

#include "platform/Math.h"

#include <vector>

class GameObject;
class Renderer;
class Scene;

// One active UI object as the canvases lay it out this frame.
struct UiNode {
    GameObject* object = nullptr;
    // Screen pixels, y down; includes the press feedback of buttons.
    Rect rect;
    // Screen pixels per unit of the object's rectangle.
    Vector2 scale { 1, 1 };
    // The product of the canvas groups above and on the object.
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    // The clip of RectMasks above (the whole screen when none).
    Rect clip;
    // The tint of a pressed or disabled button on the object, for its graphics.
    Color tint;
};

// Every active object under the scene's canvases, back to front: canvases
// by sorting order, then children in sibling order (later siblings in front).
std::vector<UiNode> CollectUi(Scene& scene);

// Draws the collected UI after the world.
void DrawUi(Renderer& renderer, const std::vector<UiNode>& nodes);
