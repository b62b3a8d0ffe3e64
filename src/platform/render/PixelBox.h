/*
 * Integer rectangle arithmetic in which the right and bottom edges lie just outside the box.
 */
#pragma once

#include <algorithm>

// A rectangle of whole pixels (y grows downwards).
struct PixelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    int Right() const { return x + width; }
    int Bottom() const { return y + height; }
    // Widening before the multiplication avoids int overflow where long is wider, and two negative
    // sides give 0, not a positive product.
    long Area() const { return IsEmpty() ? 0 : static_cast<long>(width) * height; }
    bool Contains(const PixelBox& other) const
    {
        return other.x >= x && other.y >= y && other.Right() <= Right() && other.Bottom() <= Bottom();
    }
    PixelBox Intersect(const PixelBox& other) const
    {
        int left = std::max(x, other.x);
        int top = std::max(y, other.y);
        int right = std::min(Right(), other.Right());
        int bottom = std::min(Bottom(), other.Bottom());
        // Boxes that lie apart give size 0: spans 0..4 and 10..12 have left 10 and right 4.
        return { left, top, std::max(0, right - left), std::max(0, bottom - top) };
    }
    PixelBox Offset(int dx, int dy) const { return { x + dx, y + dy, width, height }; }
    bool operator==(const PixelBox&) const = default;
};
