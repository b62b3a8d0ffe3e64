/*
 * Turns picture files into textures and keeps them by path and pixel size. A sprite key is first
 * resolved to a file; SVG files may then hold several sizes per picture, while other files are
 * loaded once at their own size. A path that fails to load goes into a set that stops further
 * attempts until Clear. The counter advanced by EndFrame dates each use, and those dates decide
 * both which idle textures are dropped and when a changing size has settled. The file check shares
 * the SVG rasteriser but touches no cache.
 */
#include "platform/render/PictureCache.h"

#include "platform/Log.h"
#include "platform/render/OpaqueArea.h"
#include "platform/render/SpriteManifest.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

constexpr int MaxSide = 4096;

bool EndsWith(const std::string& text, const std::string& suffix)
{
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Zero and negative sizes come out as 1, which keeps the logarithm and the division in LadderSize
// defined.
int Side(float pixels)
{
    return std::clamp(static_cast<int>(std::lround(pixels)), 1, MaxSide);
}

// The ladder's sizes grow by an eighth of an octave (about 9 %): the width
// rounded up to the next of them, the height in proportion.
std::pair<int, int> LadderSize(int width, int height)
{
    constexpr double StepsPerDoubling = 8;
    // Width 100 gives 53.15 steps, rounded up to 54, so the ladder width is 2^(54/8), about 108,
    // and a height of 50 becomes 54. The small subtraction keeps an exact power of two such as 64
    // on its own step should the logarithm come out a hair high.
    const double step = std::ceil(std::log2(static_cast<double>(width)) * StepsPerDoubling - 1e-9);
    const int ladderWidth = std::clamp(static_cast<int>(std::lround(std::exp2(step / StepsPerDoubling))), 1, MaxSide);
    const int ladderHeight = std::clamp(
        static_cast<int>(std::lround(static_cast<double>(height) * ladderWidth / width)), 1, MaxSide);
    return { ladderWidth, ladderHeight };
}

PixelBox OpaqueBoxOf(SDL_Surface* surface)
{
    SDL_LockSurface(surface);
    // The pitch is in bytes and the search wants pixels, so the surface must have 32-bit pixels
    // with alpha in the top byte, as ARGB8888 has.
    PixelBox box = LargestOpaqueBox(static_cast<const uint32_t*>(surface->pixels), surface->w, surface->h,
        surface->pitch / 4);
    SDL_UnlockSurface(surface);
    return box;
}

// The SVG rasteriser keeps the picture's own aspect; a smooth stretch makes
// the texture exactly the drawn size.
SDL_Surface* RasteriseSvg(const std::string& path, int width, int height)
{
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file)
        return nullptr;
    SDL_Surface* read = IMG_LoadSizedSVG_RW(file, width, height);
    // The loader leaves the stream open, so it is closed here whether or not the picture was read.
    SDL_RWclose(file);
    if (!read)
        return nullptr;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(read);
    if (!converted || (converted->w == width && converted->h == height))
        return converted;
    // The linear stretch works only between 32-bit surfaces of one format, which is why the
    // conversion comes before it.
    SDL_Surface* exact = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (exact && SDL_SoftStretchLinear(converted, nullptr, exact, nullptr) != 0) {
        SDL_FreeSurface(exact);
        exact = nullptr;
    }
    SDL_FreeSurface(converted);
    return exact;
}

bool ShowsAnything(SDL_Surface* surface)
{
    SDL_LockSurface(surface);
    bool shows = false;
    for (int y = 0; y < surface->h && !shows; ++y) {
        // Rows are stepped by the pitch in bytes, since a surface may pad its rows beyond the
        // visible width.
        const auto* row = reinterpret_cast<const uint32_t*>(
            static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
        shows = std::any_of(row, row + surface->w, [](uint32_t pixel) { return (pixel >> 24) != 0; });
    }
    SDL_UnlockSurface(surface);
    return shows;
}

bool LooksLikeSvg(const std::string& path)
{
    // A file that cannot be opened leaves the text empty and so counts as no SVG.
    std::ifstream file(path, std::ios::binary);
    std::string text { std::istreambuf_iterator<char>(file), {} };
    return text.find("<svg") != std::string::npos;
}

// Small enough to cost little beyond parsing, large enough that a thin
// drawing still covers a pixel.
constexpr int CheckSide = 24;

}

std::string PictureCache::ProblemWith(const std::string& path)
{
    // With an error code passed in, a failing file query returns false instead of throwing, and is
    // reported as a missing file.
    std::error_code failure;
    if (!std::filesystem::is_regular_file(path, failure))
        return "the file " + path + " is missing";
    // An error left by earlier SDL work would otherwise show up in this picture's message.
    SDL_ClearError();
    SDL_Surface* surface = nullptr;
    if (EndsWith(path, ".svg")) {
        // The SVG loader leaks when it is handed something that is no SVG at all.
        if (!LooksLikeSvg(path))
            return "the picture " + path + " cannot be read: it holds no <svg> element";
        // The square size may distort the picture, which does not matter because only its alpha is
        // looked at.
        surface = RasteriseSvg(path, CheckSide, CheckSide);
    } else if (SDL_Surface* read = IMG_Load(path.c_str())) {
        surface = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(read);
    }
    if (!surface)
        return "the picture " + path + " cannot be read: " + IMG_GetError();
    const bool shows = ShowsAnything(surface);
    SDL_FreeSurface(surface);
    return shows ? "" : "the picture " + path + " is empty: every pixel is transparent";
}

std::vector<std::string> PictureCache::ProblemsWith(const std::vector<std::string>& paths)
{
    std::vector<std::string> problems;
    problems.reserve(paths.size());
    for (const std::string& path : paths)
        problems.push_back(ProblemWith(path));
    return problems;
}

PictureCache::PictureCache(SDL_Renderer* renderer)
    : renderer(renderer)
{
}

PictureCache::~PictureCache() = default;

void PictureCache::Clear()
{
    // Texture pointers handed out earlier die here. Forgetting the failures lets each file be
    // tried, and logged, again.
    pictures.clear();
    failed.clear();
}

size_t PictureCache::TextureCount() const
{
    size_t count = 0;
    for (const auto& [path, picture] : pictures)
        count += picture.sizes.size();
    return count;
}

void PictureCache::EndFrame()
{
    ++frame;
    // Sweeping only each 60th frame lets a texture outlive the limit a little: last used in frame
    // 10, it survives the sweep of frame 600 (590 idle) and goes in frame 660. Callers should ask
    // for a texture anew each frame rather than keep the pointer.
    if (frame % 60 != 0)
        return;
    for (auto& [path, picture] : pictures)
        std::erase_if(picture.sizes, [&](const Sized& sized) { return frame - sized.lastUsedFrame > MaxIdleFrames; });
}

Texture* PictureCache::Sprite(const std::string& key, float pixelWidth, float pixelHeight)
{
    const SpriteEntry* entry = SpriteManifest::Find(key);
    if (!entry) {
        // The prefix keeps unknown keys apart from failed paths in the same set, and the insert
        // succeeds only the first time, which gives one log line per key.
        if (failed.insert("key:" + key).second)
            Log::Write("PictureCache: no sprite named " + key);
        return nullptr;
    }
    return File(entry->file, pixelWidth, pixelHeight);
}

Texture* PictureCache::File(const std::string& path, float pixelWidth, float pixelHeight)
{
    if (failed.contains(path))
        return nullptr;
    if (!EndsWith(path, ".svg"))
        return Raster(path);
    return Vector(path, Side(pixelWidth), Side(pixelHeight));
}

Texture* PictureCache::Vector(const std::string& path, int width, int height)
{
    // The first ask creates an entry without sizes. The ladder is skipped while there are none, so
    // a picture's first size is rasterised exactly.
    Picture& picture = pictures[path];
    for (Sized& sized : picture.sizes) {
        if (sized.width == width && sized.height == height) {
            sized.lastUsedFrame = frame;
            return sized.texture.get();
        }
    }
    // A size that keeps changing (a pop, a zoom) is drawn from the few fixed
    // sizes of a ladder, stretched a little, so that each is rasterised once
    // however often the animation plays; a size asked for in a few frames
    // running has settled and is rasterised exactly.
    if (!picture.sizes.empty() && !Settled(picture, width, height)) {
        // The texture may differ from the size asked for, so callers must draw it to their own
        // rectangle. For example, 100 by 50 and 104 by 52 both get 108 by 54.
        auto [ladderWidth, ladderHeight] = LadderSize(width, height);
        for (Sized& sized : picture.sizes) {
            if (sized.width == ladderWidth && sized.height == ladderHeight) {
                sized.lastUsedFrame = frame;
                return sized.texture.get();
            }
        }
        width = ladderWidth;
        height = ladderHeight;
    }
    SDL_Surface* surface = RasteriseSvg(path, width, height);
    auto texture = surface ? Upload(surface) : nullptr;
    if (!texture) {
        // One failure at one size, in reading or uploading, bars the path at all sizes.
        failed.insert(path);
        Log::Write("PictureCache: cannot read " + path + ": " + IMG_GetError());
        return nullptr;
    }
    // The vector may move its entries as it grows, but each texture sits behind its own pointer,
    // so those returned earlier stay valid.
    picture.sizes.push_back({ width, height, frame, std::move(texture) });
    return picture.sizes.back().texture.get();
}

// Counts the frames running in which this size was asked for without a
// texture of its own; the asks of frames gone by are forgotten.
bool PictureCache::Settled(Picture& picture, int width, int height)
{
    // Asked for in frames 10, 11 and 12, a size counts 1, 2, 3 and settles in frame 12. If frame
    // 11 is left out, the ask is erased in frame 12 and counting starts again at 1.
    std::erase_if(picture.asks, [&](const Ask& ask) { return ask.lastFrame < frame - 1; });
    for (Ask& ask : picture.asks) {
        if (ask.width != width || ask.height != height)
            continue;
        // Further asks within the same frame leave the count alone, so a picture drawn many times
        // at once settles no sooner.
        if (ask.lastFrame == frame - 1) {
            ++ask.frames;
            ask.lastFrame = frame;
        }
        return ask.frames >= SettleFrames;
    }
    picture.asks.push_back({ width, height, frame, 1 });
    return false;
}

Texture* PictureCache::Raster(const std::string& path)
{
    // A raster picture has at most one entry, whatever size is asked for; scaling is left to the
    // drawing.
    Picture& picture = pictures[path];
    if (!picture.sizes.empty()) {
        picture.sizes.front().lastUsedFrame = frame;
        return picture.sizes.front().texture.get();
    }
    SDL_Surface* read = IMG_Load(path.c_str());
    SDL_Surface* surface = read ? SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (read)
        SDL_FreeSurface(read);
    auto texture = surface ? Upload(surface) : nullptr;
    if (!texture) {
        failed.insert(path);
        Log::Write("PictureCache: cannot read " + path + ": " + IMG_GetError());
        return nullptr;
    }
    int width = texture->Width();
    int height = texture->Height();
    picture.sizes.push_back({ width, height, frame, std::move(texture) });
    return picture.sizes.back().texture.get();
}

// Takes the surface and frees it.
std::unique_ptr<Texture> PictureCache::Upload(SDL_Surface* surface)
{
    PixelBox opaqueBox = OpaqueBoxOf(surface);
    // Only a box covering the whole surface makes the texture opaque, and only then can blending
    // be turned off without changing the result.
    bool opaque = opaqueBox == PixelBox { 0, 0, surface->w, surface->h };
    SDL_Texture* handle = SDL_CreateTextureFromSurface(renderer, surface);
    // The size is copied out because the surface is freed before the texture object is made.
    int width = surface->w;
    int height = surface->h;
    SDL_FreeSurface(surface);
    if (!handle)
        return nullptr;
    SDL_SetTextureBlendMode(handle, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    auto texture = std::make_unique<Texture>(handle, width, height, opaque);
    texture->SetOpaqueBox(opaqueBox);
    return texture;
}
