/*
 * Lists what the pointer could see or touch in a scene, without sending any events. UI nodes are
 * walked from the front and classed as button, text or image; world colliders are then gathered
 * from the object tree, sorted by draw order and projected to screen rectangles. The UI entries
 * come before the world entries in the shared result list.
 */
#include "platform/input/PointerTargets.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/input/Raycaster.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawOrder.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiPass.h"

#include <algorithm>

namespace {

bool Overlaps(Rect a, Rect b)
{
    // Strict comparisons mean that boxes which only share an edge don't overlap: x from 0 to 10
    // and x from 10 to 20 give false.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Returns the first enabled, visible text found on the object or below it, or null when there is
// none.
const Text* FirstLabel(const GameObject& object)
{
    for (const Text* text : object.GetComponentsInChildren<Text>()) {
        if (text->IsEnabled() && text->IsVisible())
            return text;
    }
    return nullptr;
}

bool HasHandler(const GameObject& object)
{
    for (const auto& component : object.Components()) {
        if (component->IsEnabled() && component->HandlesPointer())
            return true;
    }
    return false;
}

void ListUi(Scene& scene, std::vector<PointerTarget>& targets)
{
    Rect screen { 0, 0, static_cast<float>(Screen::width), static_cast<float>(Screen::height) };
    auto nodes = CollectUi(scene);
    // Walked in reverse so that the nodes drawn last, which lie in front, are listed first.
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
        GameObject& object = *node->object;
        // Fully transparent nodes, and those wholly outside their clip or the screen, are left
        // out; a partly visible node keeps its full rectangle.
        if (node->alpha <= 0 || !Overlaps(node->rect, node->clip) || !Overlaps(node->rect, screen))
            continue;
        PointerTarget target { &object, object.name, object.Path(), "", node->rect, "", false };
        auto* button = object.GetComponent<Button>();
        auto* text = object.GetComponent<Text>();
        auto* image = object.GetComponent<Image>();
        // Button is tried first because its object often carries an image too, and each object
        // gets a single entry.
        if (button && button->IsEnabled()) {
            target.kind = "button";
            target.interactable = node->interactable && button->IsInteractable();
            if (const Text* label = FirstLabel(object))
                target.text = label->text;
        } else if (text && text->IsEnabled() && text->IsVisible()) {
            target.kind = "text";
            target.text = text->text;
            // Unlike a button, a text or image counts as interactable only if its own object has
            // an enabled pointer component; handlers on parents are not considered here.
            target.interactable = node->interactable && HasHandler(object);
        } else if (image && image->IsEnabled() && image->IsVisible()) {
            target.kind = "image";
            target.interactable = node->interactable && HasHandler(object);
        } else {
            continue;
        }
        targets.push_back(std::move(target));
    }
}

void CollectWorld(GameObject& object, const Camera& camera, long& sequence,
    std::vector<std::pair<DrawOrder, const BoxCollider2D*>>& found)
{
    // Returning here also skips the children, so a whole inactive branch is left out.
    if (!object.ActiveSelf())
        return;
    // Counts active objects parent first, even those without a collider, so the number reflects
    // the place in the tree.
    ++sequence;
    if (auto* collider = object.GetComponent<BoxCollider2D>();
        collider && collider->IsEnabled() && camera.Sees(object.layer)) {
        // Being partly in view is enough, and so is touching the edge, as Bounds2D::Overlaps is
        // inclusive.
        if (collider->WorldBounds().Overlaps(camera.VisibleWorldBounds())) {
            // The object's own sprite gives the draw order, then the first one below it; without
            // either, the object's height is used.
            const SpriteRenderer* sprite = object.GetComponent<SpriteRenderer>();
            if (!sprite)
                sprite = object.GetComponentInChildren<SpriteRenderer>();
            DrawOrder order = sprite ? DrawOrderOf(*sprite, sequence)
                                     : DrawOrder { 0, 0, object.Position().y, sequence };
            found.push_back({ order, collider });
        }
    }
    for (const auto& child : object.Children())
        CollectWorld(*child, camera, sequence, found);
}

void ListWorld(Scene& scene, std::vector<PointerTarget>& targets)
{
    Camera* camera = Camera::main();
    // The main camera belongs to the current scene, so another scene yields no world targets.
    if (!camera || &camera->scene() != &scene)
        return;
    std::vector<std::pair<DrawOrder, const BoxCollider2D*>> found;
    long sequence = 0;
    CollectWorld(scene.Root(), *camera, sequence, found);
    // The arguments to Behind are swapped to put the front-most first.
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return b.first.Behind(a.first); });
    for (const auto& [order, collider] : found) {
        GameObject& object = *collider->gameObject;
        Bounds2D bounds = collider->WorldBounds();
        // World y grows upwards and screen y downwards, so the top-left corner takes min.x with
        // max.y. This keeps the rectangle's width and height from being negative.
        Vector3 topLeft = camera->WorldToScreenPoint({ bounds.min.x, bounds.max.y, 0 });
        Vector3 bottomRight = camera->WorldToScreenPoint({ bounds.max.x, bounds.min.y, 0 });
        Rect rect { topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y };
        // The search includes parents, so a collider without a handler of its own is interactable
        // when an ancestor has one.
        bool handled = Raycaster::PointerHandlerOf(&object) != nullptr;
        targets.push_back({ &object, object.name, object.Path(), "world", rect, "", handled });
    }
}

}

std::vector<PointerTarget> ListPointerTargets(Scene& scene)
{
    std::vector<PointerTarget> targets;
    ListUi(scene, targets);
    ListWorld(scene, targets);
    return targets;
}
