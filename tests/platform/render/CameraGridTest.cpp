/*
 * Checks the arithmetic that ties screen pixels, world units and grid cells together.
 * LetterboxViewport gives a part of the screen as fractions from 0 to 1, CameraTest uses it as the
 * camera's rect, and points are then converted through that rect both ways. The grid and tilemap
 * tests build small scenes of their own and do the same for cells half a unit wide and high.
 */
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Grid.h"
#include "platform/render/Screen.h"
#include "platform/render/Tilemap.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(LetterboxTest, ViewportKeepsThePictureAspectWithCentredBars)
{
    struct Case {
        float width, height;
        Rect expected;
    };
    const Case cases[] = {
        // 16:9 is narrower than the picture: full width, bars above and below.
        { 1920, 1080, { 0, (1 - 0.8217f) / 2, 1, 0.8217f } },
        // 2.5:1 is wider: full height, bars left and right.
        { 2700, 1080, { (1 - 0.8654f) / 2, 0, 0.8654f, 1 } },
        { 2163.5513f, 1000, { 0, 0, 1, 1 } },
        { 1024, 768, { 0, (1 - 0.6163f) / 2, 1, 0.6163f } },
    };
    for (const Case& test : cases) {
        Rect viewport = LetterboxViewport(test.width, test.height);
        EXPECT_NEAR(viewport.x, test.expected.x, 1e-4) << test.width << "x" << test.height;
        EXPECT_NEAR(viewport.y, test.expected.y, 1e-4) << test.width << "x" << test.height;
        EXPECT_NEAR(viewport.width, test.expected.width, 1e-4) << test.width << "x" << test.height;
        EXPECT_NEAR(viewport.height, test.expected.height, 1e-4) << test.width << "x" << test.height;
    }
}

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Screen::Set(1920, 1080);
        scene.BeginAssembly();
        GameObject* object = scene.CreateObject("Main Camera");
        object->transform.localPosition = { 3, 1, -10 };
        camera = object->AddComponent<Camera>();
        camera->orthographicSize = 5;
        camera->rect = LetterboxViewport(1920, 1080);
        scene.EndAssembly();
    }
    void TearDown() override { Screen::Set(2337, 1080); }

    Scene scene;
    Camera* camera = nullptr;
};

TEST_F(CameraTest, ScreenAndWorldPointsConvertThroughTheLetterboxedViewport)
{
    Rect pixels = camera->PixelRect();
    EXPECT_NEAR(pixels.y, 1080 * (1 - 0.8217f) / 2, 0.1);
    EXPECT_NEAR(camera->Aspect(), PictureAspect, 1e-4);
    // The viewport's centre is the camera position; its top edge is orthographicSize above.
    // The world sits on the pixel grid, so each is right to within half a pixel.
    float halfPixel = 0.5f / camera->PixelsPerUnit() + 1e-4f;
    // The viewport is about 887 pixels high for 10 units, or 88.7 pixels per unit, so half a pixel
    // is about 0.0056 units.
    Vector3 centre = camera->ScreenToWorldPoint({ 960, 540, 0 });
    EXPECT_NEAR(centre.x, 3, halfPixel);
    EXPECT_NEAR(centre.y, 1, halfPixel);
    Vector3 top = camera->ScreenToWorldPoint({ 960, pixels.y, 0 });
    EXPECT_NEAR(top.y, 6, halfPixel);
    Vector3 right = camera->ScreenToWorldPoint({ 1920, 540, 0 });
    EXPECT_NEAR(right.x, 3 + 5 * PictureAspect, halfPixel);
    // However the camera moves, the world's origin stays on a whole pixel.
    for (float x : { 3.0f, 3.013f, 3.5071f, -7.25f }) {
        // A step such as 0.013 units is about 1.15 pixels, so an unsnapped origin would land
        // between pixels. The comparison is exact on purpose, since a tolerance would hide that.
        camera->gameObject->transform.localPosition.x = x;
        Vector3 origin = camera->WorldToScreenPoint({ 0, 0, 0 });
        EXPECT_EQ(origin.x, std::round(origin.x)) << x;
        EXPECT_EQ(origin.y, std::round(origin.y)) << x;
    }
    camera->gameObject->transform.localPosition.x = 3;

    for (Vector3 world : { Vector3 { -4.25f, 2.5f, 0 }, Vector3 { 10, -3, 0 }, Vector3 { 3, 1, 0 } }) {
        // The tolerance is tighter than half a pixel because both directions must use the same
        // snapped camera position, so the snapping cancels out.
        Vector3 back = camera->ScreenToWorldPoint(camera->WorldToScreenPoint(world));
        EXPECT_NEAR(back.x, world.x, 1e-3);
        EXPECT_NEAR(back.y, world.y, 1e-3);
    }
    // Screen y grows downwards, world y upwards.
    EXPECT_LT(camera->WorldToScreenPoint({ 3, 2, 0 }).y, camera->WorldToScreenPoint({ 3, 1, 0 }).y);
}

TEST_F(CameraTest, MainCameraIsTheActiveOneOfTheCurrentScene)
{
    EXPECT_EQ(Camera::main(), camera);
    camera->gameObject->SetActive(false);
    // An inactive camera gives null and not the last active one, so callers of main have to expect
    // null.
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST(GridTest, CellsConvertToWorldCornersAndBackAroundAnOddOrigin)
{
    Scene scene;
    scene.BeginAssembly();
    GameObject* gridObject = scene.CreateObject("Grid");
    gridObject->transform.localPosition = { -10.3f, -4.1f, 0 };
    auto* grid = gridObject->AddComponent<Grid>();
    auto* tilemap = gridObject->CreateChild("Construction")->AddComponent<Tilemap>();
    scene.EndAssembly();

    // A corner is the hardest point to convert back, because rounding around -10.3 can put it
    // slightly below its own cell. Negative cells are included to cover both sides of the origin.
    for (Vector3Int cell :
        { Vector3Int { 0, 0, 0 }, Vector3Int { 5, 3, 0 }, Vector3Int { -7, -2, 0 }, Vector3Int { 41, 17, 0 } }) {
        Vector3 corner = grid->CellToWorld(cell);
        EXPECT_EQ(grid->WorldToCell(corner), cell) << cell.x << "," << cell.y;
        EXPECT_EQ(tilemap->WorldToCell(tilemap->GetCellCenterWorld(cell)), cell);
    }
    EXPECT_NEAR(grid->CellToWorld({ 5, 3, 0 }).x, -10.3f + 2.5f, 1e-5);
    EXPECT_NEAR(grid->GetCellCenterWorld({ 5, 3, 0 }).y, -4.1f + 1.75f, 1e-5);
    // Just below a corner belongs to the cell below and to the left.
    EXPECT_EQ(grid->WorldToCell({ -10.3f - 0.01f, -4.1f - 0.01f, 0 }), (Vector3Int { -1, -1, 0 }));
    EXPECT_EQ(grid->WorldToCell({ -10.3f + 0.49f, -4.1f + 0.26f, 0 }), (Vector3Int { 0, 0, 0 }));
}

TEST(TilemapTest, TilesAreSetClearedAndBoundedByCell)
{
    Scene scene;
    scene.BeginAssembly();
    GameObject* gridObject = scene.CreateObject("Grid");
    gridObject->AddComponent<Grid>();
    auto* tilemap = gridObject->CreateChild("Floor")->AddComponent<Tilemap>();
    scene.EndAssembly();

    tilemap->SetTile({ 2, 1, 0 }, "floor_wood");
    tilemap->SetTile({ -3, 4, 0 }, "wall_plain");
    EXPECT_EQ(tilemap->GetTile({ 2, 1, 0 }), "floor_wood");
    EXPECT_EQ(tilemap->GetTile({ 0, 0, 0 }), "");
    // Bounds reach the outer edges of the tiles and not just their corners: the left is -3 * 0.5 =
    // -1.5, the top (4 + 1) * 0.5 = 2.5.
    Bounds2D bounds = tilemap->Bounds();
    EXPECT_FLOAT_EQ(bounds.min.x, -1.5f);
    EXPECT_FLOAT_EQ(bounds.max.y, 2.5f);
    // The tile at y 4 comes first although it was set second, so draw order does not follow the
    // order of the calls.
    EXPECT_EQ(tilemap->TilesInDrawOrder().front().first, (Vector3Int { -3, 4, 0 }));
    tilemap->SetTile({ 2, 1, 0 }, "");
    EXPECT_FALSE(tilemap->HasTile({ 2, 1, 0 }));
    EXPECT_EQ(tilemap->TileCount(), 1u);
}

}
