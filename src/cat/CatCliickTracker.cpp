#include "cat/CatCliickTracker.h"

#include <algorithm>

#include "platform/Log.h"

void CatCliickTracker::LoadAndApply(int index, int count)
{
    if (goalCounts.empty() || rewardAmounts.size() != goalCounts.size()) {
        Log::Write("CatCliickTracker: no goals, nothing loaded");
        return;
    }
    TakeGoal(std::clamp(index, 0, static_cast<int>(goalCounts.size()) - 1));
    currentCount = count;
    OnUpdateCount.Invoke();
}

void CatCliickTracker::UpdateCount(int)
{
    ++allCount;
    if (currentCount == goalClickCount)
        return;
    ++currentCount;
    OnUpdateCount.Invoke();
}

// Past the last goal the ladder holds one more goal of 150 with the last
// reward. The counters change before the listeners hear of it: announcing the
// old, reached goal first would show its claim button once more and pay the
// last reward twice.
void CatCliickTracker::ActivateNextGoal()
{
    if (goalCounts.empty() || rewardAmounts.size() != goalCounts.size()) {
        Log::Write("CatCliickTracker: no goals, nothing to activate");
        return;
    }
    const int last = static_cast<int>(goalCounts.size()) - 1;
    if (currentIndex + 1 <= last) {
        TakeGoal(currentIndex + 1);
    } else {
        currentIndex = last;
        goalClickCount = GoalAfterLast;
    }
    currentCount = 0;
    OnUpdateCount.Invoke();
}

void CatCliickTracker::TakeGoal(int index)
{
    currentIndex = index;
    goalClickCount = goalCounts[index];
    rewardAmount = rewardAmounts[index];
}
