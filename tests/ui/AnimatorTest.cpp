/*
 * Tests the components that play an animation clip on a press, on a gain or on hiding, together
 * with the check box group. Each test builds small objects on the fixture's canvas, fills in the
 * fields, and calls Assemble before acting, because clip names and durations are worked out from
 * the fields by then. Time moves only through StepSeconds, so clip lengths can be checked against
 * exact waits.
 */
#include "AudioFixture.h"

#include "platform/anim/AnimationPlayer.h"
#include "platform/input/PointerInput.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/audio/CheckBox.h"
#include "ui/audio/CheckBoxButton.h"
#include "ui/effect/ButtonAnimator.h"
#include "ui/effect/GetAnimator.h"
#include "ui/effect/HideAnimator.h"

namespace {

// Makes a pulse that grows to 1.2 at half the length and returns to 1: a clip of 0.2 seconds peaks
// at 0.1.
AnimationClip Clip(const std::string& name, float length)
{
    AnimationClip clip;
    clip.name = name;
    clip.length = length;
    clip.scaleKeys = { { 0, { 1, 1, 1 } }, { length / 2, { 1.2f, 1.2f, 1 } }, { length, { 1, 1, 1 } } };
    return clip;
}

// Automatic play is off, so a clip found playing was started by the component under test.
AnimationPlayer* PlayerWith(GameObject* object, std::initializer_list<AnimationClip> clips)
{
    auto* player = object->AddComponent<AnimationPlayer>();
    player->playAutomatically = false;
    player->clips = clips;
    return player;
}

class AnimatorTest : public AudioFixture {
protected:
    // The pointer input is one instance shared by all tests, so it is reset to keep a press from
    // reaching the next one.
    void TearDown() override { PointerInput::Instance().Reset(); }
};

TEST_F(AnimatorTest, PressOnAButtonThatTakesNoClicksStillPlaysItsClipAndSound)
{
    GameObject* object = UiChild(canvas, "Craft", {}, { 150, 150 });
    object->AddComponent<Image>();
    auto* button = object->AddComponent<Button>();
    button->interactable = false;
    int clicks = 0;
    auto clickListener = button->onClick.AddListener([&clicks] { ++clicks; });
    auto* animator = object->AddComponent<ButtonAnimator>();
    animator->anim = PlayerWith(object, { Clip("Idle", 1), Clip("Press", 0.2f) });
    // Index 1 picks the second clip; Idle in front of it shows that the index is used and not
    // simply the first clip.
    animator->elementIndex = 1;
    animator->button = button;
    Assemble();
    ASSERT_EQ(animator->clickAnimationName, "Press");

    // Read after Assemble, when the object's rectangle on the screen can be relied on.
    Vector2 centre = object->GetComponent<RectTransform>()->ScreenRect().Center();
    PointerInput::Instance().PointerDown(centre);
    // A frame between down and up lets the press be handled. It is far shorter than the 0.2-second
    // clip, which is therefore still playing at the check.
    StepSeconds(1.0f / 60);
    PointerInput::Instance().PointerUp(centre);
    EXPECT_TRUE(animator->anim->IsPlaying("Press"));
    EXPECT_EQ(LastUISound(), "BUTTON_CLICK_SFX");
    EXPECT_EQ(clicks, 0);
}

TEST_F(AnimatorTest, CounterGainPlaysItsClipThenItsSound)
{
    GameObject* counter = UiChild(canvas, "Coins");
    auto* animator = counter->AddComponent<GetAnimator>();
    animator->anim = PlayerWith(counter, { Clip("Get", 0.3f) });
    animator->audioClipEnum = AudioClipEnum::CUSTOMER_COIN_SFX;
    Assemble();
    animator->PlayAnimationWithSound();
    EXPECT_TRUE(animator->anim->IsPlaying("Get"));
    EXPECT_EQ(LastUISound(), "CUSTOMER_COIN_SFX");
}

// PlayAnim has to be awaited inside a coroutine, which a test body is not. This component runs one
// and sets finished only once the awaited sequence has ended.
class HideProbe : public Component {
public:
    HideAnimator* animator = nullptr;
    bool finished = false;
    void Run() { StartSequence(Wait()); }

private:
    Sequence Wait()
    {
        co_await animator->PlayAnim();
        finished = true;
    }
};

TEST_F(AnimatorTest, HideSequencePlaysEachPlayersClipAndLastsTheFirstOnesLength)
{
    GameObject* bar = UiChild(canvas, "Bar");
    GameObject* list = UiChild(canvas, "List");
    auto* animator = canvas->AddComponent<HideAnimator>();
    // One index serves both players, giving HideBar from the first and HideList from the second.
    animator->elementIndex = 1;
    animator->anims = { PlayerWith(bar, { Clip("Show", 1), Clip("HideBar", 0.5f) }),
        PlayerWith(list, { Clip("Show", 1), Clip("HideList", 2) }) };
    auto* probe = canvas->AddComponent<HideProbe>();
    probe->animator = animator;
    Assemble();
    EXPECT_EQ(animator->hideAnimationName, (std::vector<std::string> { "HideBar", "HideList" }));
    EXPECT_FLOAT_EQ(animator->duration, 0.5f);

    probe->Run();
    EXPECT_TRUE(animator->anims[0]->IsPlaying("HideBar"));
    EXPECT_TRUE(animator->anims[1]->IsPlaying("HideList"));
    // The wait follows the first clip's 0.5 seconds: at 0.45 it is still running, at 0.55 it is
    // over, though HideList lasts 2 seconds.
    StepSeconds(0.45f);
    EXPECT_FALSE(probe->finished);
    StepSeconds(0.1f);
    EXPECT_TRUE(probe->finished);
}

TEST_F(AnimatorTest, CheckBoxGroupKeepsOneBoxCheckedAndLeavesOffObjectsAlone)
{
    auto* group = canvas->AddComponent<CheckBox>();
    std::vector<CheckBoxButton*> boxes;
    for (const char* name : { "A", "B", "C" }) {
        GameObject* box = UiChild(canvas, name);
        auto* checkBox = box->AddComponent<CheckBoxButton>();
        checkBox->button = box->AddComponent<Button>();
        checkBox->on = { UiChild(box, "Check") };
        checkBox->off = { UiChild(box, "Empty") };
        boxes.push_back(checkBox);
    }
    group->boxButtons = boxes;
    Assemble();

    // Checking B must also clear A and C, which the group does through its list of boxes.
    boxes[1]->button->onClick.Invoke();
    EXPECT_FALSE(boxes[0]->on[0]->ActiveSelf());
    EXPECT_TRUE(boxes[1]->on[0]->ActiveSelf());
    EXPECT_FALSE(boxes[2]->on[0]->ActiveSelf());
    for (CheckBoxButton* box : boxes)
        EXPECT_TRUE(box->off[0]->ActiveSelf()) << "the group switches only the on objects";
}

} // namespace
