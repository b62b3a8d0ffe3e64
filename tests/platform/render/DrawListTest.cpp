#include "platform/render/DrawList.h"
#include "TempFolder.h"
#include "platform/Log.h"
#include "platform/render/OpaqueArea.h"
#include "platform/render/PictureCache.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Rows of a picture: '#' opaque, '+' half transparent, '.' clear.
std::vector<uint32_t> Picture(const std::vector<std::string>& rows)
{
    std::vector<uint32_t> pixels;
    for (const std::string& row : rows) {
        for (char cell : row)
            pixels.push_back(cell == '#' ? 0xFF806040u : cell == '+' ? 0x80806040u : 0u);
    }
    return pixels;
}

TEST(OpaqueAreaTest, FindsTheLargestFullyOpaqueBox)
{
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        PixelBox expected;
    };
    const Case cases[] = {
        { "all opaque", { "####", "####" }, { 0, 0, 4, 2 } },
        { "all clear", { "....", "...." }, { 0, 0, 0, 0 } },
        { "rounded panel", { ".++++.", "+####+", "######", "+####+", ".++++." }, { 1, 1, 4, 3 } },
        { "wide beats tall", { "#.....", "#.....", "#.####", "#.####" }, { 2, 2, 4, 2 } },
        { "half transparent is not opaque", { "++", "++" }, { 0, 0, 0, 0 } },
        { "hole off the middle", { "######", "##.###", "######" }, { 3, 0, 3, 3 } },
    };
    for (const Case& test : cases) {
        std::vector<uint32_t> pixels = Picture(test.rows);
        int width = static_cast<int>(test.rows.front().size());
        int height = static_cast<int>(test.rows.size());
        EXPECT_EQ(LargestOpaqueBox(pixels.data(), width, height, width), test.expected) << test.name;
    }
}

// A software output with the renderer's own drawing as the reference.
class DrawListTest : public testing::Test {
protected:
    static constexpr int Width = 320;
    static constexpr int Height = 200;

    void SetUp() override
    {
        Log::SetEcho(false);
        output = SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(output, nullptr);
        renderer = SDL_CreateSoftwareRenderer(output);
        ASSERT_NE(renderer, nullptr);
        pictures = std::make_unique<PictureCache>(renderer);
        std::string path = folder.File("rounded_panel.svg");
        std::ofstream(path) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="60">)"
                            << R"(<rect width="100" height="60" rx="14" fill="#f0e0c0"/></svg>)";
        panel = pictures->File(path, 120, 72);
        ASSERT_NE(panel, nullptr);
    }

    void TearDown() override
    {
        pictures.reset();
        if (renderer)
            SDL_DestroyRenderer(renderer);
        if (output)
            SDL_FreeSurface(output);
    }

    std::vector<uint32_t> Pixels()
    {
        SDL_RenderFlush(renderer);
        std::vector<uint32_t> pixels(Width * Height);
        for (int y = 0; y < Height; ++y)
            std::memcpy(&pixels[y * Width], static_cast<uint8_t*>(output->pixels) + y * output->pitch, Width * 4);
        return pixels;
    }

    DrawList::Command Fill(Rect rect, Color color) const
    {
        DrawList::Command command;
        command.destination = rect;
        command.color = color;
        command.clip = { 0, 0, Width, Height };
        return command;
    }

    DrawList::Command Copy(Rect destination, Color tint = {}) const
    {
        DrawList::Command command;
        command.kind = DrawList::Kind::Copy;
        command.texture = panel;
        command.source = { 0, 0, panel->Width(), panel->Height() };
        command.destination = destination;
        command.color = tint;
        command.clip = { 0, 0, Width, Height };
        return command;
    }

    // What drawing every command in order gives.
    void DrawInOrder(const std::vector<DrawList::Command>& commands)
    {
        for (const DrawList::Command& command : commands) {
            SDL_Rect clip { command.clip.x, command.clip.y, command.clip.width, command.clip.height };
            SDL_RenderSetClipRect(renderer, &clip);
            const Color& color = command.color;
            SDL_FRect target { command.destination.x, command.destination.y, command.destination.width,
                command.destination.height };
            if (command.kind == DrawList::Kind::Fill) {
                SDL_SetRenderDrawBlendMode(renderer, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
                SDL_RenderFillRectF(renderer, &target);
                continue;
            }
            SDL_SetTextureColorMod(panel->Handle(), color.r, color.g, color.b);
            SDL_SetTextureAlphaMod(panel->Handle(), color.a);
            SDL_SetTextureBlendMode(panel->Handle(), SDL_BLENDMODE_BLEND);
            SDL_RenderCopyExF(renderer, panel->Handle(), nullptr, &target, command.angleDegrees, nullptr,
                SDL_FLIP_NONE);
        }
    }

    TempFolder folder { "draw-list" };
    SDL_Surface* output = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<PictureCache> pictures;
    Texture* panel = nullptr;
};

TEST_F(DrawListTest, HiddenDrawsAreLeftOutAndTheFrameMatchesDrawingInOrder)
{
    ASSERT_FALSE(panel->OpaqueBox().IsEmpty());
    ASSERT_FALSE(panel->IsOpaque());
    const std::vector<DrawList::Command> commands {
        Fill({ 0, 0, Width, Height }, { 200, 40, 40, 255 }),
        // Wholly under the panel's opaque middle: never drawn.
        Fill({ 60, 60, 40, 30 }, { 0, 255, 0, 255 }),
        // A dimmed, tinted copy mostly under the panel, a turned one beside it.
        Copy({ 30, 40, 120, 72 }, { 255, 200, 200, 180 }),
        [&] {
            DrawList::Command turned = Copy({ 190, 100, 120, 72 });
            turned.angleDegrees = 20;
            return turned;
        }(),
        // The dim of an open popup over everything, at a fractional size.
        Fill({ 0, 0, Width - 0.4f, Height - 0.2f }, { 10, 20, 30, 150 }),
        Copy({ 40, 50, 120, 72 }),
        // A stretched copy, half over the panel.
        Copy({ 150, 20, 150.5f, 90 }, { 255, 255, 255, 255 }),
    };
    DrawInOrder(commands);
    std::vector<uint32_t> expected = Pixels();

    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderClear(renderer);
    DrawList list(renderer, output);
    list.SetDeferring(true);
    for (const DrawList::Command& command : commands)
        list.Add(command);
    list.SetDeferring(false);
    std::vector<uint32_t> drawn = Pixels();

    EXPECT_GE(list.SkippedCommands(), 1u);
    int differing = 0;
    for (size_t index = 0; index < drawn.size(); ++index) {
        if (drawn[index] != expected[index] && ++differing <= 5)
            ADD_FAILURE() << "pixel " << index % Width << "," << index / Width << " is " << std::hex << drawn[index]
                          << " instead of " << expected[index];
    }
    EXPECT_EQ(differing, 0);
}

// The output keeps the last frame: a frame where one picture moved redraws
// little, and its pixels are those of drawing the whole frame afresh.
TEST_F(DrawListTest, AFrameRedrawsOnlyWhatChangedAndMatchesAFullRedraw)
{
    auto frame = [&](float panelX) {
        return std::vector<DrawList::Command> {
            Fill({ 0, 0, Width, Height }, { 30, 90, 60, 255 }),
            Copy({ panelX, 30, 120, 72 }),
            Fill({ 0, 0, Width, Height }, { 0, 0, 0, 100 }),
            Copy({ 180, 110, 120, 72 }, { 255, 255, 255, 200 }),
        };
    };
    DrawList list(renderer, output);
    auto drawFrame = [&](const std::vector<DrawList::Command>& commands) {
        list.SetDeferring(true);
        for (const DrawList::Command& command : commands)
            list.Add(command);
        list.SetDeferring(false);
    };
    drawFrame(frame(20));
    double full = list.DrawnPixels();
    double before = full;
    drawFrame(frame(20));
    EXPECT_EQ(list.DrawnPixels(), before) << "an unchanged frame draws nothing";
    drawFrame(frame(26));
    double redrawn = list.DrawnPixels() - before;
    std::vector<uint32_t> drawn = Pixels();
    EXPECT_GT(redrawn, 0);
    EXPECT_LT(redrawn, full / 4) << "only around the old and the new place of the picture";

    list.SetKeepUnchanged(false);
    drawFrame(frame(26));
    EXPECT_EQ(Pixels(), drawn);
}

// A pan: the world seen through a viewport moves by whole pixels while a
// screen-fixed picture stays over it. The kept pixels scroll with the world,
// so far less is drawn than a whole frame, and the pixels are still those of
// drawing the frame afresh.
TEST_F(DrawListTest, APanScrollsTheKeptPixelsAndMatchesAFullRedraw)
{
    const PixelBox viewport { 10, 8, 300, 180 };
    auto world = [&](DrawList::Command command) {
        command.clip = viewport;
        return command;
    };
    DrawList list(renderer, output);
    auto drawFrame = [&](float originX, float originY) {
        list.SetDeferring(true);
        // The bars around the view.
        for (Rect bar :
            { Rect { 0, 0, Width, 8 }, Rect { 0, 188, Width, 12 }, Rect { 0, 8, 10, 180 }, Rect { 310, 8, 10, 180 } })
            list.Add(Fill(bar, { 20, 20, 20, 255 }));
        list.BeginWorld(viewport, { originX, originY });
        // The floor, wider than the view, and two pieces of furniture on it.
        list.Add(world(Fill({ originX - 200, originY, 900, 190 }, { 150, 110, 70, 255 })));
        list.Add(world(Copy({ originX + 40, originY + 30, 120, 72 })));
        list.Add(world(Copy({ originX + 230, originY + 90, 120, 72 }, { 255, 220, 220, 200 })));
        list.EndWorld();
        // A counter in the corner, over the view.
        list.Add(Copy({ 200, 12, 120, 72 }, { 200, 255, 200, 255 }));
        list.SetDeferring(false);
    };
    drawFrame(0, 8);
    double full = list.DrawnPixels();
    for (auto [x, y] : { std::pair { -7.0f, 8.0f }, std::pair { -19.0f, 8.0f }, std::pair { -12.0f, 5.0f },
             std::pair { -4.0f, 9.0f } }) {
        double before = list.DrawnPixels();
        double scrolledBefore = list.ScrolledPixels();
        drawFrame(x, y);
        double redrawn = list.DrawnPixels() - before;
        double scrolled = list.ScrolledPixels() - scrolledBefore;
        std::vector<uint32_t> drawn = Pixels();

        list.SetKeepUnchanged(false);
        drawFrame(x, y);
        EXPECT_EQ(Pixels(), drawn) << "pan to " << x << "," << y;
        list.SetKeepUnchanged(true);
        // The view's pixels move once; the strip, the counter and what lay under it are drawn.
        EXPECT_GT(scrolled, 0) << "pan to " << x << "," << y;
        EXPECT_LT(redrawn, full / 2) << "pan to " << x << "," << y;
        // Back to the kept state of this position before the next move.
        drawFrame(x, y);
    }
}
}
