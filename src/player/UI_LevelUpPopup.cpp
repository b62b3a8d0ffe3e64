/*
 * Presents a level-up and pays for it. Show fills the reward rows, opens the popup and asks for
 * the payment straight away, so Accept has only to close it, set off the furniture set and, at the
 * last level, the ending. The rows are a fixed pool that is reused: Initialize hides them all,
 * then NextRow hands them out in order, with index as the cursor.
 */
#include "player/UI_LevelUpPopup.h"

#include <string>

#include "content/LevelExpTable.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ReferenceCheck.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "player/LevelRewardAccepter.h"
#include "player/NextSetOpener.h"
#include "player/Player.h"
#include "player/UI_RewardItem.h"
#include "state/GameManager.h"
#include "ui/UIManager.h"

void UI_LevelUpPopup::Awake()
{
    acceptListener = button->onClick.AddListener([this] { Accept(); });
}

void UI_LevelUpPopup::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("UI_LevelUpPopup.levelText", levelText);
    check.Require("UI_LevelUpPopup.LevelUpPopup", LevelUpPopup);
    check.Require("UI_LevelUpPopup.button", button);
    check.Require("UI_LevelUpPopup.levelExpTable", levelExpTable);
    check.Require("UI_LevelUpPopup.levelRewardAccepter", levelRewardAccepter);
}

void UI_LevelUpPopup::Show(int shownLevel)
{
    // Comes before this popup is activated, so that it is the earlier one that gets hidden.
    if (UIManager::Instance)
        UIManager::Instance->HideCurrentPopup();
    Initialize(shownLevel);
    LevelUpPopup->SetActive(true);
    if (stageManager)
        stageManager->ActivateNextSet();
    // Payment is asked for by level, not by row, so the call is made even when Initialize found
    // nothing to show.
    levelRewardAccepter->GetReward(shownLevel);
}

// Workbenches first, then recipes, then items and coins.
void UI_LevelUpPopup::Initialize(int shownLevel)
{
    level = shownLevel;
    index = 0;
    levelExpAndReward = levelExpTable->Get(level);
    levelText->text = std::to_string(level);
    // Rows left from an earlier level-up would otherwise stay visible when this level grants fewer
    // rewards.
    for (UI_RewardItem* row : ui_rewardItems) {
        if (row)
            row->Hide();
    }
    if (!levelExpAndReward) {
        Log::Write("UI_LevelUpPopup: level " + std::to_string(level) + " has no row in the level table");
        return;
    }
    for (const Reward_WorkBench& reward : levelExpAndReward->levelReward_WorkBench) {
        if (UI_RewardItem* row = NextRow())
            row->InitializeWorkBenchReward(reward.workBenchType);
    }
    for (const Reward_Recipe& reward : levelExpAndReward->levelReward_Recipes) {
        UI_RewardItem* row = NextRow();
        if (row && reward.recipeSO && reward.recipeSO->ItemSo)
            row->InitializeRecipeReward(reward.recipeSO->ItemSo->itemName);
    }
    for (const Reward_Item& reward : levelExpAndReward->levelReward_Items) {
        if (UI_RewardItem* row = NextRow())
            row->Initialize(reward.itemSO, reward.amount);
    }
}

void UI_LevelUpPopup::Accept()
{
    LevelUpPopup->SetActive(false);
    if (stageManager)
        stageManager->ActivateNextSetActiopn();
    if (Player::Instance && Player::Instance->level == LastLevel && GameManager::Instance)
        GameManager::Instance->AllClear();
}

// A level with more rewards than rows shows the first ones; all are still paid.
UI_RewardItem* UI_LevelUpPopup::NextRow()
{
    // With 3 rows, index 0 to 2 each give a row; a fourth call logs and returns null. An unset
    // entry in the list also comes back as null, so callers test the result.
    if (index >= static_cast<int32_t>(ui_rewardItems.size())) {
        Log::Write("UI_LevelUpPopup: level " + std::to_string(level) + " has more rewards than rows");
        ++index;
        return nullptr;
    }
    return ui_rewardItems[static_cast<size_t>(index++)];
}
