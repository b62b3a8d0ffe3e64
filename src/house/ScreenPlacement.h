#pragma once

#include "platform/Math.h"

class GameObject;

// Moves a UI rectangle so that its pivot lies on the screen point of a world
// position, as the main camera sees it. Without a camera nothing moves.
void PlaceOverWorldPoint(GameObject& uiObject, Vector3 worldPosition);

// Margins kept free along the edges of the area a popup may use, in UI
// units: the hud's counters along the top, the menu buttons at the bottom.
struct ScreenInsets {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

// The centre for a box of the given size beside a point: to its right with
// the gap between them, or to its left when the right side has no room; then
// moved as little as needed to lie wholly inside the area less the insets.
// Points and the result count from the area's centre, y up.
Vector2 BesideAndInside(Vector2 point, Vector2 boxSize, Vector2 areaSize, float gap, ScreenInsets insets);

// Places a centred UI rectangle beside the screen point of a world position
// (see BesideAndInside), inside its parent's rectangle.
void PlaceBesideWorldPoint(GameObject& uiObject, Vector3 worldPosition, float gap, ScreenInsets insets);
