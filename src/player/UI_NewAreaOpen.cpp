/*
 * Greets an unlocked room and pays its rewards. Show first loads the room's reward row, then opens
 * the popup, opens the room's set and pays from that same row; Accept closes the popup and sets
 * off the set's appearance. The reward rows are reused: they are hidden, then handed out by
 * NextRow through index.
 */
#include "player/UI_NewAreaOpen.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ReferenceCheck.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "player/RewardAcceter.h"
#include "player/RoomSetOpener.h"
#include "player/UI_RewardItem.h"

void UI_NewAreaOpen::Awake()
{
    acceptListener = button->onClick.AddListener([this] { Accept(); });
}

void UI_NewAreaOpen::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("UI_NewAreaOpen.areaText", areaText);
    check.Require("UI_NewAreaOpen.newAreaPopup", newAreaPopup);
    check.Require("UI_NewAreaOpen.button", button);
    check.Require("UI_NewAreaOpen.rewardAcceter", rewardAcceter);
    check.Require("UI_NewAreaOpen.unLockRoomRewardTable", unLockRoomRewardTable);
    check.Require("UI_NewAreaOpen.stageManager", stageManager);
}

void UI_NewAreaOpen::Show(RoomType shownRoom)
{
    // Must run first: it sets roomType and roomReward, which the calls below use.
    Initialize(shownRoom);
    newAreaPopup->SetActive(true);
    stageManager->ActivateNextRoomSet(roomType);
    rewardAcceter->GetItemPool(roomReward.reward_ItemPools);
    rewardAcceter->GetWorkBench(roomReward.reward_WorkBenches);
}

void UI_NewAreaOpen::Accept()
{
    newAreaPopup->SetActive(false);
    stageManager->ActivateNextRoomSetAction();
}

void UI_NewAreaOpen::Initialize(RoomType shownRoom)
{
    roomType = shownRoom;
    roomReward = unLockRoomRewardTable->Get(shownRoom);
    // A room without a name gets an empty text; find, unlike operator[], adds no entry to the map.
    auto name = areaNames.find(shownRoom);
    areaText->text = name != areaNames.end() ? name->second : std::string();
    UpdateRewardItem();
}

// Workbenches first, then the pool stages; the row's items and recipes are
// neither shown nor paid.
void UI_NewAreaOpen::UpdateRewardItem()
{
    HideRewardItems();
    for (CraftTableType type : roomReward.reward_WorkBenches) {
        if (UI_RewardItem* row = NextRow())
            row->InitializeWorkBenchReward(type);
    }
    // Only the number of stages matters here: the row's picture and text do not depend on the
    // stage passed.
    for (size_t stage = 0; stage < roomReward.reward_ItemPools.size(); ++stage) {
        if (UI_RewardItem* row = NextRow())
            row->InitializeItemPoolReward(ItemPoolStage::Wool);
    }
    // index counts rewards, even those that found no row, so 0 means both lists were empty.
    if (noRewardNotice)
        noRewardNotice->SetActive(index == 0);
}

void UI_NewAreaOpen::HideRewardItems()
{
    // Reset together with the hiding, so that NextRow starts again at the first row.
    index = 0;
    for (UI_RewardItem* row : rewardItems) {
        if (row)
            row->Hide();
    }
}

// Kept for the designers: clears the area's name.
void UI_NewAreaOpen::SetText()
{
    areaText->text.clear();
}

// A room with more rewards than rows shows the first ones; all are still paid.
UI_RewardItem* UI_NewAreaOpen::NextRow()
{
    // With 2 rows and 3 rewards, the third call finds index at 2, logs, returns null and leaves
    // index at 3.
    if (index >= static_cast<int32_t>(rewardItems.size())) {
        Log::Write("UI_NewAreaOpen: the room has more rewards than rows");
        ++index;
        return nullptr;
    }
    return rewardItems[static_cast<size_t>(index++)];
}
