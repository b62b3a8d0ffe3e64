#pragma once

#include "platform/render/Texture.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

struct SDL_Renderer;

// Textures of sprites and picture files, rasterised once per size bucket.
// SVGs are rasterised at the pixel size the screen needs, rounded up to a
// bucket so that a slow zoom does not rasterise again every frame.
class PictureCache {
public:
    explicit PictureCache(SDL_Renderer* renderer);
    ~PictureCache();

    // The texture of a manifest sprite for a drawn size in pixels, or nullptr
    // for an unknown key or an unreadable file (logged once per key).
    Texture* Sprite(const std::string& key, float pixelWidth, float pixelHeight);
    // The texture of a picture file (SVG or PNG), for tests and tools.
    Texture* File(const std::string& path, float pixelWidth, float pixelHeight);

    // The bucket a drawn size rounds up to.
    static int Bucket(float pixels);
    size_t TextureCount() const { return textures.size(); }
    void Clear();

private:
    Texture* Load(const std::string& path, int width, int height, const std::string& cacheKey);

    SDL_Renderer* renderer = nullptr;
    std::unordered_map<std::string, std::unique_ptr<Texture>> textures;
    std::unordered_set<std::string> failed;
};
