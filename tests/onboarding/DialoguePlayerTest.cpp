/*
 * Tests a dialogue that types its lines one by one and moves on by taps. Starting it hides the hud
 * and shows the first line; for each line one tap shows the text whole and the next goes on, until
 * the last tap closes the dialogue and brings the hud back. The tests advance the scene in fixed
 * frames, since typing and the box's animation run on game time.
 */
#include "onboarding/DialoguePlayer.h"
#include "content/DialogueTable.h"
#include "onboarding/StoryViews.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/anim/Typewriter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace {

constexpr float DialogueFrame = 1.0f / 60;

// The dialogue's own view over a stand-in hud, with three lines: the girl
// twice, then the cat.
struct DialogueFixture : testing::Test {
    Scene scene;
    DialogueSet set { DialgoueType::Prologue,
        { { "소녀", "먼지가 많네.", Character::Girl }, { "소녀", "청소부터 하자!", Character::Girl },
            { "고양이", "냐옹, 도와줄게.", Character::Cat } } };
    // Points at the set above, which must therefore be declared first and outlive the table.
    DialogueTable table { { &set } };
    GameObject* hud = nullptr;
    DialoguePlayer* dialogue = nullptr;

    void SetUp() override
    {
        Log::SetEcho(false);
        scene.BeginAssembly();
        GameObject* canvas = scene.CreateObject("Canvas");
        canvas->AddComponent<RectTransform>();
        hud = canvas->CreateChild("Hud");
        dialogue = BuildDialogueView(*canvas, *hud, table);
        scene.EndAssembly();
    }

    // Runs whole frames only. The margin of half a frame keeps rounding in the sum from adding
    // one: for 1/60 second the loop runs at 0 and stops at 1/60, which is past 1/120.
    void Step(float seconds)
    {
        for (float done = 0; done < seconds - DialogueFrame / 2; done += DialogueFrame) {
            scene.Step(DialogueFrame);
            scene.FinishFrame();
        }
    }

    void Tap() { dialogue->nextButton->onClick.Invoke(); }
    const std::string& Shown() const { return dialogue->scriptText->text; }
    // The box must exist and carry an animation player, as neither lookup is checked.
    AnimationPlayer& BoxAppearance() const
    {
        return *dialogue->DialogueGroup->Find("Box")->GetComponent<AnimationPlayer>();
    }
};

TEST_F(DialogueFixture, EveryLineTakesTwoTapsEvenWhenItHasFinishedTyping)
{
    dialogue->PlayDialogue(DialgoueType::Prologue);
    Step(DialogueFrame);
    EXPECT_FALSE(hud->ActiveSelf());
    EXPECT_TRUE(dialogue->DialogueGroup->ActiveSelf());
    EXPECT_EQ(dialogue->nameText->text, "소녀");
    // If the line were already whole, the first tap below would prove nothing.
    ASSERT_NE(Shown(), "먼지가 많네.") << "the line should still be typing";

    Tap();
    EXPECT_EQ(Shown(), "먼지가 많네.") << "the first tap shows the line whole";
    Tap();
    Step(DialogueFrame);
    EXPECT_NE(Shown(), "먼지가 많네.") << "the second tap moves on";

    // Typed to its end, the second line still waits for its first tap.
    Step(3);
    ASSERT_EQ(Shown(), "청소부터 하자!");
    Tap();
    EXPECT_EQ(Shown(), "청소부터 하자!");
    // Still 1, the second line counted from 0, so this tap has not moved on.
    EXPECT_EQ(dialogue->methodOrder, 1);
    Tap();
    EXPECT_EQ(dialogue->nameText->text, "고양이");

    // The last line takes its two taps like the others; the second one ends the dialogue.
    Tap();
    Tap();
    EXPECT_FALSE(dialogue->DialogueGroup->ActiveSelf());
    EXPECT_TRUE(hud->ActiveSelf());
}

// Lines one and two are the girl's and the third is the cat's, so the animation is expected at the
// first and third lines only.
TEST_F(DialogueFixture, TheBoxReplaysItsAppearanceOnlyWhenTheSpeakerChanges)
{
    dialogue->PlayDialogue(DialgoueType::Prologue);
    Step(DialogueFrame);
    EXPECT_TRUE(BoxAppearance().IsPlaying("Appear")) << "the box appears with the first line";
    EXPECT_EQ(dialogue->portrait->sprite, "Girl_Portrait");
    EXPECT_EQ(dialogue->imgRect->sizeDelta, (Vector2 { 716, 783 }));
    // Lets the first appearance run out, so that one seen playing later must be a new start.
    Step(1);
    ASSERT_FALSE(BoxAppearance().IsPlaying());

    Tap();
    Tap();
    Step(DialogueFrame);
    EXPECT_FALSE(BoxAppearance().IsPlaying()) << "the same speaker goes on in the standing box";

    Tap();
    Tap();
    Step(DialogueFrame);
    EXPECT_TRUE(BoxAppearance().IsPlaying("Appear"));
    // One frame after the change the time is near 0, which shows a replay from the beginning.
    EXPECT_LT(BoxAppearance().PlaybackTime(), 0.05f);
    EXPECT_EQ(dialogue->portrait->sprite, "Cat_Portrait");
    // The picture's size changes with the speaker, so it has to be set along with the portrait.
    EXPECT_EQ(dialogue->imgRect->sizeDelta, (Vector2 { 656, 460 }));
    EXPECT_EQ(dialogue->currentChar, Character::Cat);
}

} // namespace
