/*
 * Checks how anchors, pivot, offset and size become a rectangle in screen pixels, how the canvas
 * scale follows the screen's shape, and how an image's box shrinks for fills and aspect ratios.
 * The fixture assembles a scene with one canvas; tests hang rectangles under it and compare
 * ScreenRect() with sums worked out by hand. Layout values have y up while screen rectangles have
 * y down from the top, so vertical offsets change sign on the way.
 */
#include "platform/ui/RectTransform.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

namespace {

struct Layout {
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
};

class RectTransformTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Screen::Set(2337, 1080);
        scene.BeginAssembly();
        canvasObject = scene.CreateObject("Canvas");
        canvas = canvasObject->AddComponent<Canvas>();
        scene.EndAssembly();
    }
    // The screen size is static and outlives the fixture, so a test that changed it must not leave
    // its size to the next one.
    void TearDown() override { Screen::Set(2337, 1080); }

    RectTransform* Add(GameObject* parent, const Layout& layout)
    {
        auto* rect = parent->CreateChild("Rect")->AddComponent<RectTransform>();
        rect->anchorMin = layout.anchorMin;
        rect->anchorMax = layout.anchorMax;
        rect->pivot = layout.pivot;
        rect->anchoredPosition = layout.anchoredPosition;
        rect->sizeDelta = layout.sizeDelta;
        return rect;
    }

    static void ExpectRect(Rect actual, Rect expected)
    {
        EXPECT_NEAR(actual.x, expected.x, 0.01);
        EXPECT_NEAR(actual.y, expected.y, 0.01);
        EXPECT_NEAR(actual.width, expected.width, 0.01);
        EXPECT_NEAR(actual.height, expected.height, 0.01);
    }

    Scene scene;
    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
};

TEST_F(RectTransformTest, AnchorsPivotAndOffsetsPlaceTheRectangleOnScreen)
{
    struct Case {
        const char* name;
        Layout layout;
        Rect expected;
    };
    // At 2337 x 1080 the canvas scale is 1, so units equal pixels. The first case puts the pivot
    // at 1168.5 + 50 = 1218.5 across and 540 - 20 = 520 down, then steps back half the size to
    // (1118.5, 470).
    const Case cases[] = {
        // Centred, moved right and UP by the anchored position.
        { "centre", { { .5f, .5f }, { .5f, .5f }, { .5f, .5f }, { 50, 20 }, { 200, 100 } },
            { 1168.5f + 50 - 100, 540 - 20 - 50, 200, 100 } },
        // Stretched with a 20-unit inset on every side.
        { "stretch", { { 0, 0 }, { 1, 1 }, { .5f, .5f }, { 0, 0 }, { -40, -40 } }, { 20, 20, 2297, 1040 } },
        // Pinned to the top-right corner by its own top-right corner.
        { "top right", { { 1, 1 }, { 1, 1 }, { 1, 1 }, { -10, -10 }, { 300, 120 } }, { 2337 - 310, 10, 300, 120 } },
        // A bottom bar: full width, 150 high, sitting on the bottom edge.
        { "bottom bar", { { 0, 0 }, { 1, 0 }, { .5f, 0 }, { 0, 0 }, { 0, 150 } }, { 0, 930, 2337, 150 } },
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        ExpectRect(Add(canvasObject, test.layout)->ScreenRect(), test.expected);
    }
}

TEST_F(RectTransformTest, ChildrenFollowTheParentsRectangleAndScale)
{
    RectTransform* panel = Add(canvasObject, { { .5f, .5f }, { .5f, .5f }, { .5f, .5f }, { 0, 0 }, { 1000, 600 } });
    panel->gameObject->transform.localScale = { 0.5f, 0.5f, 1 };
    RectTransform* corner = Add(panel->gameObject, { { 0, 1 }, { 0, 1 }, { 0, 1 }, { 40, -40 }, { 100, 100 } });
    // The panel shrinks about its centre to 500 x 300; the child's offsets and size halve with it.
    ExpectRect(panel->ScreenRect(), { 1168.5f - 250, 540 - 150, 500, 300 });
    ExpectRect(corner->ScreenRect(), { 1168.5f - 250 + 20, 540 - 150 + 20, 50, 50 });
    // Size() stays in the rectangle's own units, so the parent's scale does not touch it.
    EXPECT_FLOAT_EQ(corner->Size().x, 100);

    // The point lies 25 pixels right of and 5 below the top-left pivot. Dividing by the 0.5 scale
    // and turning y up gives (50, -10).
    Vector2 local = corner->ScreenPointToLocalPoint({ 1168.5f - 250 + 20 + 25, 540 - 150 + 20 + 5 });
    EXPECT_NEAR(local.x, 50, 0.01);
    EXPECT_NEAR(local.y, -10, 0.01);
}

TEST_F(RectTransformTest, CanvasMatchesTheHeightSoWiderScreensGetMoreRoom)
{
    RectTransform* right = Add(canvasObject, { { 1, .5f }, { 1, .5f }, { 1, .5f }, { 0, 0 }, { 100, 100 } });
    Screen::Set(2700, 1080);
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1);
    EXPECT_NEAR(right->ScreenRect().x, 2600, 0.01);
    // The scale 720 / 1080 = 0.667 turns 100 units into 66.7 pixels, so the left edge is 1280 -
    // 66.7 = 1213.3 and the top 360 - 33.3 = 326.7.
    Screen::Set(1280, 720);
    EXPECT_NEAR(canvas->ScaleFactor(), 720.0f / 1080, 1e-5);
    ExpectRect(right->ScreenRect(),
        { 1280 - 100 * 720.0f / 1080, 360 - 50 * 720.0f / 1080, 100 * 720.0f / 1080, 100 * 720.0f / 1080 });
}

TEST_F(RectTransformTest, AnExpandingCanvasNeverCutsTheReferenceOnAScreenOfAnotherShape)
{
    // The scale becomes the smaller of width / 2337 and height / 1080. For 2048 x 1536 that is
    // min(0.876, 1.422) = 0.876; for 1169 x 540 it is min(0.5002, 0.5) = 0.5.
    canvas->expand = true;
    struct Case {
        int width;
        int height;
        float scale;
    };
    // Wider screens match the height as before; narrower ones the width.
    for (const Case c : { Case { 2700, 1080, 1 }, Case { 2048, 1536, 2048.0f / 2337 },
             Case { 1920, 1080, 1920.0f / 2337 }, Case { 1169, 540, 0.5f } }) {
        Screen::Set(c.width, c.height);
        EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4) << c.width << "x" << c.height;
        // Pixels divided by the scale give the visible units; the half unit of slack absorbs
        // rounding.
        EXPECT_GE(c.width / canvas->ScaleFactor(), 2337 - 0.5f);
        EXPECT_GE(c.height / canvas->ScaleFactor(), 1080 - 0.5f);
    }
}

TEST(ImageGeometryTest, FillAndAspectFitShrinkTheDrawnBox)
{
    Rect box { 100, 200, 400, 100 };
    EXPECT_EQ(Image::FilledRect(box, FillMethod::Horizontal, 0, 0.25f), (Rect { 100, 200, 100, 100 }));
    // Origin 1 fills from the right, so the left edge is 100 + 400 - 100 = 400.
    EXPECT_EQ(Image::FilledRect(box, FillMethod::Horizontal, 1, 0.25f), (Rect { 400, 200, 100, 100 }));
    // Vertical fills grow from the bottom edge (screen y is down).
    EXPECT_EQ(Image::FilledRect(box, FillMethod::Vertical, 0, 0.5f), (Rect { 100, 250, 400, 50 }));
    // A fraction above 1 is clamped, so the drawn box does not outgrow the given one.
    EXPECT_EQ(Image::FilledRect(box, FillMethod::Vertical, 0, 1.5f), box);
    // The box is 4:1, so an aspect of 2 is limited by the height: 200 x 100, centred at 100 + (400
    // - 200) / 2 = 200. The square below is limited by its width and centred vertically.
    EXPECT_EQ(Image::FitRect(box, 2), (Rect { 200, 200, 200, 100 }));
    EXPECT_EQ(Image::FitRect({ 0, 0, 100, 100 }, 2), (Rect { 0, 25, 100, 50 }));
}

}
