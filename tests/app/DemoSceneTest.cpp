/*
 * Plays the demo scene through driver commands and then reads the cat, the notice and the camera
 * straight from the scene. Steps are given in game time, so the results do not depend on how fast
 * the machine runs. Starting values are taken before the input, and the checks compare against
 * them.
 */
#include "HeadlessHost.h"

#include "app/demo/DemoCat.h"
#include "app/demo/DemoNotice.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"

namespace {

using DemoSceneTest = HeadlessHost;

TEST_F(DemoSceneTest, TappingTheCatMakesItJumpWithASoundAndLandWhereItStood)
{
    GameObject* cat = host->CurrentScene()->Find("Cat");
    ASSERT_NE(cat, nullptr);
    AudioSource* voice = cat->GetComponent<AudioSource>();
    ASSERT_NE(voice, nullptr);
    ASSERT_NE(voice->clip, nullptr) << "the jump's sound did not load";
    // Recorded before the tap, because landing is judged against this height.
    const float ground = cat->Position().y;
    Ok(R"({"cmd":"tap","name":"Cat"})");
    EXPECT_EQ(voice->PlayCount(), 1);
    // Ten frames are a sixth of a second, early enough to find the cat still in the air.
    Ok(R"({"cmd":"frames","n":10})");
    EXPECT_GT(cat->Position().y, ground + 0.2f);
    // A second tap in mid-air is ignored rather than stacking jumps.
    Ok(R"({"cmd":"tap","name":"Cat"})");
    EXPECT_EQ(cat->GetComponent<DemoCat>()->JumpCount(), 1);
    // A whole second is long enough for the jump to end; a stacked second jump would also show up
    // in the count above.
    Ok(R"({"cmd":"step","seconds":1})");
    EXPECT_NEAR(cat->Position().y, ground, 1e-4);
}

TEST_F(DemoSceneTest, ANoticeShowsForTwoSecondsOfGameTime)
{
    GameObject* notice = host->CurrentScene()->Find("Canvas/Notice");
    ASSERT_NE(notice, nullptr);
    DemoNotice* shower = notice->GetComponent<DemoNotice>();
    Ok(R"({"cmd":"frames","n":1})");
    EXPECT_TRUE(shower->IsShowing()) << "the welcome notice";
    Ok(R"({"cmd":"step","seconds":2.1})");
    EXPECT_FALSE(shower->IsShowing());

    Ok(R"({"cmd":"tap","name":"Cat"})");
    EXPECT_EQ(Listed("NoticeText")["text"], "야옹!");
    Ok(R"({"cmd":"step","seconds":1.9})");
    // The steps add up to 1.9 s and then 2.1 s after the tap, so the two checks close in on the
    // two-second limit from both sides.
    EXPECT_TRUE(shower->IsShowing());
    Ok(R"({"cmd":"step","seconds":0.2})");
    EXPECT_FALSE(shower->IsShowing());
}

TEST_F(DemoSceneTest, DraggingTheRoomPansTheCameraSidewaysWithinTheRoom)
{
    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    const float startY = camera->gameObject->Position().y;
    // Drag left on the wall, away from the cat and the buttons.
    Ok(R"({"cmd":"press","x":800,"y":150})");
    Ok(R"({"cmd":"move","x":700,"y":150})");
    // This move also goes 10 pixels down, which lets the test see that vertical movement does not
    // reach the camera.
    Ok(R"({"cmd":"move","x":500,"y":160})");
    Ok(R"({"cmd":"release"})");
    float moved = camera->gameObject->Position().x;
    EXPECT_GT(moved, 1.0f);
    EXPECT_FLOAT_EQ(camera->gameObject->Position().y, startY);

    // A long drag stops at the room's edge.
    Ok(R"({"cmd":"press","x":1100,"y":150})");
    // Eleven moves, from x 1000 down to 0, carry the pointer 1100 pixels from where it was
    // pressed.
    for (int x = 1000; x >= 0; x -= 100)
        Ok(R"({"cmd":"move","x":)" + std::to_string(x) + R"(,"y":150})");
    Ok(R"({"cmd":"release"})");
    float edge = camera->gameObject->Position().x;
    // The first drag must have stopped short of the edge, or it would not have shown free panning.
    EXPECT_GT(edge, moved);
    Ok(R"({"cmd":"press","x":1100,"y":150})");
    Ok(R"({"cmd":"move","x":100,"y":150})");
    Ok(R"({"cmd":"release"})");
    // Another 1000 pixels in the same direction change nothing, so this position really is the
    // limit.
    EXPECT_FLOAT_EQ(camera->gameObject->Position().x, edge);
}

}
