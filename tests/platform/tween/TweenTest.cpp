/*
 * Tests tweens by stepping a scene through game time in quarter seconds and reading positions,
 * values and callbacks at known moments. A tween is started by a static function, adjusted by
 * chained calls such as SetEase or OnComplete, and then moved on by Scene::Step without further
 * calls. The returned Tween is kept where a test must kill or query it.
 */
#include "platform/tween/Tween.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Time.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Binary-exact steps keep the sums of game time exact.
constexpr float TweenStep = 0.25f;

struct TweenFixture : testing::Test {
    Scene scene;
    GameObject* item = scene.CreateObject("item");
    int completions = 0;

    // Runs whole frames, each a Step and then its FinishFrame; four of them make one second.
    void Advance(int frames)
    {
        for (int frame = 0; frame < frames; ++frame) {
            scene.Step(TweenStep);
            scene.FinishFrame();
        }
    }
};

TEST_F(TweenFixture, JumpArcsToItsEndAndCompletesOnce)
{
    item->SetPosition({ 0, 0, 0 });
    // Jump height 2, one jump, one second. Halfway, x is 4 * 0.5 = 2 and y is at the top of the
    // arc.
    Tween jump = Tween::DoJump(item, { 4, 0, 0 }, 2, 1, 1).SetEase(Ease::Linear).OnComplete([this] { ++completions; });

    Advance(2);
    EXPECT_FLOAT_EQ(item->Position().x, 2);
    EXPECT_FLOAT_EQ(item->Position().y, 2);
    EXPECT_EQ(completions, 0);
    Advance(2);
    EXPECT_EQ(item->Position(), (Vector3 { 4, 0, 0 }));
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(jump.IsComplete());
    Advance(4);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenFixture, SeveralJumpsEachReachTheHeight)
{
    item->SetPosition({ 0, 1, 0 });
    // Two jumps of height 3 share two seconds, so y peaks at 1 + 3 = 4 after 0.5 and 1.5 seconds
    // and lands on 1 between them.
    Tween::DoJump(item, { 0, 1, 0 }, 3, 2, 2).SetEase(Ease::Linear);
    Advance(2);
    EXPECT_FLOAT_EQ(item->Position().y, 4);
    Advance(2);
    EXPECT_FLOAT_EQ(item->Position().y, 1);
    Advance(2);
    EXPECT_FLOAT_EQ(item->Position().y, 4);
}

TEST_F(TweenFixture, MovesInXAndYRunSideBySideWithTheirOwnEases)
{
    GameObject* parent = scene.CreateObject("parent");
    parent->transform.localPosition = { 10, 0, 0 };
    item->SetParent(parent);
    item->SetPosition({ 10, 0, 0 });
    Tween::DoMoveX(item, 14, 1).SetEase(Ease::InQuad);
    Tween::DoMoveY(item, 2, 0.5f).SetEase(Ease::Linear).OnComplete([this] { ++completions; });

    Advance(2);
    // InQuad at half time gives 0.25: 10 + 4 * 0.25 = 11. The y move takes half a second and is
    // already done.
    EXPECT_FLOAT_EQ(item->Position().x, 11);
    EXPECT_FLOAT_EQ(item->Position().y, 2);
    EXPECT_EQ(completions, 1);
    Advance(2);
    EXPECT_EQ(item->Position(), (Vector3 { 14, 2, 0 }));
    // DoMoveX works in world space; under a parent at x 10 the local x is 14 - 10 = 4.
    EXPECT_FLOAT_EQ(item->transform.localPosition.x, 4);

    Tween::DoLocalMoveY(item, -1, 0.25f);
    Advance(1);
    EXPECT_FLOAT_EQ(item->transform.localPosition.y, -1);
}

TEST_F(TweenFixture, DelayWaitsAndTheStartIsReadWhenItBegins)
{
    item->SetPosition({ 0, 0, 0 });
    Tween::DoMoveX(item, 4, 0.5f).SetEase(Ease::Linear).SetDelay(0.5f);
    Advance(1);
    EXPECT_FLOAT_EQ(item->Position().x, 0);
    // Moved during the delay: the tween must start from 2, so 0.25 seconds into its 0.5 it stands
    // at 2 + 2 * 0.5 = 3.
    item->SetPosition({ 2, 0, 0 });
    Advance(2);
    EXPECT_FLOAT_EQ(item->Position().x, 3);
    Advance(1);
    EXPECT_FLOAT_EQ(item->Position().x, 4);
}

TEST_F(TweenFixture, KilledTweenStopsWhereItIsAndNeverCompletes)
{
    Tween move = Tween::DoLocalMoveX(item, 8, 1).SetEase(Ease::Linear).OnComplete([this] { ++completions; });
    Advance(1);
    move.Kill();
    Advance(4);
    // One frame of the move gives 8 * 0.25 = 2, which must stay after the kill.
    EXPECT_FLOAT_EQ(item->transform.localPosition.x, 2);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(move.IsComplete());
}

TEST_F(TweenFixture, TweenDiesWithItsObject)
{
    Tween scale = Tween::DoScale(item, { 3, 3, 1 }, 1).OnComplete([this] { ++completions; });
    Tween::DoMoveY(item, 5, 1).OnComplete([this] { ++completions; });
    Advance(1);
    scene.Destroy(item);
    Advance(6);
    EXPECT_FALSE(scale.IsActive());
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenFixture, KillAllStopsOnlyThatObjectsTweens)
{
    GameObject* other = scene.CreateObject("other");
    Tween::DoLocalMoveX(item, 1, 0.5f).OnComplete([this] { ++completions; });
    // Adding 10 instead of 1 tells the two callbacks apart in one counter.
    Tween::DoLocalMoveX(other, 1, 0.5f).OnComplete([this] { completions += 10; });
    Tween::KillAll(item);
    Advance(2);
    EXPECT_EQ(completions, 10);
}

TEST_F(TweenFixture, ZeroTimeScaleFreezesTweens)
{
    Tween::DoLocalMoveX(item, 1, 0.5f).SetEase(Ease::Linear);
    Time::timeScale = 0;
    Advance(4);
    EXPECT_FLOAT_EQ(item->transform.localPosition.x, 0);
    // timeScale is static, so it must go back to 1 for later tests as well as for this tween to
    // finish.
    Time::timeScale = 1;
    Advance(2);
    EXPECT_FLOAT_EQ(item->transform.localPosition.x, 1);
}

TEST_F(TweenFixture, AnchoredJumpGoesThroughGetterAndSetter)
{
    Vector2 anchored { 100, 200 };
    Tween::DoJump(
        item, [&anchored] { return anchored; }, [&anchored](Vector2 value) { anchored = value; }, { 100, 350 }, 1, 1, 1)
        .SetEase(Ease::Linear)
        .OnComplete([this] { ++completions; });
    Advance(2);
    // Halfway between 200 and 350 is 275, plus the jump height of 1.
    EXPECT_FLOAT_EQ(anchored.y, 276);
    Advance(2);
    EXPECT_EQ(anchored, (Vector2 { 100, 350 }));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenFixture, CompletionCallbackMayStartTheNextTween)
{
    float alpha = 1;
    Tween::DoFloat(
        nullptr, [&alpha] { return alpha; }, [&alpha](float value) { alpha = value; }, 0, 0.5f)
        .SetEase(Ease::Linear)
        .OnComplete([this] { Tween::DoLocalMoveX(item, 2, 0.5f).SetEase(Ease::Linear); });
    Advance(2);
    EXPECT_FLOAT_EQ(alpha, 0);
    // The callback has started the second tween, but it has not moved yet; it gets its own half
    // second next.
    EXPECT_FLOAT_EQ(item->transform.localPosition.x, 0);
    Advance(2);
    EXPECT_FLOAT_EQ(item->transform.localPosition.x, 2);
}

TEST_F(TweenFixture, FailingCallbackIsLoggedAndOtherTweensGoOn)
{
    Log::Clear();
    // The throw comes in the first frame, while the other tween still has a frame to run.
    Tween::DoLocalMoveX(item, 1, 0.25f).OnComplete([] { throw std::logic_error("twice"); });
    GameObject* other = scene.CreateObject("other");
    Tween::DoLocalMoveY(other, 3, 0.5f).OnComplete([this] { ++completions; });
    Advance(2);
    EXPECT_TRUE(Log::Contains("tween abandoned: twice"));
    EXPECT_FLOAT_EQ(other->transform.localPosition.y, 3);
    EXPECT_EQ(completions, 1);
}

}
