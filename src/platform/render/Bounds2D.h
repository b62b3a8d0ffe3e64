/*
 * Holds a world box as two corners and offers the tests and merging that colliders and cameras
 * use. Edges belong to the box throughout, and min is expected not to exceed max.
 */
#pragma once

#include "platform/Math.h"

#include <algorithm>

// An axis-aligned box in world units (y grows upwards).
struct Bounds2D {
    Vector2 min;
    Vector2 max;

    static Bounds2D FromCentre(Vector2 centre, Vector2 size)
    {
        // Centre (2, 1) with size (4, 2) gives min (0, 0) and max (4, 2).
        return { { centre.x - size.x / 2, centre.y - size.y / 2 }, { centre.x + size.x / 2, centre.y + size.y / 2 } };
    }
    Vector2 Centre() const { return { (min.x + max.x) / 2, (min.y + max.y) / 2 }; }
    Vector2 Size() const { return { max.x - min.x, max.y - min.y }; }
    bool Contains(Vector2 point) const
    {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool Overlaps(const Bounds2D& other) const
    {
        return min.x <= other.max.x && max.x >= other.min.x && min.y <= other.max.y && max.y >= other.min.y;
    }
    void Encapsulate(const Bounds2D& other)
    {
        // Grows this box just enough to hold both.
        min = { std::min(min.x, other.min.x), std::min(min.y, other.min.y) };
        max = { std::max(max.x, other.max.x), std::max(max.y, other.max.y) };
    }
};
