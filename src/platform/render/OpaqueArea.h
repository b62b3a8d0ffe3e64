#pragma once

#include "platform/render/PixelBox.h"

#include <cstdint>

// The largest rectangle of fully opaque pixels in an ARGB picture. Drawing
// can copy that part without blending and skip whatever lies beneath it.
PixelBox LargestOpaqueBox(const uint32_t* pixels, int width, int height, int pitchPixels);
