/*
 * Shows the level-up popup for a level with six rewards and checks both the visible rows and what
 * was paid out. The rewards go into the table before the popup is built from it; Show then fills
 * the rows and grants the rewards.
 */
#include "player/PlayerFixture.h"

#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "player/LevelRewardAccepter.h"
#include "player/PlayerViews.h"
#include "player/UI_LevelUpPopup.h"
#include "player/UI_RewardItem.h"

#include <gtest/gtest.h>

namespace {

// A level that pays more than one line of rewards shows a row for each one.
TEST(LevelUpPopup, ShowsARowForEveryRewardOfTheMostGenerousLevel)
{
    PlayerFixture f;
    Screen::Set(2337, 1080);
    ItemSO* coin = f.Coin();
    ItemSO* wood = f.Item(ItemType::Wood);
    LevelExpAndReward& two = f.levels.Table[1];
    two.levelReward_Items = { { coin, 100 }, { wood, 1 }, { wood, 2 }, { wood, 3 }, { wood, 4 } };
    two.levelReward_WorkBench = { { CraftTableType::Soil_WorkBench } };
    f.scene.BeginAssembly();
    BuildItemLibrary(*f.scene.CreateObject("Managers"), f.content);
    GameObject* canvas = f.scene.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    UI_LevelUpPopup* popup = BuildLevelUpPopup(*canvas, f.levels,
        f.player->gameObject->GetComponent<LevelRewardAccepter>(), nullptr);
    f.scene.EndAssembly();

    // Level 2 reads Table[1], which holds five items and one workbench, hence six rows.
    popup->Show(2);
    std::vector<std::string> shown;
    // Inactive rows are skipped, so a spare row does not count as shown.
    for (UI_RewardItem* row : popup->ui_rewardItems) {
        if (row->gameObject->ActiveInHierarchy())
            shown.push_back(row->amountText->text);
    }
    EXPECT_EQ(shown.size(), 6u);
    // The first row is the workbench, so the item amounts start at the second.
    EXPECT_EQ(std::vector<std::string>(shown.begin() + 1, shown.end()),
        (std::vector<std::string> { "100", "1", "2", "3", "4" }));
    // The four wood rewards add up: 1 + 2 + 3 + 4 = 10.
    EXPECT_EQ(f.inventory->GetNumberOfItem(wood), 10);
    EXPECT_EQ(f.resource->money, 100);
}

}
