/*
 * Draws small scenes through the real renderer and judges them by the pixels read back and the PNG
 * files saved. The headless fixture swaps the global sprite manifest for two entries of its own
 * and puts the default one back afterwards. Pixel checks use loose areas and minimum counts, so
 * they do not depend on the exact shape of a picture or font. The last test repeats the basic path
 * with a window, where the machine can open one.
 */
#include "TempFolder.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteManifest.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/storage/ResourceRoot.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class HeadlessRenderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Log::SetEcho(false);
        // The second entry names a file that does not exist, so one key fails at the file, while a
        // key absent from the manifest fails at the lookup.
        SpriteManifest::LoadFromString(R"({"cat": {"twemoji": "1f408", "size": [2, 2], "space": "world"},
            "lost": {"svg": "no/such/file.svg", "size": [1, 1], "space": "world"}})",
            ResourceRoot::File("art"));
        renderer = Renderer::CreateHeadless(480, 240);
        ASSERT_NE(renderer, nullptr);
    }
    void TearDown() override
    {
        renderer.reset();
        // The manifest is shared by the whole process, so the default has to be loaded again for
        // later tests.
        SpriteManifest::Load(SpriteManifest::DefaultPath());
    }

    // Pixels that differ from the black the frame is cleared to.
    int CountLit(Rect area)
    {
        auto pixels = renderer->ReadPixels();
        int lit = 0;
        for (int y = static_cast<int>(area.y); y < area.y + area.height; ++y) {
            for (int x = static_cast<int>(area.x); x < area.x + area.width; ++x) {
                // The mask drops the top byte, so opaque black, 0xFF000000, still counts as unlit.
                if ((pixels[y * renderer->Width() + x] & 0xFFFFFF) != 0)
                    ++lit;
            }
        }
        return lit;
    }

    std::unique_ptr<Renderer> renderer;
};

TEST_F(HeadlessRenderTest, SpriteAndKoreanTextAreDrawnAndSavedAsPng)
{
    Scene scene;
    scene.BeginAssembly();
    auto* camera = scene.CreateObject("Main Camera")->AddComponent<Camera>();
    camera->orthographicSize = 2;
    GameObject* cat = scene.CreateObject("cat");
    // A half height of 2 gives 240 / 4 = 60 pixels per unit, so x -2 is pixel 240 - 120 = 120. The
    // 2 x 2 sprite spans 60 to 180 both ways, which leaves the strip from 0 to 30 black.
    cat->transform.localPosition = { -2, 0, 0 };
    cat->AddComponent<SpriteRenderer>()->sprite = "cat";
    GameObject* canvasObject = scene.CreateObject("Canvas");
    canvasObject->AddComponent<Canvas>()->referenceResolution = { 480, 240 };
    GameObject* label = canvasObject->CreateChild("Label");
    auto* rect = label->AddComponent<RectTransform>();
    // Both anchors sit at one point, 0.75 * 480 = 360 and 0.5 * 240 = 120, so sizeDelta is the
    // full size of the box.
    rect->anchorMin = rect->anchorMax = { 0.75f, 0.5f };
    rect->sizeDelta = { 200, 80 };
    auto* text = label->AddComponent<Text>();
    text->text = "고양이 냥집";
    text->fontSize = 40;
    text->color = { 255, 255, 255, 255 };
    scene.EndAssembly();
    scene.Step(1.0f / 60);

    renderer->DrawScene(scene);
    renderer->Present();

    // The cat covers the left half around x = 120; the text the right half around x = 360.
    EXPECT_GT(CountLit({ 40, 40, 160, 160 }), 4000);
    EXPECT_GT(CountLit({ 260, 90, 200, 60 }), 600);
    EXPECT_EQ(CountLit({ 0, 0, 30, 240 }), 0);
    TempFolder folder("headless-render");
    std::string path = folder.File("headless_render.png");
    ASSERT_TRUE(renderer->SavePNG(path));
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
}

TEST_F(HeadlessRenderTest, MissingPicturesDrawAMagentaPlaceholderAndLogOnce)
{
    Scene scene;
    scene.BeginAssembly();
    scene.CreateObject("Main Camera")->AddComponent<Camera>()->orthographicSize = 2;
    scene.CreateObject("unknown")->AddComponent<SpriteRenderer>()->sprite = "no_such_key";
    GameObject* lost = scene.CreateObject("lost");
    lost->transform.localPosition = { 3, 0, 0 };
    lost->AddComponent<SpriteRenderer>()->sprite = "lost";
    scene.EndAssembly();
    // Cleared after assembly so that the lines counted below come from the two draws.
    Log::Clear();

    renderer->DrawScene(scene);
    renderer->DrawScene(scene);

    // The unknown key sits in the centre: 1 x 1 world units at 60 pixels per unit.
    Color edge = renderer->ReadPixel(240 - 29, 120);
    // The placeholder spans x 210 to 270, so pixel 211 is just inside its left edge and also
    // proves its size.
    EXPECT_EQ(edge, (Color { 255, 0, 255, 255 }));
    int keyLines = 0;
    for (const auto& line : Log::Lines())
        keyLines += line.find("no_such_key") != std::string::npos;
    // Two draws met the same unknown key, so one line shows that the renderer remembers what it
    // has reported.
    EXPECT_EQ(keyLines, 1);
    EXPECT_TRUE(Log::Contains("no/such/file.svg"));
}

}

namespace {

TEST(WindowRenderTest, WindowBackendDrawsTheSameSceneAndSavesAScreenshot)
{
    Log::SetEcho(false);
    auto window = Renderer::CreateWindowed("냥집 test", 320, 160);
    // A machine without a display is no failure, so the test is skipped there.
    if (!window)
        GTEST_SKIP() << "no video driver for a window here";
    EXPECT_FALSE(window->IsHeadless());
    Scene scene;
    scene.BeginAssembly();
    scene.CreateObject("Main Camera")->AddComponent<Camera>()->orthographicSize = 1;
    scene.CreateObject("cat")->AddComponent<SpriteRenderer>()->sprite = "Cat";
    scene.EndAssembly();

    window->DrawScene(scene);
    TempFolder folder("window-render");
    std::string path = folder.File("window_render.png");
    ASSERT_TRUE(window->SavePNG(path));
    // The sprite sits at the world origin, which is the centre of a 320 x 160 window. Pixels are
    // read before Present, as a window's back buffer need not keep its contents after it.
    EXPECT_NE(window->ReadPixel(160, 80), (Color { 0, 0, 0, 255 }));
    window->Present();
}

}
