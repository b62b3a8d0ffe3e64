#pragma once

// The size of the output in pixels. The renderer keeps it current (a window
// may be resized at any time); tests without a renderer set it themselves.
class Screen {
public:
    // The landscape phone screen the UI is laid out for: the canvas scales
    // from it, and headless output has its size so screenshots show the UI
    // pixel for pixel.
    static constexpr int referenceWidth = 2337;
    static constexpr int referenceHeight = 1080;

    static int width;
    static int height;

    static void Set(int newWidth, int newHeight);
    static float Aspect() { return height > 0 ? static_cast<float>(width) / height : 1.0f; }
};
