#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/RewardRecords.h"

struct Quest {
    int32_t id = 0;
    QuestType type = QuestType::Main;
    QuestBehavior behavior = QuestBehavior::Craft;
    // The item concerned; nullptr for the behaviours without one.
    const ItemSO* targetSO = nullptr;
    CraftTableType workBenchType = CraftTableType::Wood_WorkBench;
    RoomType roomType = RoomType::Room;
    int32_t required = 0;
    int32_t exp = 0;
    std::vector<Reward_Item> questReward_Items;

    // True for the behaviours that have no target item (Clean, AchieveLevel,
    // ActiveRoom, ActiveWorkBench); it serves the designer's view only.
    bool MyVisibleFunction() const;
};

struct QuestSet {
    QuestSetType questSetType = QuestSetType::Quest_Room_1;
    std::string QuestName;
    std::vector<Quest> quests;

    // The first quest with that id, or nullptr.
    const Quest* Get(int32_t id) const;
    // Numbers the quests 1, 2, 3 ... in list order (a designer command).
    void AutoIndexing();
};
