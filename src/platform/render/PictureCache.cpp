#include "platform/render/PictureCache.h"

#include "platform/Log.h"
#include "platform/render/SpriteManifest.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace {

bool EndsWith(const std::string& text, const std::string& suffix)
{
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

SDL_Surface* ReadPicture(const std::string& path, int size)
{
    if (!EndsWith(path, ".svg"))
        return IMG_Load(path.c_str());
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file)
        return nullptr;
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(file, size, size);
    SDL_RWclose(file);
    return surface;
}

bool IsOpaque(SDL_Surface* surface)
{
    SDL_LockSurface(surface);
    bool opaque = true;
    for (int y = 0; y < surface->h && opaque; ++y) {
        auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            if ((row[x] >> 24) != 0xFF) {
                opaque = false;
                break;
            }
        }
    }
    SDL_UnlockSurface(surface);
    return opaque;
}

}

PictureCache::PictureCache(SDL_Renderer* renderer)
    : renderer(renderer)
{
}

PictureCache::~PictureCache() = default;

void PictureCache::Clear()
{
    textures.clear();
    failed.clear();
}

int PictureCache::Bucket(float pixels)
{
    int needed = static_cast<int>(std::ceil(std::max(pixels, 1.0f)));
    int step = needed > 1024 ? 128 : 32;
    return std::min(4096, (needed + step - 1) / step * step);
}

Texture* PictureCache::Sprite(const std::string& key, float pixelWidth, float pixelHeight)
{
    const SpriteEntry* entry = SpriteManifest::Find(key);
    if (!entry) {
        if (failed.insert("key:" + key).second)
            Log::Write("PictureCache: no sprite named " + key);
        return nullptr;
    }
    return File(entry->file, pixelWidth, pixelHeight);
}

Texture* PictureCache::File(const std::string& path, float pixelWidth, float pixelHeight)
{
    bool vector = EndsWith(path, ".svg");
    int size = vector ? Bucket(std::max(pixelWidth, pixelHeight)) : 0;
    std::string cacheKey = vector ? path + "@" + std::to_string(size) : path;
    auto found = textures.find(cacheKey);
    if (found != textures.end())
        return found->second.get();
    if (failed.contains(cacheKey))
        return nullptr;
    return Load(path, size, size, cacheKey);
}

Texture* PictureCache::Load(const std::string& path, int width, int, const std::string& cacheKey)
{
    SDL_Surface* read = ReadPicture(path, width);
    if (!read) {
        failed.insert(cacheKey);
        Log::Write("PictureCache: cannot read " + path + ": " + IMG_GetError());
        return nullptr;
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(read);
    if (!converted) {
        failed.insert(cacheKey);
        Log::Write("PictureCache: cannot convert " + path);
        return nullptr;
    }
    bool opaque = IsOpaque(converted);
    SDL_Texture* handle = SDL_CreateTextureFromSurface(renderer, converted);
    int textureWidth = converted->w;
    int textureHeight = converted->h;
    SDL_FreeSurface(converted);
    if (!handle) {
        failed.insert(cacheKey);
        Log::Write("PictureCache: cannot make a texture of " + path + ": " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(handle, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    auto texture = std::make_unique<Texture>(handle, textureWidth, textureHeight, opaque);
    Texture* raw = texture.get();
    textures[cacheKey] = std::move(texture);
    return raw;
}
