#pragma once

#include "platform/Component.h"

// Clips the drawing and the hit test of its object's descendants to its rectangle.
class RectMask : public Component { };
