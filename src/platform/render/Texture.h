#pragma once

#include "platform/render/PixelBox.h"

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
    // Unique for the life of the process: a new picture never passes for an
    // old one that lay at the same address.
    unsigned long Id() const { return id; }
    int Width() const { return width; }
    int Height() const { return height; }
    // Every pixel is fully opaque, so it can be drawn without blending.
    bool IsOpaque() const { return opaque; }
    // The largest box of fully opaque pixels (the whole picture when it is
    // opaque), in texture pixels; empty when unknown.
    PixelBox OpaqueBox() const { return opaque ? PixelBox { 0, 0, width, height } : opaqueBox; }
    void SetOpaqueBox(PixelBox box) { opaqueBox = box; }

private:
    SDL_Texture* handle = nullptr;
    unsigned long id = 0;
    int width = 0;
    int height = 0;
    bool opaque = false;
    PixelBox opaqueBox;
};
