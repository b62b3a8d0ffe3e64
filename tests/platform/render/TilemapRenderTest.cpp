#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Grid.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteManifest.h"
#include "platform/render/Tilemap.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// A tile map across a chunk border, drawn at a zoom whose cells are a
// fractional number of pixels wide, must show no seams and follow SetTile.
TEST(TilemapRenderTest, TilesCoverTheirCellsWithoutSeamsAndFollowChanges)
{
    Log::SetEcho(false);
    std::string folder = testing::TempDir();
    std::ofstream(folder + "/red_tile.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10" fill="#ff0000"/></svg>)";
    SpriteManifest::LoadFromString(R"({"red": {"svg": "red_tile.svg", "size": [0.5, 0.5], "space": "world"}})", folder);
    auto renderer = Renderer::CreateHeadless(640, 320);
    ASSERT_NE(renderer, nullptr);

    Scene scene;
    scene.BeginAssembly();
    GameObject* cameraObject = scene.CreateObject("Main Camera");
    cameraObject->transform.localPosition = { 8.1f, 0.3f, 0 };
    cameraObject->AddComponent<Camera>()->orthographicSize = 2.37f;
    GameObject* gridObject = scene.CreateObject("Grid");
    gridObject->transform.localPosition = { 0.07f, -0.4f, 0 };
    gridObject->AddComponent<Grid>();
    auto* tilemap = gridObject->CreateChild("Floor")->AddComponent<Tilemap>();
    scene.EndAssembly();
    // Columns 12..19 cross the border between chunk 0 and chunk 1 at column 16.
    for (int x = 12; x < 20; ++x) {
        for (int y = 0; y < 3; ++y)
            tilemap->SetTile({ x, y, 0 }, "red");
    }
    Camera& camera = *Camera::main();
    renderer->DrawScene(scene);
    renderer->DrawScene(scene);

    Vector3 left = camera.WorldToScreenPoint(tilemap->CellToWorld({ 12, 1, 0 }));
    Vector3 right = camera.WorldToScreenPoint(tilemap->CellToWorld({ 20, 1, 0 }));
    Vector3 row = camera.WorldToScreenPoint(tilemap->GetCellCenterWorld({ 12, 1, 0 }));
    int y = static_cast<int>(row.y);
    for (int x = static_cast<int>(left.x) + 1; x < static_cast<int>(right.x) - 1; ++x)
        ASSERT_EQ(renderer->ReadPixel(x, y), (Color { 255, 0, 0, 255 })) << "at x " << x;
    EXPECT_EQ(renderer->ReadPixel(static_cast<int>(left.x) - 2, y), (Color { 0, 0, 0, 255 }));

    Vector3 gone = camera.WorldToScreenPoint(tilemap->GetCellCenterWorld({ 16, 1, 0 }));
    tilemap->SetTile({ 16, 1, 0 }, "");
    renderer->DrawScene(scene);
    EXPECT_EQ(renderer->ReadPixel(static_cast<int>(gone.x), static_cast<int>(gone.y)), (Color { 0, 0, 0, 255 }));

    renderer.reset();
    SpriteManifest::Load(SpriteManifest::DefaultPath());
}

}
