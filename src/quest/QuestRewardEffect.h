#pragma once

#include <vector>

class UI_RewardItem;

// The fly-in of a claimed quest's reward rows. The reward icon maker stands
// above the quests and implements this; the assembly hands it to the board.
class QuestRewardEffect {
public:
    virtual ~QuestRewardEffect() = default;
    virtual void ShowRewardEffect(const std::vector<UI_RewardItem*>& uI_RewardItems) = 0;
};
