#pragma once

#include "platform/Math.h"

class GameObject;

// Moves a UI rectangle so that its pivot lies on the screen point of a world
// position, as the main camera sees it. Without a camera nothing moves.
void PlaceOverWorldPoint(GameObject& uiObject, Vector3 worldPosition);
