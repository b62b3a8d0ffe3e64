#pragma once

#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/EventList.h"

class Button;
class GameObject;
class LevelRewardAccepter;
class NextSetOpener;
class Text;
class UI_RewardItem;
struct LevelExpAndReward;
struct LevelExpTable;

// The popup of a level-up: it shows what the new level grants, pays it at
// once and opens the next set of furniture; accepting it lets that set
// appear (and at the last level, the ending).
class UI_LevelUpPopup : public Component {
public:
    static constexpr int32_t LastLevel = 8;

    Text* levelText = nullptr;
    GameObject* rewardContainer = nullptr;
    GameObject* LevelUpPopup = nullptr;
    // The accept button.
    Button* button = nullptr;
    std::vector<UI_RewardItem*> ui_rewardItems;
    const LevelExpTable* levelExpTable = nullptr;
    // The row being shown.
    const LevelExpAndReward* levelExpAndReward = nullptr;
    int32_t level = 0;
    // The next free reward row.
    int32_t index = 0;
    LevelRewardAccepter* levelRewardAccepter = nullptr;
    // The stage manager, which opens the house's next furniture set.
    NextSetOpener* stageManager = nullptr;

    void Awake() override;
    void RequiredReferences(ReferenceCheck& check) const override;

    void Show(int shownLevel);
    void Initialize(int shownLevel);
    void Accept();

private:
    UI_RewardItem* NextRow();

    Subscription acceptListener;
};
