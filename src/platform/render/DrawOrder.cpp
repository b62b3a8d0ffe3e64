/*
 * Gathers the sprites and tilemaps of a scene and sorts them back to front. Collect walks the
 * object tree, giving each drawable the next sequence number and a key built by DrawOrderOf;
 * Behind then compares the keys. The keys hold positions as they were during the walk, so a later
 * move needs a new collection.
 */
#include "platform/render/DrawOrder.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Tilemap.h"

#include <algorithm>

bool DrawOrder::Behind(const DrawOrder& other) const
{
    if (layerIndex != other.layerIndex)
        return layerIndex < other.layerIndex;
    if (order != other.order)
        return order < other.order;
    // The comparison is reversed: at equal layer and order, an object at height 5 draws before one
    // at height 2, which then covers it.
    if (height != other.height)
        return height > other.height;
    return sequence < other.sequence;
}

DrawOrder DrawOrderOf(const SpriteRenderer& sprite, long sequence)
{
    return { SortingLayers::IndexOf(sprite.sortingLayerName), sprite.sortingOrder, sprite.gameObject->Position().y,
        sequence };
}

DrawOrder DrawOrderOf(const Tilemap& tilemap, long sequence)
{
    return { SortingLayers::IndexOf(tilemap.sortingLayerName), tilemap.sortingOrder, tilemap.gameObject->Position().y,
        sequence };
}

namespace {

void Collect(const GameObject& object, long& sequence, std::vector<WorldDrawable>& found)
{
    // Returning here leaves out the whole subtree, so children of an inactive object are not
    // visited.
    if (!object.ActiveSelf())
        return;
    for (const auto& component : object.Components()) {
        if (!component->IsEnabled())
            continue;
        if (auto* sprite = dynamic_cast<const SpriteRenderer*>(component.get())) {
            if (!sprite->sprite.empty())
                found.push_back({ DrawOrderOf(*sprite, sequence++), sprite, nullptr, &object });
        } else if (auto* tilemap = dynamic_cast<const Tilemap*>(component.get())) {
            found.push_back({ DrawOrderOf(*tilemap, sequence++), nullptr, tilemap, &object });
        }
    }
    // An object's own components are numbered before its children, so on a full tie children draw
    // in front.
    for (const auto& child : object.Children())
        Collect(*child, sequence, found);
}

}

std::vector<WorldDrawable> CollectWorldDrawables(Scene& scene)
{
    std::vector<WorldDrawable> found;
    long sequence = 0;
    Collect(scene.Root(), sequence, found);
    // std::sort does not keep equal elements in order, but the unique sequence numbers leave no
    // ties.
    std::sort(found.begin(), found.end(),
        [](const WorldDrawable& a, const WorldDrawable& b) { return a.drawOrder.Behind(b.drawOrder); });
    return found;
}
