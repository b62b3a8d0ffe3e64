/*
 * Checks how the view fits the screen and how presses and drags turn into camera moves, cat taps
 * or collected items. The screen tests build a bare scene for each size and read the viewport
 * after a frame. The input tests share a fixture whose SetUp leaves the scene open for changes; a
 * test then calls Assemble once and sends pointer events, with a frame after each. Screen and
 * PointerInput are shared by the whole process, so tests put them back when done.
 */
#include "camera/CameraMove.h"
#include "camera/CameraResoultion.h"
#include "camera/CameraRig.h"
#include "camera/CanvasResoultion.h"
#include "camera/PlayerInputController.h"
#include "cat/Cat.h"
#include "cat/CatItemHolder.h"
#include "cat/DragAndGet.h"
#include "cat/ItemGauge.h"
#include "cat/ItemPoolMaker.h"
#include "cat/ItemSelector.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/input/PointerInput.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "player/Item.h"
#include "player/Player.h"
#include "state/GameManager.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

constexpr float Tolerance = 1e-3f;

// The screen fitters on a camera and a UI container, for one screen size.
struct Fitted {
    Rect viewport;
    float uiScale = 0;
};

// Builds a throwaway scene and runs one frame, in which the fitters do their work. The results are
// copied out before the scene ends. The screen keeps the new size, so the caller must restore it.
Fitted FitScreen(int width, int height)
{
    Screen::Set(width, height);
    Scene scene;
    scene.BeginAssembly();
    GameObject* cameraObject = scene.CreateObject("Main Camera");
    Camera* camera = cameraObject->AddComponent<Camera>();
    cameraObject->AddComponent<CameraResoultion>();
    GameObject* canvas = scene.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    auto* canvasRect = canvas->AddComponent<RectTransform>();
    GameObject* container = scene.CreateObject("Hud", canvas);
    container->AddComponent<RectTransform>()->Stretch();
    AddCanvasResoultion(*container, canvasRect);
    scene.EndAssembly();
    scene.Step(1.0f / 60);
    scene.FinishFrame();
    return { camera->rect, container->transform.localScale.x };
}

TEST(ScreenFitTest, ViewportAndUiScaleFollowTheScreenShape)
{
    struct Case {
        int width;
        int height;
        Rect viewport;
        float uiScale;
    };
    // The numbers follow from a picture about 2.1635 times as wide as high. For 16:9, 1.7778 /
    // 2.1635 gives a height of 0.8217, and half of the remaining 0.1783 lies below it. For 2.5:1,
    // 2.1635 / 2.5 gives a width of 0.8654.
    const Case cases[] = {
        // 16:9 is narrower than the picture: full width, bars above and below.
        { 1920, 1080, { 0, (1 - 0.8217f) / 2, 1, 0.8217f }, 1 },
        // 2.5:1 is wider: full height, bars left and right, the UI shrinks.
        { 2500, 1000, { (1 - 0.8654f) / 2, 0, 0.8654f, 1 }, 0.8654f },
        // A 4:3 tablet keeps the UI at scale 1 as well.
        { 1600, 1200, { 0, (1 - 0.6163f) / 2, 1, 0.6163f }, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Fitted fitted = FitScreen(c.width, c.height);
        EXPECT_NEAR(fitted.viewport.x, c.viewport.x, Tolerance);
        EXPECT_NEAR(fitted.viewport.y, c.viewport.y, Tolerance);
        EXPECT_NEAR(fitted.viewport.width, c.viewport.width, Tolerance);
        EXPECT_NEAR(fitted.viewport.height, c.viewport.height, Tolerance);
        EXPECT_NEAR(fitted.uiScale, c.uiScale, Tolerance);
    }
    // The size is global and would carry over into later tests.
    Screen::Set(2337, 1080);
}

TEST(ScreenFitTest, ResizingRefitsAtTheNextFrame)
{
    Screen::Set(1920, 1080);
    Scene scene;
    scene.BeginAssembly();
    GameObject* cameraObject = scene.CreateObject("Main Camera");
    Camera* camera = cameraObject->AddComponent<Camera>();
    cameraObject->AddComponent<CameraResoultion>();
    scene.EndAssembly();
    scene.Step(1.0f / 60);
    EXPECT_NEAR(camera->rect.height, 0.8217f, Tolerance);
    Screen::Set(2500, 1000);
    scene.Step(1.0f / 60);
    EXPECT_NEAR(camera->rect.width, 0.8654f, Tolerance);
    // The height has to return to full as well, or the bars of the earlier shape would remain
    // beside the new ones.
    EXPECT_NEAR(camera->rect.height, 1, Tolerance);
    Screen::Set(2337, 1080);
}

// A 2000 x 1000 screen letterboxed to the picture, a camera seeing 5 world
// units of height, a house 30 units wide behind everything, the cat, and a
// canvas with one button. The tutorial's third stage is done unless a test
// says otherwise.
class CameraInputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Log::SetEcho(false);
        Log::Clear();
        Screen::Set(2000, 1000);
        PointerInput::Instance().Reset();
        scene.BeginAssembly();
        gameManager = scene.CreateObject("GameManager")->AddComponent<GameManager>();
        player = scene.CreateObject("Player")->AddComponent<Player>();
        // Panning is held back until this stage is done, so most tests need it set.
        player->onboard3 = true;
        GameObject* cameraObject = scene.CreateObject("Main Camera");
        camera = cameraObject->AddComponent<Camera>();
        camera->orthographicSize = 2.5f;
        GameObject* bound = scene.CreateObject("HouseBound");
        // Centred on the origin, the house reaches from -15 to 15 in x, which the pan limits below
        // rely on.
        bound->AddComponent<BoxCollider2D>()->size = { 30, 6 };
        GameObject* catObject = scene.CreateObject("Cat");
        // The cat stands well below the middle of the view, so presses at screen height 500, which
        // is world y 0, meet the background and not the cat.
        catObject->SetPosition({ 3, -2, 0 });
        catObject->AddComponent<BoxCollider2D>()->size = { 0.6f, 0.6f };
        cat = catObject->AddComponent<Cat>();
        gauge = catObject->AddComponent<ItemGauge>();
        gauge->cat = cat;
        cat->itemGauge = gauge;
        cat->itemSelector = catObject->AddComponent<ItemSelector>();
        GameObject* holderObject = scene.CreateObject("ItemHolder");
        auto* holder = holderObject->AddComponent<CatItemHolder>();
        auto* pool = holderObject->AddComponent<ItemPoolMaker>();
        pool->objectPoolInfo.objectTemplate = [](GameObject& item) { item.AddComponent<Item>(); };
        holder->cat = cat;
        holder->catObject = catObject;
        holder->itemPoolMaker = pool;
        cat->catItemHolder = holder;
        // The rig is given the bound and the cat, so both must exist by now. Assembly stays open
        // on purpose: tests still add items or change sizes before Assemble.
        rig = BuildCameraRig(*camera, *bound, cat);
        GameObject* canvas = scene.CreateObject("Canvas");
        canvas->AddComponent<Canvas>()->referenceResolution = { 2000, 1000 };
        GameObject* button = canvas->CreateChild("MenuButton");
        auto* rect = button->AddComponent<RectTransform>();
        // Anchored by its top left corner, and with the canvas as large as the screen, the button
        // covers the first 200 pixels each way; a press at (100, 100) lands in its middle.
        rect->anchorMin = rect->anchorMax = rect->pivot = { 0, 1 };
        rect->sizeDelta = { 200, 200 };
        button->AddComponent<Image>();
        button->AddComponent<Button>();
    }

    void TearDown() override
    {
        PointerInput::Instance().Reset();
        Screen::Set(2337, 1080);
    }

    void Assemble()
    {
        // Call this once, after the test's own changes. The frame lets the viewport settle, so
        // positions converted by ScreenOf are right only from here on.
        scene.EndAssembly();
        Frame();
    }

    void Frame()
    {
        scene.Step(1.0f / 60);
        scene.FinishFrame();
    }

    // A dropped coin at a world position that counts its collections.
    void AddItem(const std::string& name, Vector3 position)
    {
        GameObject* object = scene.CreateObject(name);
        object->SetPosition(position);
        auto* sprite = object->AddComponent<SpriteRenderer>();
        sprite->sprite = "Coin";
        sprite->sortingLayerName = "Front";
        object->AddComponent<BoxCollider2D>()->size = { 0.4f, 0.4f };
        auto* item = object->AddComponent<Item>();
        auto* collector = object->AddComponent<DragAndGet>();
        // Item and collector must know each other, so the link is set in both directions.
        item->dragAndGet = collector;
        collector->item = item;
        // The name is captured by copy, because the parameter ends with this call. An item never
        // collected has no entry in the map at all.
        itemListeners.push_back(item->onObtained.AddListener([this, name] { ++collected[name]; }));
    }

    Vector2 ScreenOf(Vector3 world) const { return camera->WorldToScreenPoint(world).XY(); }

    // Presses, slides through the points one frame each, and releases.
    void Swipe(std::initializer_list<Vector2> points)
    {
        // Needs at least one point; a single point is a plain tap. Three points take four frames:
        // one for the press, two for the moves and one for the release.
        auto point = points.begin();
        PointerInput::Instance().PointerDown(*point);
        Frame();
        for (++point; point != points.end(); ++point) {
            PointerInput::Instance().PointerMove(*point);
            Frame();
        }
        // The loop has run point to the end, so the last position is fetched anew for the release.
        PointerInput::Instance().PointerUp(*(points.end() - 1));
        Frame();
    }

    float CameraX() const { return camera->gameObject->Position().x; }
    // Half the visible width; the camera's centre keeps this far from the house's ends.
    float HalfWidth() const { return camera->orthographicSize * camera->Aspect(); }

    Scene scene;
    GameManager* gameManager = nullptr;
    Player* player = nullptr;
    Camera* camera = nullptr;
    Cat* cat = nullptr;
    ItemGauge* gauge = nullptr;
    CameraRig rig;
    std::map<std::string, int> collected;
    // Declared last and so destroyed first: the subscriptions go before the map and the scene they
    // refer to.
    std::vector<Subscription> itemListeners;
};

TEST_F(CameraInputTest, DraggingTheBackgroundKeepsThePressedPointUnderTheFinger)
{
    Assemble();
    const Vector2 press { 1000, 500 };
    // Taken before the press, while the camera is still at rest, to compare with the same world
    // point after the drag.
    const Vector3 grabbed = camera->ScreenToWorldPoint({ press.x, press.y, 0 });
    PointerInput::Instance().PointerDown(press);
    Frame();
    PointerInput::Instance().PointerMove({ 700, 520 });
    Frame();
    const Vector3 underFinger = camera->ScreenToWorldPoint({ 700, 520, 0 });
    // Only x is compared: the finger also moved 20 pixels in y, which the camera does not follow.
    EXPECT_NEAR(underFinger.x, grabbed.x, Tolerance);
    EXPECT_GT(CameraX(), 0);
    EXPECT_EQ(camera->gameObject->Position().y, 0) << "the camera never moves in y";
    // The finger resting there moves nothing further.
    const float resting = CameraX();
    // A second frame without a move shows that the drag is measured from the press and not added
    // up frame by frame.
    Frame();
    EXPECT_EQ(CameraX(), resting);
    PointerInput::Instance().PointerUp({ 700, 520 });
    Frame();
}

TEST_F(CameraInputTest, PanStopsAtTheHouseEnds)
{
    Assemble();
    // The repeated last point gives the pan one more frame at rest before the release.
    Swipe({ { 1900, 500 }, { 100, 500 }, { 100, 500 } });
    EXPECT_GT(CameraX(), 0);
    Swipe({ { 1900, 500 }, { 100, 500 }, { 100, 500 } });
    Swipe({ { 1900, 500 }, { 100, 500 }, { 100, 500 } });
    Swipe({ { 1900, 500 }, { 100, 500 }, { 100, 500 } });
    // The camera's centre stops half a view before the end, at about 15 - 5.41 = 9.59; the view's
    // edge then meets the house's edge.
    EXPECT_NEAR(CameraX(), 15 - HalfWidth(), Tolerance);
    for (int swipe = 0; swipe < 8; ++swipe)
        Swipe({ { 100, 500 }, { 1900, 500 } });
    EXPECT_NEAR(CameraX(), -15 + HalfWidth(), Tolerance);
}

TEST_F(CameraInputTest, AHouseNarrowerThanTheViewHoldsTheCameraAtItsLowerLimit)
{
    // SetUp has already built the rig, so this works because the limits are not fixed until after
    // assembly.
    scene.Find("HouseBound")->GetComponent<BoxCollider2D>()->size = { 8, 6 };
    Assemble();
    Swipe({ { 1000, 500 }, { 600, 500 } });
    // At 8 units the house is narrower than the view. The lower limit, -4 + 5.41 = 1.41, then lies
    // above the upper one, 4 - 5.41 = -1.41, and the lower one must win whichever way the drag
    // goes.
    EXPECT_NEAR(CameraX(), -4 + HalfWidth(), Tolerance);
    Swipe({ { 600, 500 }, { 1400, 500 } });
    EXPECT_NEAR(CameraX(), -4 + HalfWidth(), Tolerance);
}

TEST_F(CameraInputTest, MovesBelowOneTenthOfAUnitDoNotPan)
{
    Assemble();
    const float perUnit = camera->PixelsPerUnit();
    PointerInput::Instance().PointerDown({ 1000, 500 });
    Frame();
    PointerInput::Instance().PointerMove({ 1000 - 0.09f * perUnit, 500 });
    Frame();
    EXPECT_EQ(CameraX(), 0);
    // Still the same drag, so the distance counts from the press: once past the threshold the
    // camera moves by the whole 0.11 and not by the last 0.02.
    PointerInput::Instance().PointerMove({ 1000 - 0.11f * perUnit, 500 });
    Frame();
    EXPECT_NEAR(CameraX(), 0.11f, Tolerance);
    PointerInput::Instance().PointerUp({ 1000 - 0.11f * perUnit, 500 });
    Frame();
}

TEST_F(CameraInputTest, NoPanBeforeTheThirdTutorialStageUnlessTheTutorialIsSkipped)
{
    player->onboard3 = false;
    Assemble();
    Swipe({ { 1000, 500 }, { 500, 500 } });
    EXPECT_EQ(CameraX(), 0);
    // Changed after assembly, so the setting has to be looked up during play and not just once at
    // the start.
    gameManager->DebugOnBoardPass = true;
    Swipe({ { 1000, 500 }, { 500, 500 } });
    EXPECT_GT(CameraX(), 0);
}

TEST_F(CameraInputTest, APressOnTheBackgroundTapsTheCatAndOneOnAButtonDoesNot)
{
    Assemble();
    // Starts on the button and ends on the background: where the press began decides what the
    // whole drag does.
    Swipe({ { 100, 100 }, { 900, 100 } });
    EXPECT_EQ(CameraX(), 0) << "a drag that began on a button must not pan";
    EXPECT_FALSE(gauge->Started()) << "a press on a button is no tap on the cat";
    Swipe({ { 1000, 500 } });
    EXPECT_TRUE(gauge->Started());
    // Exactly one tap's worth, so the press was counted once although it lasted for more than one
    // frame.
    EXPECT_FLOAT_EQ(gauge->currentGauge, gameManager->reducedAmount);
}

TEST_F(CameraInputTest, ASwipeFromAnItemCollectsEveryItemItCrossesOnce)
{
    AddItem("A", { -1, 0, 0 });
    AddItem("B", { 0, 0, 0 });
    AddItem("C", { 1, 0, 0 });
    Assemble();
    const Vector2 a = ScreenOf({ -1, 0, 0 });
    const Vector2 b = ScreenOf({ 0, 0, 0 });
    const Vector2 c = ScreenOf({ 1, 0, 0 });
    // The item boxes are 0.4 wide and end 0.2 from their centres, so 0.5 is bare ground between B
    // and C. Crossing it must not end the collecting.
    const Vector2 gap = ScreenOf({ 0.5f, 0, 0 });
    // The way back passes B and A again, which must not count a second time.
    Swipe({ a, b, gap, c, b, a });
    EXPECT_EQ(collected, (std::map<std::string, int> { { "A", 1 }, { "B", 1 }, { "C", 1 } }));
    EXPECT_EQ(CameraX(), 0) << "collecting items does not pan";
    EXPECT_FALSE(gauge->Started()) << "a press on an item is no tap on the cat";
}

TEST_F(CameraInputTest, ASwipeFromTheBackgroundPansAndCollectsNothing)
{
    AddItem("A", { -1, 0, 0 });
    AddItem("B", { 0, 0, 0 });
    Assemble();
    // Starts at -2, clear of A's box, which begins at -1.2. Dragging right pulls the house along,
    // so the camera goes left and its x falls below zero.
    Swipe({ ScreenOf({ -2, 0, 0 }), ScreenOf({ -1, 0, 0 }), ScreenOf({ 0, 0, 0 }), ScreenOf({ 1, 0, 0 }) });
    EXPECT_TRUE(collected.empty());
    EXPECT_LT(CameraX(), 0);
}

} // namespace
