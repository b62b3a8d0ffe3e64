/*
 * Checks how an AnimationPlayer samples its clips, fires their events and switches between them.
 * The fixture gives one object a short clip, Pop, and a looping one, Spin; track setters and the
 * event listener write into fixture fields that the tests read. Time moves either through whole
 * scene frames or by calling the player's own Advance.
 */
#include "platform/anim/AnimationPlayer.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"

#include <gtest/gtest.h>

namespace {

// An eighth of a second is exact in binary, so repeated steps add up without rounding error.
constexpr float Step = 0.125f;

struct AnimationFixture : testing::Test {
    Scene scene;
    GameObject* effect = nullptr;
    AnimationPlayer* player = nullptr;
    float alpha = 1;
    // Starts at -1, a value no key holds, so a 0 read before any step proves that the clip was
    // applied at time 0.
    int frame = -1;
    std::vector<std::string> events;
    // Declared after scene, it is destroyed before it, while the player still exists.
    Subscription eventListener;

    void SetUp() override
    {
        scene.BeginAssembly();
        effect = scene.CreateObject("effect");
        effect->transform.localPosition = { 2, 3, 0 };
        player = effect->AddComponent<AnimationPlayer>();
        player->clips.push_back(PopClip());
        player->clips.push_back(
            AnimationClip { .name = "Spin", .length = 1, .loop = true, .events = { { 0.5f, "half", nullptr } } });
        eventListener = player->onEvent.AddListener([this](std::string name) { events.push_back(name); });
        scene.EndAssembly();
    }

    AnimationClip PopClip()
    {
        AnimationClip clip { .name = "Pop", .length = 0.5f };
        clip.scaleKeys = { { 0, { 1, 1, 1 } }, { 0.25f, { 1.5f, 1.5f, 1 } }, { 0.5f, { 1, 1, 1 } } };
        // Offsets add to the position the object had when the clip began: from y = 3, the last key
        // ends at 4.
        clip.offsetKeys = { { 0, { 0, 0, 0 } }, { 0.5f, { 0, 1, 0 } } };
        clip.floatTracks = { { [this](GameObject&, float value) { alpha = value; }, { { 0, 1 }, { 0.5f, 0 } } } };
        clip.frameTracks = { { [this](GameObject&, int value) { frame = value; },
            { { 0, 0 }, { 0.2f, 1 }, { 0.4f, 2 } } } };
        clip.events = { { 0.3f, "hit", nullptr } };
        return clip;
    }

    void Advance(int frames)
    {
        for (int index = 0; index < frames; ++index) {
            scene.Step(Step);
            scene.FinishFrame();
        }
    }
};

TEST_F(AnimationFixture, FirstClipPlaysOnActivationAndItsTracksFollowTheKeys)
{
    EXPECT_TRUE(player->IsPlaying("Pop"));
    EXPECT_FLOAT_EQ(player->CurrentClipLength(), 0.5f);
    EXPECT_FLOAT_EQ(alpha, 1);
    EXPECT_EQ(frame, 0);

    // At 0.125 s the scale is halfway from 1 to 1.5, while offset and alpha have covered a quarter
    // of their way.
    Advance(1);
    EXPECT_FLOAT_EQ(effect->transform.localScale.x, 1.25f);
    EXPECT_FLOAT_EQ(effect->transform.localPosition.y, 3.25f);
    EXPECT_FLOAT_EQ(alpha, 0.75f);
    EXPECT_EQ(frame, 0);
    // Now at 0.375 s, the scale is halfway back to 1. Frame keys hold without blending, so the key
    // at 0.2 applies until 0.4.
    Advance(2);
    EXPECT_FLOAT_EQ(effect->transform.localScale.x, 1.25f);
    EXPECT_EQ(frame, 1);
    EXPECT_EQ(events, std::vector<std::string> { "hit" });

    // The clock would reach 0.625 s, past the end at 0.5, and the object keeps the values of the
    // last keys.
    Advance(2);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(effect->transform.localScale, (Vector3 { 1, 1, 1 }));
    EXPECT_EQ(effect->transform.localPosition, (Vector3 { 2, 4, 0 }));
    EXPECT_FLOAT_EQ(alpha, 0);
    EXPECT_EQ(frame, 2);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(AnimationFixture, LoopingClipFiresItsEventEveryCycle)
{
    ASSERT_TRUE(player->Play("Spin"));
    // Passes the event at 0.5 and 1.5 s. The third falls exactly on the end of this advance and
    // waits for the next one.
    player->Advance(2.5f);
    EXPECT_EQ(events, (std::vector<std::string> { "half", "half" }));
    EXPECT_FLOAT_EQ(player->PlaybackTime(), 0.5f);
    player->Advance(0.25f);
    EXPECT_EQ(events.size(), 3u);
    EXPECT_TRUE(player->IsPlaying("Spin"));
}

TEST_F(AnimationFixture, ReactivationRestartsTheFirstClipFromItsStart)
{
    Advance(2);
    effect->SetActive(false);
    EXPECT_FALSE(player->IsPlaying());
    // Moved while inactive, the object must be animated from its new place, so the offset ends at
    // y = 1 instead of 4.
    effect->transform.localPosition = { 0, 0, 0 };
    effect->SetActive(true);
    EXPECT_TRUE(player->IsPlaying("Pop"));
    EXPECT_FLOAT_EQ(player->PlaybackTime(), 0);
    EXPECT_FLOAT_EQ(alpha, 1);
    Advance(4);
    EXPECT_EQ(effect->transform.localPosition, (Vector3 { 0, 1, 0 }));
}

TEST_F(AnimationFixture, ClipsAreFoundByNameAndPositionAndMissingOnesAreLogged)
{
    Log::Clear();
    EXPECT_EQ(player->ClipAt(1)->name, "Spin");
    EXPECT_EQ(player->ClipAt(2), nullptr);
    EXPECT_FLOAT_EQ(player->ClipLength("Spin"), 1);
    EXPECT_FLOAT_EQ(player->ClipLength("Fade"), 0);
    EXPECT_FALSE(player->Play("Fade"));
    EXPECT_TRUE(Log::Contains("animation player of effect has no clip Fade"));
    EXPECT_TRUE(player->IsPlaying("Pop"));
}

TEST_F(AnimationFixture, EventActionMaySwitchTheClip)
{
    // Pop is already playing, so the player has to read the action from its clip list when the
    // event comes due.
    player->clips[0].events[0].action = [this](GameObject&) { player->Play("Spin"); };
    Advance(4);
    EXPECT_TRUE(player->IsPlaying("Spin"));
    // The hit at 0.3 s falls in the third step. Spin begins at 0 there, and just the fourth step
    // moves it.
    EXPECT_FLOAT_EQ(player->PlaybackTime(), 0.125f);
}

}
