#pragma once

#include "platform/render/DrawOrder.h"

#include <vector>

class Camera;
class Renderer;

// Draws the world renderers a camera sees (by culling mask and bounds) into its viewport.
void DrawWorld(Renderer& renderer, const Camera& camera, const std::vector<WorldDrawable>& drawables);
