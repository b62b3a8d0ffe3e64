#include "platform/render/PictureCache.h"
#include "TempFolder.h"
#include "platform/Log.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <string>

namespace {

class PictureCacheTest : public testing::Test {
protected:
    void SetUp() override
    {
        Log::SetEcho(false);
        output = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(output, nullptr);
        renderer = SDL_CreateSoftwareRenderer(output);
        ASSERT_NE(renderer, nullptr);
        cache = std::make_unique<PictureCache>(renderer);
        std::ofstream(path) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="80">)"
                            << R"(<ellipse cx="50" cy="40" rx="48" ry="38" fill="#e0a060"/></svg>)";
    }

    void TearDown() override
    {
        cache.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(output);
    }

    // One frame of a pop: the picture grows to 1.2 times its size and back.
    Texture* PopFrame(int frameIndex, int frames)
    {
        const float scale = 1 + 0.2f * std::sin(3.14159265f * static_cast<float>(frameIndex) / frames);
        Texture* texture = cache->File(path, 100 * scale, 80 * scale);
        cache->EndFrame();
        return texture;
    }

    TempFolder folder { "picture-cache" };
    const std::string path = folder.File("cat.svg");
    SDL_Surface* output = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<PictureCache> cache;
};

// The cat's drawn size animates on every tap: the pop is drawn from a few
// fixed sizes, rasterised the first time only, each close to the asked size;
// the size it settles at gets its own exact texture.
TEST_F(PictureCacheTest, AnAnimatedSizeIsDrawnFromAFewFixedSizesRasterisedOnce)
{
    Texture* rest = cache->File(path, 100, 80);
    ASSERT_NE(rest, nullptr);
    cache->EndFrame();
    constexpr int Frames = 30;
    for (int frameIndex = 1; frameIndex < Frames; ++frameIndex) {
        Texture* texture = PopFrame(frameIndex, Frames);
        ASSERT_NE(texture, nullptr);
        const float scale = 1 + 0.2f * std::sin(3.14159265f * static_cast<float>(frameIndex) / Frames);
        EXPECT_NEAR(texture->Width(), 100 * scale, 100 * scale * 0.1f) << "frame " << frameIndex;
    }
    const size_t afterFirstPop = cache->TextureCount();
    EXPECT_LE(afterFirstPop, static_cast<size_t>(Frames / 3)) << "a few sizes, not one per frame";
    for (int pop = 0; pop < 3; ++pop) {
        EXPECT_EQ(cache->File(path, 100, 80), rest);
        cache->EndFrame();
        for (int frameIndex = 1; frameIndex < Frames; ++frameIndex)
            PopFrame(frameIndex, Frames);
    }
    EXPECT_EQ(cache->TextureCount(), afterFirstPop) << "later pops rasterise nothing";

    // A new size kept for a few frames is rasterised exactly.
    Texture* settled = nullptr;
    for (int frameIndex = 0; frameIndex < PictureCache::SettleFrames; ++frameIndex) {
        settled = cache->File(path, 131, 105);
        cache->EndFrame();
    }
    ASSERT_NE(settled, nullptr);
    EXPECT_EQ(settled->Width(), 131);
    EXPECT_EQ(settled->Height(), 105);
}

}
