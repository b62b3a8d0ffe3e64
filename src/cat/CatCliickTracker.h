#pragma once

#include <cstdint>
#include <vector>

#include "content/ItemSO.h"
#include "platform/Component.h"
#include "platform/EventList.h"

// A ladder of tap goals, each paying some of one item when reached. Nothing
// feeds it taps or loads it yet, and nothing saves it.
class CatCliickTracker : public Component {
public:
    // The goals in order, with the reward amount of each.
    std::vector<int32_t> goalCounts;
    std::vector<int32_t> rewardAmounts;
    int32_t goalClickCount = 0;
    int32_t currentCount = 0;
    int32_t rewardAmount = 0;
    int32_t allCount = 0;
    int32_t currentIndex = 0;
    const ItemSO* rewardItem = nullptr;
    EventList<> OnUpdateCount;

    // The goal is held past the last one.
    static constexpr int32_t GoalAfterLast = 150;

    // An index beyond the ladder takes its last goal.
    void LoadAndApply(int index, int currentCount);
    // One tap, whatever the amount: a reached goal counts no further.
    void UpdateCount(int amount);
    void ActivateNextGoal();

    bool Reached() const { return goalClickCount > 0 && currentCount == goalClickCount; }

private:
    void TakeGoal(int index);
};
