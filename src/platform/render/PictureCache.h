#pragma once

#include "platform/render/Texture.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

struct SDL_Renderer;

// Textures of sprites and picture files. SVGs are rasterised at the exact
// pixel size they are drawn at, so that drawing is a plain copy. While a size
// keeps changing (a pop, a zoom), the picture is drawn from a few fixed sizes
// of a ladder instead, each rasterised once, and its exact size is rasterised
// once that size has been asked for in SettleFrames frames running.
class PictureCache {
public:
    static constexpr int SettleFrames = 3;
    static constexpr long MaxIdleFrames = 600;

    explicit PictureCache(SDL_Renderer* renderer);
    ~PictureCache();

    // The texture of a manifest sprite for a drawn size in pixels, or nullptr
    // for an unknown key or an unreadable file (logged once per key or file).
    Texture* Sprite(const std::string& key, float pixelWidth, float pixelHeight);
    // The texture of a picture file (SVG or PNG), for tests and tools.
    Texture* File(const std::string& path, float pixelWidth, float pixelHeight);

    // Empty when the picture file (SVG or PNG) exists, parses and shows at
    // least one pixel, else what is wrong with it. Needs no renderer, so the
    // pictures can be checked before the first frame.
    static std::string ProblemWith(const std::string& path);
    // ProblemWith of each path, on this thread: SDL keeps state per thread
    // that a thread of ours would leave behind, and the data folder's record
    // of good pictures spares a later start the work.
    static std::vector<std::string> ProblemsWith(const std::vector<std::string>& paths);

    // Counts frames; textures not drawn for MaxIdleFrames frames are dropped.
    void EndFrame();
    size_t TextureCount() const;
    void Clear();

private:
    struct Sized {
        int width = 0;
        int height = 0;
        long lastUsedFrame = 0;
        std::unique_ptr<Texture> texture;
    };
    // A size asked for without a texture of its own, and in how many frames running.
    struct Ask {
        int width = 0;
        int height = 0;
        long lastFrame = 0;
        int frames = 0;
    };
    struct Picture {
        std::vector<Sized> sizes;
        std::vector<Ask> asks;
    };

    Texture* Vector(const std::string& path, int width, int height);
    bool Settled(Picture& picture, int width, int height);
    Texture* Raster(const std::string& path);
    std::unique_ptr<Texture> Upload(struct SDL_Surface* surface);

    SDL_Renderer* renderer = nullptr;
    std::unordered_map<std::string, Picture> pictures;
    std::unordered_set<std::string> failed;
    long frame = 0;
};
