/*
 * Draws tile maps with a headless renderer and reads pixels back to find gaps between tiles,
 * between chunks and between two maps. Each test writes plain coloured SVG tiles to a temporary
 * folder, points the sprite manifest at them, builds a scene, then turns world points into pixels
 * through the camera. The manifest is shared by the process, so each test ends by loading the
 * default one again.
 */
#include "TempFolder.h"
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
#include <string>

namespace {

// A tile map across a chunk border, drawn at a zoom whose cells are a
// fractional number of pixels wide, must show no seams and follow SetTile.
TEST(TilemapRenderTest, TilesCoverTheirCellsWithoutSeamsAndFollowChanges)
{
    Log::SetEcho(false);
    TempFolder tiles("tiles");
    std::string folder = tiles.Path().string();
    std::ofstream(folder + "/red_tile.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10" fill="#ff0000"/></svg>)";
    SpriteManifest::LoadFromString(R"({"red": {"svg": "red_tile.svg", "size": [0.5, 0.5], "space": "world"}})", folder);
    auto renderer = Renderer::CreateHeadless(640, 320);
    ASSERT_NE(renderer, nullptr);

    Scene scene;
    scene.BeginAssembly();
    GameObject* cameraObject = scene.CreateObject("Main Camera");
    cameraObject->transform.localPosition = { 8.1f, 0.3f, 0 };
    // The view is 2 * 2.37 = 4.74 units high on 320 pixels, about 67.5 pixels a unit, so a tile of
    // 0.5 units is about 33.8 pixels wide and tile borders fall between pixels.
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
    // Pixels are read after a second draw, so the picture must also hold when no tile changed
    // since the frame before.
    renderer->DrawScene(scene);

    Vector3 left = camera.WorldToScreenPoint(tilemap->CellToWorld({ 12, 1, 0 }));
    Vector3 right = camera.WorldToScreenPoint(tilemap->CellToWorld({ 20, 1, 0 }));
    Vector3 row = camera.WorldToScreenPoint(tilemap->GetCellCenterWorld({ 12, 1, 0 }));
    int y = static_cast<int>(row.y);
    // The scan starts and stops short of the outer edges, whose pixels may be only partly covered
    // by a tile.
    for (int x = static_cast<int>(left.x) + 1; x < static_cast<int>(right.x) - 1; ++x)
        ASSERT_EQ(renderer->ReadPixel(x, y), (Color { 255, 0, 0, 255 })) << "at x " << x;
    EXPECT_EQ(renderer->ReadPixel(static_cast<int>(left.x) - 2, y), (Color { 0, 0, 0, 255 }));

    Vector3 gone = camera.WorldToScreenPoint(tilemap->GetCellCenterWorld({ 16, 1, 0 }));
    // Column 16 is the first of chunk 1. The draw after this must show the background there, so
    // tiles kept from the earlier frames would fail the test.
    tilemap->SetTile({ 16, 1, 0 }, "");
    renderer->DrawScene(scene);
    EXPECT_EQ(renderer->ReadPixel(static_cast<int>(gone.x), static_cast<int>(gone.y)), (Color { 0, 0, 0, 255 }));

    renderer.reset();
    SpriteManifest::Load(SpriteManifest::DefaultPath());
}

// A room's wall and floor are two maps on two grids that meet at one world
// line. At zooms and camera positions where that line falls between pixels,
// both maps must still meet with no dark row between them.
TEST(TilemapRenderTest, MapsOnSeparateGridsMeetWithoutASeam)
{
    Log::SetEcho(false);
    TempFolder tiles("tiles");
    std::string folder = tiles.Path().string();
    std::ofstream(folder + "/red_tile.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10" fill="#ff0000"/></svg>)";
    std::ofstream(folder + "/blue_tile.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10" fill="#0000ff"/></svg>)";
    SpriteManifest::LoadFromString(R"({"red": {"svg": "red_tile.svg", "size": [0.5, 0.5], "space": "world"},
        "blue": {"svg": "blue_tile.svg", "size": [0.5, 0.5], "space": "world"}})",
        folder);
    auto renderer = Renderer::CreateHeadless(640, 320);
    ASSERT_NE(renderer, nullptr);

    Scene scene;
    scene.BeginAssembly();
    GameObject* cameraObject = scene.CreateObject("Main Camera");
    cameraObject->AddComponent<Camera>()->orthographicSize = 2.37f;
    // Adds a grid with its lower left corner at the given point and fills 6 by 3 cells; at 0.5
    // units a column, both maps span x 0.07 to 3.07.
    auto addMap = [&](const char* name, Vector3 corner, float cellHeight, const char* tile) {
        GameObject* gridObject = scene.CreateObject(name);
        gridObject->transform.localPosition = corner;
        gridObject->AddComponent<Grid>()->cellSize = { 0.5f, cellHeight, 1 };
        auto* map = gridObject->CreateChild("Tiles")->AddComponent<Tilemap>();
        for (int x = 0; x < 6; ++x) {
            for (int y = 0; y < 3; ++y)
                map->SetTile({ x, y, 0 }, tile);
        }
    };
    // Three floor rows of 0.3725 units end where the wall begins; at this
    // zoom they are 75.4 pixels high together.
    addMap("Floor", { 0.07f, -1.1175f, 0 }, 0.3725f, "red");
    addMap("Wall", { 0.07f, 0, 0 }, 0.5f, "blue");
    scene.EndAssembly();
    Camera& camera = *Camera::main();

    // Each step lifts the camera by 0.0137 units, about 0.92 pixels, so the meeting line lands on
    // a different fraction of a pixel each time.
    for (int step = 0; step < 12; ++step) {
        cameraObject->transform.localPosition = { 1.5f, 0.0137f * step, -10 };
        renderer->DrawScene(scene);
        int x = static_cast<int>(camera.WorldToScreenPoint({ 1.5f, 0, 0 }).x);
        // World y 0.7 lies in the wall (0 to 1.5) and -0.5 in the floor (-1.1175 to 0). Rows count
        // downwards, so the wall's row comes first.
        int wallMiddle = static_cast<int>(camera.WorldToScreenPoint({ 1.5f, 0.7f, 0 }).y);
        int floorMiddle = static_cast<int>(camera.WorldToScreenPoint({ 1.5f, -0.5f, 0 }).y);
        for (int y = wallMiddle; y <= floorMiddle; ++y) {
            Color pixel = renderer->ReadPixel(x, y);
            // A blended edge pixel fails as much as a black one, since the colour must be exactly
            // one of the two.
            ASSERT_TRUE(pixel == (Color { 0, 0, 255, 255 }) || pixel == (Color { 255, 0, 0, 255 }))
                << "camera step " << step << ", row " << y << " is " << int(pixel.r) << "," << int(pixel.g) << ","
                << int(pixel.b);
        }
    }

    renderer.reset();
    SpriteManifest::Load(SpriteManifest::DefaultPath());
}

}
