#pragma once

// The size of the output in pixels. The renderer keeps it current (a window
// may be resized at any time); tests without a renderer set it themselves.
class Screen {
public:
    static int width;
    static int height;

    static void Set(int newWidth, int newHeight);
    static float Aspect() { return height > 0 ? static_cast<float>(width) / height : 1.0f; }
};
