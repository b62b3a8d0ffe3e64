#include "ui/views/SaveNoticeView.h"

#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"

namespace {

void Seconds(Scene& scene, float seconds)
{
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
        scene.Step(1.0f / 60);
        scene.FinishFrame();
    }
}

// The toast shows when a save fails, goes after its time, and a failure while
// it is up keeps it up for the whole time again.
TEST(SaveNoticeViewTest, AFailedSaveShowsTheToastForAWhile)
{
    Log::SetEcho(false);
    Scene scene;
    EventList<> saveFailed;
    SaveNoticeView* notice = BuildSaveNotice(*scene.CreateObject("Popups"), saveFailed);
    scene.Step(1.0f / 60);
    EXPECT_TRUE(scene.MissingReferences().empty());
    EXPECT_FALSE(notice->toast->ActiveSelf());

    saveFailed.Invoke();
    EXPECT_TRUE(notice->toast->ActiveSelf());
    Seconds(scene, 2);
    saveFailed.Invoke();
    Seconds(scene, 2);
    EXPECT_TRUE(notice->toast->ActiveSelf()) << "the second failure began the time again";
    Seconds(scene, SaveNoticeView::ShowSeconds);
    EXPECT_FALSE(notice->toast->ActiveSelf());
}

} // namespace
