/*
 * Plain value types and helpers for positions, grid cells, rectangles and colours; the operators
 * return new values and leave their operands unchanged.
 */
#pragma once

#include <algorithm>
#include <cmath>

struct Vector2 {
    float x = 0;
    float y = 0;

    Vector2 operator+(Vector2 other) const { return { x + other.x, y + other.y }; }
    Vector2 operator-(Vector2 other) const { return { x - other.x, y - other.y }; }
    Vector2 operator*(float factor) const { return { x * factor, y * factor }; }
    bool operator==(const Vector2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    Vector3 operator+(Vector3 other) const { return { x + other.x, y + other.y, z + other.z }; }
    Vector3 operator-(Vector3 other) const { return { x - other.x, y - other.y, z - other.z }; }
    Vector3 operator*(float factor) const { return { x * factor, y * factor, z * factor }; }
    bool operator==(const Vector3&) const = default;
    Vector2 XY() const { return { x, y }; }
};

// Grid cells: three signed integers, the house uses one layer with z = 0.
struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;

    bool operator==(const Vector3Int&) const = default;
    // Orders by x, then y, then z, so (0, 9, 0) comes before (1, 0, 0); cells can be keys of
    // ordered containers.
    auto operator<=>(const Vector3Int&) const = default;
};

// Screen or UI rectangle: x, y is the top-left corner, y grows downwards.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    bool Contains(Vector2 point) const
    {
        // The right and bottom edges are outside, so a point on the border of two adjoining
        // rectangles hits just one: with x 0 and width 10, a point at 10 belongs to the neighbour.
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    Vector2 Center() const { return { x + width / 2, y + height / 2 }; }
    bool operator==(const Rect&) const = default;
};

// The part two rectangles share; empty (zero width or height) where they do not meet.
inline Rect Intersect(Rect a, Rect b)
{
    float left = std::max(a.x, b.x);
    float top = std::max(a.y, b.y);
    float right = std::min(a.x + a.width, b.x + b.width);
    float bottom = std::min(a.y + a.height, b.y + b.height);
    // For spans 0 to 10 and 20 to 25, right - left is -10 and becomes width 0; left stays 20, so
    // an empty result still has a position.
    return { left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top) };
}

struct Color {
    unsigned char r = 255;
    unsigned char g = 255;
    unsigned char b = 255;
    unsigned char a = 255;

    bool operator==(const Color&) const = default;
};

inline float Lerp(float from, float to, float t)
{
    // t is not clamped: from 10 to 20, t = 1.5 gives 25.
    return from + (to - from) * t;
}
