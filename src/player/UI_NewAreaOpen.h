#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "content/ContentEnums.h"
#include "content/UnLockRoomRewardTable.h"
#include "platform/Component.h"
#include "platform/EventList.h"

class Button;
class GameObject;
class RewardAcceter;
class RoomSetOpener;
class Text;
class UI_RewardItem;

// The popup that greets a room just unlocked: the room's name and what
// opening it grants. Showing it pays the grants and opens the room's first
// set; accepting it lets that set appear.
class UI_NewAreaOpen : public Component {
public:
    Text* areaText = nullptr;
    GameObject* newAreaPopup = nullptr;
    // The accept button.
    Button* button = nullptr;
    std::vector<UI_RewardItem*> rewardItems;
    RewardAcceter* rewardAcceter = nullptr;
    const UnLockRoomRewardTable* unLockRoomRewardTable = nullptr;
    // The row being shown.
    RoomReward roomReward;
    RoomType roomType = RoomType::Room;
    // The next free reward row.
    int32_t index = 0;
    // The stage manager, which opens the room's first furniture set.
    RoomSetOpener* stageManager = nullptr;
    // The name each room is greeted with.
    std::map<RoomType, std::string> areaNames;
    // Shown instead of the rows when opening the room grants nothing; may be null.
    GameObject* noRewardNotice = nullptr;

    void Awake() override;
    void RequiredReferences(ReferenceCheck& check) const override;

    void Show(RoomType shownRoom);
    void Accept();
    void Initialize(RoomType shownRoom);
    void UpdateRewardItem();
    void HideRewardItems();
    void SetText();

private:
    UI_RewardItem* NextRow();

    Subscription acceptListener;
};
