/*
 * Sends hand-placed screen positions to the PointerInput singleton and checks which scene objects
 * and input actions respond. Each test closes the scene assembly that SetUp left open, then sends
 * a press, any moves and a release in that order. World objects report through PointerProbe into
 * one shared list, while UI boxes count clicks or move their content. The action test also runs a
 * frame after each pointer call and reads the actions then.
 */
#include "platform/input/PointerInput.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/input/InputAction.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Logs callbacks into a list owned by the fixture, so a test can compare their order as well as
// their number. Probes on several objects share that list, which does not tell which object was
// called.
class PointerProbe : public Component {
public:
    explicit PointerProbe(std::vector<std::string>& calls)
        : calls(calls)
    {
    }
    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const PointerEventData&) override { calls.push_back("down"); }
    void OnPointerUp(const PointerEventData&) override { calls.push_back("up"); }
    void OnPointerClick(const PointerEventData&) override { calls.push_back("click"); }
    void OnBeginDrag(const PointerEventData&) override { calls.push_back("begin"); }
    void OnDrag(const PointerEventData& data) override
    {
        calls.push_back("drag " + std::to_string(static_cast<int>(data.position.x)));
    }
    void OnEndDrag(const PointerEventData&) override { calls.push_back("end"); }

    std::vector<std::string>& calls;
};

// Screen 2000 x 1000, 200 pixels per world unit, world origin at the centre.
class PointerInputTest : public ::testing::Test {
protected:
    // A half height of 2.5 units puts 5 units into 1000 pixels, hence 200 per unit. The cat's 2 x
    // 2 collider at the origin covers x 800 to 1200 and y 300 to 700. Assembly stays open so that
    // a test can add objects before it calls EndAssembly.
    void SetUp() override
    {
        Screen::Set(2000, 1000);
        PointerInput::Instance().Reset();
        scene.BeginAssembly();
        scene.CreateObject("Main Camera")->AddComponent<Camera>()->orthographicSize = 2.5f;
        canvasObject = scene.CreateObject("Canvas");
        canvasObject->AddComponent<Canvas>()->referenceResolution = { 2000, 1000 };
        cat = scene.CreateObject("cat");
        cat->AddComponent<BoxCollider2D>()->size = { 2, 2 };
        cat->AddComponent<PointerProbe>(calls);
    }
    // The input singleton and the screen size outlive the fixture, so anything left set here would
    // reach the next test.
    void TearDown() override
    {
        PointerInput::Instance().Reset();
        Screen::Set(2337, 1080);
    }

    // Takes the top left corner in pixels from the parent's top left corner, so a nested box gets
    // an offset and not a screen position. Anchored y grows upwards, hence the minus sign: 450
    // down becomes -450. The canvas reference equals the screen size, so one unit is one pixel.
    GameObject* UiBox(const char* name, Rect screen, GameObject* parent)
    {
        GameObject* object = parent->CreateChild(name);
        auto* rect = object->AddComponent<RectTransform>();
        rect->anchorMin = rect->anchorMax = { 0, 1 };
        rect->pivot = { 0, 1 };
        rect->anchoredPosition = { screen.x, -screen.y };
        rect->sizeDelta = { screen.width, screen.height };
        object->AddComponent<Image>();
        return object;
    }

    void Frame()
    {
        scene.Step(1.0f / 60);
        scene.FinishFrame();
    }

    Scene scene;
    GameObject* canvasObject = nullptr;
    GameObject* cat = nullptr;
    std::vector<std::string> calls;
    PointerInput& pointer = PointerInput::Instance();
};

TEST_F(PointerInputTest, TapOnAWorldColliderIsDownUpClick)
{
    scene.EndAssembly();
    pointer.PointerDown({ 1000, 500 });
    // About 5.8 pixels from the press, below the threshold of 16, so the release still counts as a
    // click.
    pointer.PointerMove({ 1005, 503 });
    pointer.PointerUp({ 1005, 503 });
    EXPECT_EQ(calls, (std::vector<std::string> { "down", "up", "click" }));
}

TEST_F(PointerInputTest, MovingPastTheThresholdDragsInsteadOfClicking)
{
    scene.EndAssembly();
    pointer.PointerDown({ 1000, 500 });
    pointer.PointerMove({ 1030, 500 });
    // x 1900 is far outside the cat, whose right edge is at 1200, yet the drag stays with the
    // pressed object.
    pointer.PointerMove({ 1900, 500 });
    pointer.PointerUp({ 1900, 500 });
    EXPECT_EQ(calls, (std::vector<std::string> { "down", "begin", "drag 1030", "drag 1900", "up", "end" }));
}

TEST_F(PointerInputTest, ReleasingOffThePressedObjectIsNoClick)
{
    GameObject* other = scene.CreateObject("other");
    other->transform.localPosition = { 3, 0, 0 };
    other->AddComponent<BoxCollider2D>();
    other->AddComponent<PointerProbe>(calls);
    scene.EndAssembly();
    // The release is 600 pixels away, so the raised threshold rules out a drag and leaves the
    // change of object as the reason for no click. x 1600 is world x 3, the centre of the other
    // box. The value is put back below because the singleton keeps it.
    pointer.dragThreshold = 10000;
    pointer.PointerDown({ 1000, 500 });
    pointer.PointerUp({ 1600, 500 });
    pointer.dragThreshold = 16;
    EXPECT_EQ(calls, (std::vector<std::string> { "down", "up" }));
}

TEST_F(PointerInputTest, ButtonsOverTheWorldTakeTheTapAndDisabledOnesStillBlock)
{
    GameObject* buttonObject = UiBox("button", { 950, 450, 100, 100 }, canvasObject);
    auto* button = buttonObject->AddComponent<Button>();
    int clicks = 0;
    auto clickListener = button->onClick.AddListener([&] { ++clicks; });
    scene.EndAssembly();

    pointer.PointerDown({ 1000, 500 });
    EXPECT_TRUE(button->IsPressed());
    pointer.PointerUp({ 1000, 500 });
    EXPECT_FALSE(button->IsPressed());
    button->interactable = false;
    pointer.PointerDown({ 1000, 500 });
    pointer.PointerUp({ 1000, 500 });
    EXPECT_EQ(clicks, 1);
    // The cat lies under the button at this point, so an empty list shows that neither tap fell
    // through to it.
    EXPECT_TRUE(calls.empty());
}

// IsPressed holds from the frame of the press until the frame of the release, while the pressed
// and released flags last one frame each. The position follows moves in between.
TEST_F(PointerInputTest, GameClickActionsReportPressAndReleaseForTheComingFrame)
{
    scene.EndAssembly();
    InputAction* click = InputAction::Find("GameClick");
    InputAction* position = InputAction::Find("GameClickPosition");
    ASSERT_NE(click, nullptr);
    ASSERT_NE(position, nullptr);
    int performed = 0;
    // The action outlives the test; the listener ends with the test.
    auto listener = click->performed.AddListener([&] { ++performed; });
    Frame();

    pointer.PointerDown({ 300, 200 });
    Frame();
    EXPECT_EQ(performed, 1);
    EXPECT_TRUE(click->IsPressed());
    EXPECT_TRUE(click->WasPressedThisFrame());
    EXPECT_EQ(position->ReadValue(), (Vector2 { 300, 200 }));
    pointer.PointerMove({ 350, 220 });
    Frame();
    EXPECT_FALSE(click->WasPressedThisFrame());
    EXPECT_EQ(position->ReadValue(), (Vector2 { 350, 220 }));
    pointer.PointerUp({ 360, 230 });
    Frame();
    EXPECT_TRUE(click->WasReleasedThisFrame());
    EXPECT_FALSE(click->IsPressed());
    Frame();
    EXPECT_FALSE(click->WasReleasedThisFrame());
    EXPECT_EQ(InputAction::Find("NoSuchAction"), nullptr);
}

TEST_F(PointerInputTest, DraggingInAScrollAreaMovesItsContentWithinLimits)
{
    GameObject* view = UiBox("view", { 100, 100, 400, 200 }, canvasObject);
    view->AddComponent<RectMask>();
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->vertical = false;
    scroll->inertia = false;
    GameObject* contentObject = UiBox("content", { 0, 0, 1000, 200 }, view);
    scroll->content = contentObject->GetComponent<RectTransform>();
    GameObject* row = UiBox("row", { 0, 0, 100, 200 }, contentObject);
    int clicks = 0;
    auto clickListener = row->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    scene.EndAssembly();

    pointer.PointerDown({ 150, 200 });
    pointer.PointerUp({ 150, 200 });
    EXPECT_EQ(clicks, 1);
    // A drag that starts on a button in the list scrolls the list and does not click.
    pointer.PointerDown({ 150, 200 });
    pointer.PointerMove({ 100, 200 });
    pointer.PointerMove({ 50, 205 });
    pointer.PointerUp({ 50, 205 });
    EXPECT_EQ(clicks, 1);
    // The whole way from the press counts, including the part before the drag began: 50 - 150 =
    // -100. The 5 pixels of y are ignored because vertical is off.
    EXPECT_FLOAT_EQ(scroll->content->anchoredPosition.x, -100);
    EXPECT_FLOAT_EQ(scroll->content->anchoredPosition.y, 0);
    // The row now lies partly left of the view; that part is masked and not hit.
    pointer.PointerDown({ 50, 200 });
    pointer.PointerUp({ 50, 200 });
    EXPECT_EQ(clicks, 1);
    // The content stops where its right edge meets the view's.
    pointer.PointerDown({ 450, 200 });
    pointer.PointerMove({ -2000, 200 });
    pointer.PointerUp({ -2000, 200 });
    // The lowest offset is view width minus content width, 400 - 1000 = -600, however far the
    // pointer goes.
    EXPECT_FLOAT_EQ(scroll->content->anchoredPosition.x, -600);
}

}
