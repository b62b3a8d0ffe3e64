#pragma once

#include <memory>

struct SDL_Texture;

// A picture on the renderer. Owns its SDL texture.
class Texture {
public:
    Texture(SDL_Texture* handle, int width, int height, bool opaque = false);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    SDL_Texture* Handle() const { return handle; }
    int Width() const { return width; }
    int Height() const { return height; }
    // Every pixel is fully opaque, so it can be drawn without blending.
    bool IsOpaque() const { return opaque; }

private:
    SDL_Texture* handle = nullptr;
    int width = 0;
    int height = 0;
    bool opaque = false;
};
