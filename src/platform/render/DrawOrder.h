#pragma once

#include <vector>

class GameObject;
class Scene;
class SpriteRenderer;
class Tilemap;

// Where a world renderer sits in the back-to-front order.
struct DrawOrder {
    int layerIndex = 0;
    int order = 0;
    // Height of the sort point: higher draws behind.
    float height = 0;
    // Scene order breaks the last ties: later objects draw in front.
    long sequence = 0;

    // True when this draws behind (before) the other.
    bool Behind(const DrawOrder& other) const;
};

// One world renderer of the scene with its place in the order.
struct WorldDrawable {
    DrawOrder drawOrder;
    const SpriteRenderer* sprite = nullptr;
    const Tilemap* tilemap = nullptr;
    const GameObject* object = nullptr;
};

DrawOrder DrawOrderOf(const SpriteRenderer& sprite, long sequence);
DrawOrder DrawOrderOf(const Tilemap& tilemap, long sequence);

// Every active, enabled world renderer of the scene, back to front.
std::vector<WorldDrawable> CollectWorldDrawables(Scene& scene);
