/*
 * Finds what lies under a screen point, front to back. UI hits are tested in screen pixels; for
 * world hits the point is converted through the main camera and tested against colliders gathered
 * from the scene tree, then sorted by draw order. UI hits are put in the list first, so the first
 * hit is a world object only when no UI is hit. Finding the handler is a separate step up the
 * parents.
 */
#include "platform/input/Raycaster.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawOrder.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiPass.h"

#include <algorithm>

namespace {

// One enabled graphic that accepts rays is enough.
bool HasRaycastTarget(const GameObject& object)
{
    for (const auto& component : object.Components()) {
        auto* graphic = dynamic_cast<const Graphic*>(component.get());
        if (graphic && graphic->IsEnabled() && graphic->raycastTarget)
            return true;
    }
    return false;
}

void HitUi(Scene& scene, Vector2 screen, std::vector<RaycastResult>& hits)
{
    auto nodes = CollectUi(scene);
    // Reverse drawing order puts the front-most node first, and no later sort is made.
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
        // The point must lie in both the node and its clip, so the part of an element cut off by a
        // mask can't be hit.
        if (!node->blocksRaycasts || !node->clip.Contains(screen) || !node->rect.Contains(screen))
            continue;
        if (HasRaycastTarget(*node->object))
            hits.push_back({ node->object, true });
    }
}

struct ColliderHit {
    GameObject* object = nullptr;
    DrawOrder order;
};

// A collider sorts with the sprite of its object, else with the first sprite below it.
DrawOrder OrderOfCollider(const GameObject& object, long sequence)
{
    // Only the order comes from the sprite; the hit area is still the collider's box.
    const SpriteRenderer* sprite = object.GetComponent<SpriteRenderer>();
    if (!sprite)
        sprite = object.GetComponentInChildren<SpriteRenderer>();
    if (sprite)
        return DrawOrderOf(*sprite, sequence);
    return { SortingLayers::IndexOf("Default"), 0, object.Position().y, sequence };
}

void CollectColliders(GameObject& object, const Camera& camera, Vector2 world, long& sequence,
    std::vector<ColliderHit>& found)
{
    // An inactive object hides its whole branch from the hit test.
    if (!object.ActiveSelf())
        return;
    // Raised before the layer check, so objects the camera doesn't see still take a number and the
    // others keep their order in the tree.
    ++sequence;
    if (camera.Sees(object.layer)) {
        for (const auto& component : object.Components()) {
            auto* collider = dynamic_cast<const BoxCollider2D*>(component.get());
            if (collider && collider->IsEnabled() && collider->OverlapPoint(world)) {
                found.push_back({ &object, OrderOfCollider(object, sequence) });
                // One hit per object is enough, even if several of its colliders cover the point.
                break;
            }
        }
    }
    // Children are visited even when the camera doesn't see the parent's layer, since each object
    // has its own.
    for (const auto& child : object.Children())
        CollectColliders(*child, camera, world, sequence, found);
}

void HitWorld(Scene& scene, Vector2 screen, std::vector<RaycastResult>& hits)
{
    Camera* camera = Camera::main();
    // Points in the bars outside the camera's viewport hit nothing in the world.
    if (!camera || &camera->scene() != &scene || !camera->PixelRect().Contains(screen))
        return;
    Vector2 world = camera->ScreenToWorldPoint({ screen.x, screen.y, 0 }).XY();
    std::vector<ColliderHit> found;
    long sequence = 0;
    CollectColliders(scene.Root(), *camera, world, sequence, found);
    // Swapping the arguments to Behind sorts the front-most collider to the start.
    std::sort(found.begin(), found.end(),
        [](const ColliderHit& a, const ColliderHit& b) { return b.order.Behind(a.order); });
    for (const ColliderHit& hit : found)
        hits.push_back({ hit.object, false });
}

}

std::vector<RaycastResult> Raycaster::RaycastAll(Scene& scene, Vector2 screen)
{
    std::vector<RaycastResult> hits;
    HitUi(scene, screen, hits);
    HitWorld(scene, screen, hits);
    return hits;
}

GameObject* Raycaster::Raycast(Scene& scene, Vector2 screen)
{
    auto hits = RaycastAll(scene, screen);
    return hits.empty() ? nullptr : hits.front().gameObject;
}

GameObject* Raycaster::PointerHandlerOf(GameObject* hit)
{
    // Starts with the hit object itself, and a null hit skips the loop and gives null.
    for (GameObject* object = hit; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            if (component->IsEnabled() && component->HandlesPointer())
                return object;
        }
    }
    return nullptr;
}
