/*
 * Checks the coroutines that a component runs through its scene. Recorder's sequences append a
 * mark when they get past a wait, and the tests compare the marks after a chosen number of frames.
 * A frame here is Step, which moves the clocks and resumes timed and next-frame waits, followed by
 * FinishFrame, which resumes end-of-frame waits and carries out destruction. No real time is
 * slept; even the real-time waits advance with Step.
 */
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr float Frame = 1.0f / 60;

class Recorder : public Component {
public:
    std::vector<std::string> marks;

    // Taken by value, seconds is copied into the coroutine's own frame and stays valid while the
    // sequence is suspended.
    Sequence GameWait(float seconds)
    {
        co_await WaitSeconds(seconds);
        marks.push_back("game");
    }

    Sequence RealWait(float seconds)
    {
        co_await WaitRealSeconds(seconds);
        marks.push_back("real");
    }

    Sequence Child()
    {
        marks.push_back("child-start");
        co_await NextFrame();
        marks.push_back("child-end");
    }

    Sequence Parent()
    {
        co_await Child();
        marks.push_back("parent-after-child");
        co_await EndOfFrame();
        marks.push_back("end-of-frame");
    }

    Sequence Failing()
    {
        // A sequence runs up to its first wait inside StartSequence, so this wait moves the throw
        // into a later Step.
        co_await NextFrame();
        throw std::runtime_error("broken step");
    }
};

struct Fixture : testing::Test {
    Scene scene;
    Recorder* recorder = nullptr;

    void SetUp() override
    {
        scene.BeginAssembly();
        recorder = scene.CreateObject("recorder")->AddComponent<Recorder>();
        scene.EndAssembly();
    }

    void RunFrames(int count)
    {
        for (int frame = 0; frame < count; ++frame) {
            scene.Step(Frame);
            scene.FinishFrame();
        }
    }

    // The cast cuts off the fraction, so 0.5 is added to round to the nearest frame: 0.1 s gives
    // 6.5 and thus 6 frames.
    void RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds * 60 + 0.5f)); }
};

using SequenceTest = Fixture;

TEST_F(SequenceTest, GameAndRealWaitsEndAfterTheirTime)
{
    recorder->StartSequence(recorder->GameWait(1.0f));
    recorder->StartSequence(recorder->RealWait(0.5f));
    // 27 frames fall short of the 30 that the real wait needs. The next 6 pass it, and 30 more
    // make 63, past the 60 of the game wait.
    RunSeconds(0.45f);
    EXPECT_TRUE(recorder->marks.empty());
    RunSeconds(0.1f);
    EXPECT_EQ(recorder->marks, std::vector<std::string>({ "real" }));
    RunSeconds(0.5f);
    EXPECT_EQ(recorder->marks, std::vector<std::string>({ "real", "game" }));
}

// Past 2^19 s a float clock no longer moves by a 1/60 s frame.
TEST_F(SequenceTest, AOneSecondWaitTakesSixtyFramesAfterAWeekOfPlay)
{
    // 604800 s lies beyond 2^19 = 524288, where neighbouring floats are 0.0625 apart. Adding 1/60,
    // less than half that gap, would round back to the old value.
    Time::time = 7 * 24 * 3600.0;
    recorder->StartSequence(recorder->GameWait(1.0f));
    RunFrames(59);
    EXPECT_TRUE(recorder->marks.empty());
    RunFrames(1);
    EXPECT_EQ(recorder->marks, std::vector<std::string>({ "game" }));
}

TEST_F(SequenceTest, TimeScaleZeroFreezesOnlyGameTimeWaits)
{
    Time::timeScale = 0;
    recorder->StartSequence(recorder->GameWait(0.5f));
    recorder->StartSequence(recorder->RealWait(0.5f));
    RunSeconds(2.0f);
    EXPECT_EQ(recorder->marks, std::vector<std::string>({ "real" }));
    // The game wait kept its full 0.5 s during the freeze, so the 36 frames that follow are enough
    // to end it.
    Time::timeScale = 1;
    RunSeconds(0.6f);
    EXPECT_EQ(recorder->marks, std::vector<std::string>({ "real", "game" }));
}

TEST_F(SequenceTest, StoppedSequenceNeverResumes)
{
    SequenceHandle handle = recorder->StartSequence(recorder->GameWait(0.2f));
    EXPECT_TRUE(recorder->IsSequenceRunning(handle));
    recorder->StopSequence(handle);
    EXPECT_FALSE(recorder->IsSequenceRunning(handle));
    RunSeconds(1.0f);
    EXPECT_TRUE(recorder->marks.empty());
    EXPECT_EQ(scene.Sequences().Count(), 0u);
}

TEST_F(SequenceTest, DeactivationStopsSequencesButDisablingDoesNot)
{
    recorder->StartSequence(recorder->GameWait(0.2f));
    recorder->SetEnabled(false);
    RunSeconds(0.3f);
    EXPECT_EQ(recorder->marks, std::vector<std::string>({ "game" }));

    recorder->SetEnabled(true);
    recorder->StartSequence(recorder->GameWait(0.2f));
    recorder->gameObject->SetActive(false);
    // Switching the object back on must not revive the stopped wait, so the mark from the first
    // part stays the only one.
    recorder->gameObject->SetActive(true);
    RunSeconds(0.5f);
    EXPECT_EQ(recorder->marks, std::vector<std::string>({ "game" }));
}

TEST_F(SequenceTest, AwaitedChildRunsToItsEndBeforeTheParentGoesOn)
{
    recorder->StartSequence(recorder->Parent());
    EXPECT_EQ(recorder->marks, std::vector<std::string>({ "child-start" }));
    // Child's end and the parent's next mark fall in the same Step; returning from an awaited
    // child costs no extra frame.
    scene.Step(Frame);
    EXPECT_EQ(recorder->marks, std::vector<std::string>({ "child-start", "child-end", "parent-after-child" }));
    scene.FinishFrame();
    EXPECT_EQ(recorder->marks.back(), "end-of-frame");
}

TEST_F(SequenceTest, DestroyingTheOwnerEndsItsSequencesAndAnErrorEndsOnlyItsOwn)
{
    recorder->StartSequence(recorder->Failing());
    recorder->StartSequence(recorder->GameWait(0.1f));
    // The throw must neither escape Step nor stop the other sequence of the same component.
    RunSeconds(0.2f);
    EXPECT_EQ(recorder->marks, std::vector<std::string>({ "game" }));

    recorder->StartSequence(recorder->GameWait(1.0f));
    scene.Destroy(recorder->gameObject);
    RunFrames(1);
    // The recorder is gone by now, so the scene is asked instead of the component.
    EXPECT_EQ(scene.Sequences().Count(), 0u);
}

}
