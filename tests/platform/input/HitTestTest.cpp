/*
 * Checks which objects lie under a screen point and in what order, and which targets are listed
 * for a pointer. SetUp opens an assembly with a camera and a canvas; a test adds its boxes with
 * WorldBox and UiBox, then must call EndAssembly before asking. HitNames turns the raycast result
 * into object names, front to back. Screen points count from the top left with y downwards, while
 * world y points up.
 */
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/input/PointerTargets.h"
#include "platform/input/Raycaster.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderLayers.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A 2000 x 1000 screen, a camera at the origin seeing 10 x 5 world units
// (200 pixels per unit, the world origin at the screen centre), and a canvas
// at scale 1.
class HitTestTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Screen::Set(2000, 1000);
        scene.BeginAssembly();
        camera = scene.CreateObject("Main Camera")->AddComponent<Camera>();
        // This is half the visible height: 2 * 2.5 = 5 units over 1000 pixels gives 200 pixels per
        // unit.
        camera->orthographicSize = 2.5f;
        canvasObject = scene.CreateObject("Canvas");
        // A reference resolution equal to the screen size keeps the canvas at scale 1, so UI units
        // are pixels.
        canvasObject->AddComponent<Canvas>()->referenceResolution = { 2000, 1000 };
    }
    // The screen size is shared state and would otherwise carry over into later tests.
    void TearDown() override { Screen::Set(2337, 1080); }

    GameObject* WorldBox(const char* name, Vector3 position, const char* sortingLayer = "Default", int order = 0)
    {
        GameObject* object = scene.CreateObject(name);
        object->transform.localPosition = position;
        auto* sprite = object->AddComponent<SpriteRenderer>();
        sprite->sprite = "box";
        sprite->sortingLayerName = sortingLayer;
        sprite->sortingOrder = order;
        // The collider is 400 pixels wide and high, centred on the object. Boxes less than 1 unit
        // from the origin therefore overlap at the screen centre.
        object->AddComponent<BoxCollider2D>()->size = { 2, 2 };
        return object;
    }

    GameObject* UiBox(const char* name, Rect screen, GameObject* parent = nullptr)
    {
        GameObject* object = (parent ? parent : canvasObject)->CreateChild(name);
        auto* rect = object->AddComponent<RectTransform>();
        // With anchors and pivot at the top left, the rect counts from the parent's top left
        // corner, which for the canvas is that of the screen. UI y points up, hence the minus: a
        // box 100 pixels down gets y = -100.
        rect->anchorMin = rect->anchorMax = { 0, 1 };
        rect->pivot = { 0, 1 };
        rect->anchoredPosition = { screen.x, -screen.y };
        rect->sizeDelta = { screen.width, screen.height };
        object->AddComponent<Image>();
        return object;
    }

    std::vector<std::string> HitNames(Vector2 screen)
    {
        std::vector<std::string> names;
        for (const RaycastResult& hit : Raycaster::RaycastAll(scene, screen))
            names.push_back(hit.gameObject->name);
        return names;
    }

    Scene scene;
    Camera* camera = nullptr;
    GameObject* canvasObject = nullptr;
};

TEST_F(HitTestTest, UiComesFirstThenWorldFrontMostFirst)
{
    // Both UI boxes contain (1000, 500). The button comes later among the canvas's children, so it
    // lies over the panel.
    UiBox("back panel", { 900, 400, 400, 400 });
    UiBox("front button", { 950, 450, 100, 100 })->AddComponent<Button>();
    // Both boxes cover the screen centre (world origin); the lower one stands in front.
    WorldBox("high", { 0, 0.5f, 0 });
    WorldBox("low", { 0, -0.5f, 0 });
    scene.EndAssembly();

    EXPECT_EQ(HitNames({ 1000, 500 }), (std::vector<std::string> { "front button", "back panel", "low", "high" }));
    EXPECT_EQ(Raycaster::Raycast(scene, { 1000, 500 })->name, "front button");
}

TEST_F(HitTestTest, SortingLayerThenOrderThenHeightDecideWhichSpriteIsInFront)
{
    // The sorting layer outranks the order within it, so even order 50 leaves this box behind the
    // ones on Default.
    WorldBox("rug on top order", { 0, -0.9f, 0 }, "Rug", 50);
    WorldBox("high order", { 0, 0.9f, 0 }, "Default", 3);
    // Layer and order are equal for these two, which leaves the height to decide; the lower one
    // comes first.
    WorldBox("low", { 0, -0.5f, 0 });
    WorldBox("high", { 0, 0.5f, 0 });
    scene.EndAssembly();

    EXPECT_EQ(HitNames({ 1000, 500 }), (std::vector<std::string> { "high order", "low", "high", "rug on top order" }));
}

TEST_F(HitTestTest, RenderLayersOutsideTheCullingMaskAndPassThroughUiAreNotHit)
{
    GameObject* editOnly = WorldBox("edit only", { 0, -0.5f, 0 });
    editOnly->layer = RenderLayers::EditMode;
    WorldBox("bound", { 0, 0.5f, 0 })->layer = RenderLayers::Bound;
    UiBox("label", { 900, 400, 200, 200 })->GetComponent<Image>()->raycastTarget = false;
    GameObject* faded = UiBox("faded group", { 900, 400, 200, 200 });
    faded->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    UiBox("inside faded", { 900, 400, 200, 200 }, faded);
    // Layers are bit positions in the mask. Clearing one bit hides that layer from the camera and
    // thereby from hit testing.
    camera->cullingMask = RenderLayers::Everything & ~(1 << RenderLayers::EditMode);
    scene.EndAssembly();

    EXPECT_EQ(HitNames({ 1000, 500 }), (std::vector<std::string> { "bound" }));
    camera->cullingMask = RenderLayers::Everything;
    // With the full mask back, the edit-only box is hit again, and comes first because it stands
    // lower.
    EXPECT_EQ(HitNames({ 1000, 500 }), (std::vector<std::string> { "edit only", "bound" }));
}

TEST_F(HitTestTest, WorldIsNotHitInTheLetterboxBars)
{
    // The camera now covers screen rows 100 to 900, with bars of 100 pixels above and below.
    camera->rect = { 0, 0.1f, 1, 0.8f };
    // Four units over 800 pixels keep the scale at 200 pixels per unit.
    camera->orthographicSize = 2;
    // At 10 units high the box reaches well beyond the view, so a miss in the bar comes from the
    // camera's rect and not from the box's edge.
    WorldBox("wide", { 0, 0, 0 })->GetComponent<BoxCollider2D>()->size = { 10, 10 };
    scene.EndAssembly();

    EXPECT_EQ(HitNames({ 1000, 120 }), (std::vector<std::string> { "wide" }));
    EXPECT_TRUE(HitNames({ 1000, 80 }).empty());
}

TEST_F(HitTestTest, TargetListNamesButtonsWithLabelsThenWorldColliders)
{
    GameObject* button = UiBox("Start", { 100, 100, 300, 100 });
    // A button that can't be pressed is still listed, with its interactable flag false.
    button->AddComponent<Button>()->interactable = false;
    GameObject* label = button->CreateChild("Label");
    label->AddComponent<RectTransform>()->Stretch();
    label->AddComponent<Text>()->text = "시작하기";
    UiBox("Hidden", { 100, 300, 100, 100 })->SetActive(false);
    WorldBox("cat", { 1, 1, 0 });
    // The camera sees x from -5 to 5, so a box at 40 is off screen and must be left out, as is the
    // inactive one above.
    WorldBox("far away", { 40, 0, 0 });
    scene.EndAssembly();

    auto targets = ListPointerTargets(scene);
    ASSERT_EQ(targets.size(), 3u);
    // The label lies on top of its button and is listed first; the button also takes over the
    // label's text.
    EXPECT_EQ(targets[0].name, "Label");
    EXPECT_EQ(targets[0].kind, "text");
    EXPECT_EQ(targets[1].kind, "button");
    EXPECT_EQ(targets[1].path, "Canvas/Start");
    EXPECT_EQ(targets[1].text, "시작하기");
    EXPECT_FALSE(targets[1].interactable);
    EXPECT_EQ(targets[1].rect, (Rect { 100, 100, 300, 100 }));
    EXPECT_EQ(targets[2].kind, "world");
    // The cat's 2 x 2 box around (1, 1) at 200 pixels per unit from the centre (1000, 500).
    EXPECT_EQ(targets[2].rect, (Rect { 1000, 100, 400, 400 }));
}

}
