/*
 * Turns the active object tree into a flat list of UI nodes, then draws that list. CollectUi finds
 * the canvases, sorts them and lets Visit descend each one, passing the frame, alpha, input flags
 * and clip down by value, so that a branch cannot affect its siblings. DrawUi follows the list
 * order and does not walk the hierarchy, since each node already holds its accumulated state. Both
 * read the screen size, which has to stay the same between them for the clip comparison to hold.
 */
#include "platform/ui/UiPass.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFrame.h"

#include <algorithm>

namespace {

struct Inherited {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    Rect clip;
};

// A pressed button shrinks about its pivot, its children with it.
UiFrame Pressed(const UiFrame& frame, const GameObject& object, float factor)
{
    Vector2 pivot { 0.5f, 0.5f };
    if (auto* rect = object.GetComponent<RectTransform>())
        pivot = rect->pivot;
    // The pivot is the fixed point: left 100, width 200, pivot 0.5 and factor 0.9 give width 180
    // and left 110.
    float pivotX = frame.left + frame.width * pivot.x;
    float pivotY = frame.bottom + frame.height * pivot.y;
    UiFrame shrunk = frame;
    shrunk.width *= factor;
    shrunk.height *= factor;
    shrunk.left = pivotX - shrunk.width * pivot.x;
    shrunk.bottom = pivotY - shrunk.height * pivot.y;
    // localSize stays as it is: children multiply their size by this smaller scale, so they shrink
    // in step.
    shrunk.scale = frame.scale * factor;
    return shrunk;
}

void Visit(GameObject& object, UiFrame frame, Inherited inherited, std::vector<UiNode>& nodes)
{
    if (!object.ActiveSelf())
        return;
    Color tint;
    if (auto* group = object.GetComponent<CanvasGroup>(); group && group->IsEnabled()) {
        // Alphas multiply, so 0.5 inside 0.5 gives 0.25; the two flags can be turned off further
        // down but never back on.
        inherited.alpha *= group->alpha;
        inherited.interactable = inherited.interactable && group->interactable;
        inherited.blocksRaycasts = inherited.blocksRaycasts && group->blocksRaycasts;
    }
    if (auto* button = object.GetComponent<Button>(); button && button->IsEnabled()) {
        // Disabled wins over pressed, and a disabled button keeps its full size.
        if (!button->IsInteractable() || !inherited.interactable)
            tint = button->disabledTint;
        else if (button->IsPressed()) {
            tint = button->pressedTint;
            frame = Pressed(frame, object, button->pressedScale);
        }
    }
    float screenHeight = static_cast<float>(Screen::height);
    Rect rect = frame.ToScreen(screenHeight);
    nodes.push_back({ &object, rect, frame.scale, inherited.alpha, inherited.interactable, inherited.blocksRaycasts,
        inherited.clip, tint });
    // Applied after the node is stored, so a mask clips its descendants but not its own object's
    // graphics.
    if (auto* mask = object.GetComponent<RectMask>(); mask && mask->IsEnabled())
        inherited.clip = Intersect(inherited.clip, rect);
    for (const auto& child : object.Children())
        Visit(*child, ChildFrame(frame, *child), inherited, nodes);
}

void FindCanvases(GameObject& object, std::vector<Canvas*>& canvases)
{
    if (!object.ActiveSelf())
        return;
    if (auto* canvas = object.GetComponent<Canvas>(); canvas && canvas->IsEnabled()) {
        canvases.push_back(canvas);
        // The search stops here: a canvas nested inside this one is laid out by Visit as an
        // ordinary child, not collected a second time.
        return;
    }
    for (const auto& child : object.Children())
        FindCanvases(*child, canvases);
}

}

std::vector<UiNode> CollectUi(Scene& scene)
{
    std::vector<Canvas*> canvases;
    FindCanvases(scene.Root(), canvases);
    // Stable, so canvases with equal sortingOrder stay in hierarchy order.
    std::stable_sort(canvases.begin(), canvases.end(),
        [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    std::vector<UiNode> nodes;
    Inherited start;
    start.clip = { 0, 0, static_cast<float>(Screen::width), static_cast<float>(Screen::height) };
    for (Canvas* canvas : canvases)
        Visit(*canvas->gameObject, CanvasFrame(*canvas), start, nodes);
    return nodes;
}

void DrawUi(Renderer& renderer, const std::vector<UiNode>& nodes)
{
    Rect screen { 0, 0, static_cast<float>(Screen::width), static_cast<float>(Screen::height) };
    for (const UiNode& node : nodes) {
        if (node.alpha <= 0 || node.clip.width <= 0 || node.clip.height <= 0)
            continue;
        bool clipped = !(node.clip == screen);
        for (const auto& component : node.object->Components()) {
            auto* graphic = dynamic_cast<const Graphic*>(component.get());
            if (!graphic || !graphic->IsEnabled())
                continue;
            if (clipped)
                renderer.PushClip(node.clip);
            graphic->Draw(renderer, { node.rect, node.scale, node.tint, node.alpha });
            if (clipped)
                renderer.PopClip();
        }
    }
}
