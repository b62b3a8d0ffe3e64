#include "platform/render/OpaqueArea.h"

#include <vector>

// Row by row, the run of opaque pixels above each column is a histogram;
// its largest rectangle, found with a stack of rising bars, over all rows
// is the answer. Linear in the pixel count.
PixelBox LargestOpaqueBox(const uint32_t* pixels, int width, int height, int pitchPixels)
{
    PixelBox best;
    if (width <= 0 || height <= 0)
        return best;
    std::vector<int> runs(width + 1, 0);
    std::vector<int> stack;
    stack.reserve(width + 1);
    for (int y = 0; y < height; ++y) {
        const uint32_t* row = pixels + static_cast<long>(y) * pitchPixels;
        for (int x = 0; x < width; ++x)
            runs[x] = (row[x] >> 24) == 0xFF ? runs[x] + 1 : 0;
        stack.clear();
        for (int x = 0; x <= width; ++x) {
            while (!stack.empty() && runs[stack.back()] >= runs[x]) {
                int barHeight = runs[stack.back()];
                stack.pop_back();
                int left = stack.empty() ? 0 : stack.back() + 1;
                PixelBox box { left, y - barHeight + 1, x - left, barHeight };
                if (box.Area() > best.Area())
                    best = box;
            }
            stack.push_back(x);
        }
    }
    return best;
}
