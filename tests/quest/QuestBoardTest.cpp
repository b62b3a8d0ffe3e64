/*
 * Tests the quest board on screen together with the tracker behind it. Progress goes in through
 * the tracker and comes out as entries, buttons and the red dot on the menu button; a claim runs
 * the other way, from a press on an entry to the tracker, inventory, resource and player. A test
 * adds its quests first and then calls Start, which hands the set to the tracker with the board
 * already built. The red dot answers to both new and claimable quests, and closing the board marks
 * the shown ones as seen.
 */
#include "player/PlayerFixture.h"

#include "platform/render/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "player/UI_RewardItem.h"
#include "quest/CloseQuestPopup.h"
#include "quest/MainQuestItem.h"
#include "quest/MainQuestView.h"
#include "quest/QuestBoardView.h"
#include "quest/QuestHub.h"
#include "quest/QuestPopupButton.h"
#include "quest/SubQuestView.h"

#include <gtest/gtest.h>

namespace {

// The board as the game builds it, over the player hub and a quest set of
// the test's own; the set starts once the scene is assembled.
struct BoardFixture : PlayerFixture {
    QuestSet set;
    ItemSO* wood = Item(ItemType::Wood);
    ItemSO* board = Item(ItemType::Board);
    ItemSO* coin = Coin();
    QuestBoard quests;
    QuestPopupButton* menuButton = nullptr;

    BoardFixture()
    {
        Screen::Set(2337, 1080);
        // The first part of an entry's task text. A quest with a target adds the item's name, as
        // in "만들기: Board"; one without shows this text alone.
        content.questTextTable.table = { { QuestBehavior::Craft, "만들기:" },
            { QuestBehavior::Clean, "쓰레기 치우기" } };
        scene.BeginAssembly();
        GameObject* managers = scene.CreateObject("Managers");
        BuildItemLibrary(*managers, content);
        GameObject* canvas = scene.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        quests = BuildQuestBoard(*canvas, *questTracker);
        menuButton = BuildQuestMenuButton(*canvas, quests.popup);
        // The button needs the popup and the hub needs the button, so the board is built first and
        // the link back is set before the assembly ends.
        quests.hub->questShowBtn = menuButton;
        scene.EndAssembly();
        Frame();
    }

    void Frame()
    {
        scene.Step(1.0f / 60);
        scene.FinishFrame();
    }

    // Only collects the definition in set; call it before Start, which passes the set's address to
    // the tracker.
    void Add(int id, QuestType type, QuestBehavior behavior, const ItemSO* target, int required, int exp,
        std::vector<Reward_Item> rewards = {})
    {
        set.quests.push_back(Quest { .id = id,
            .type = type,
            .behavior = behavior,
            .targetSO = target,
            .required = required,
            .exp = exp,
            .questReward_Items = std::move(rewards) });
    }

    void Start() { questTracker->AddQuestSet(&set); }

    MainQuestView& mains() { return *quests.hub->mainQuestView; }
    SubQuestView& subs() { return *quests.hub->subQuestView; }
    bool RedDot() const { return menuButton->AlarmImage->ActiveSelf(); }
    int Owned(const ItemSO* item) { return inventory->GetNumberOfItem(item); }

    // The complete button as a tap reaches it.
    void Press(QuestItem* item) { item->button->onClick.Invoke(); }
    // Marks the shown quests as seen and works out the red dot again, so tests use it as the
    // moment when new quests stop counting.
    void CloseBoard() { quests.close->Close(); }
};

TEST(QuestBoard, ClaimingPaysCoinsItemsAndExperienceOnceAndTheRedDotFollows)
{
    BoardFixture f;
    f.Add(1, QuestType::Main, QuestBehavior::Craft, f.board, 1, 20, { { f.coin, 30 }, { f.wood, 2 } });
    f.Add(2, QuestType::Sub, QuestBehavior::Craft, f.wood, 5, 10);
    f.Start();
    EXPECT_TRUE(f.RedDot()) << "new quests";
    f.CloseBoard();
    EXPECT_FALSE(f.RedDot()) << "seen, nothing claimable";

    f.questTracker->CheckQuestByBehavior(QuestBehavior::Craft, f.board, 1);
    EXPECT_TRUE(f.RedDot()) << "claimable";
    // Kept because the claim below takes the entry out of questItems, and the second press still
    // needs it.
    QuestItem* entry = f.mains().questItems.front();
    ASSERT_TRUE(entry->buttonGO->ActiveSelf());
    EXPECT_EQ(entry->amountText->text, "1 / 1 ");

    f.Press(entry);
    // No frame runs between the presses, so this one reaches an entry that is already claimed.
    // Paying again would bring the money to 60 instead of 30.
    f.Press(entry);
    EXPECT_EQ(f.resource->money, 30);
    EXPECT_EQ(f.Owned(f.wood), 2);
    // 20 stays below level 1's threshold of 50, so it is kept as it is and no level is gained.
    EXPECT_EQ(f.player->exp, 20);
    EXPECT_EQ(f.questTracker->mainQuests().size(), 0u);
    EXPECT_EQ(f.mains().GetItemCount(), 0);
    EXPECT_FALSE(f.RedDot()) << "the sub quest is seen and not completed";
    f.Frame();
    EXPECT_TRUE(f.mains().waitItemTemplate->ActiveSelf());
}

TEST(QuestBoard, ShowsTheFirstUnclaimedMainQuestAndClaimingItOpensTheNext)
{
    BoardFixture f;
    for (int id = 1; id <= 3; ++id)
        f.Add(id, QuestType::Main, QuestBehavior::Craft, f.board, 1, 5);
    f.Start();
    // One report completes all three quests, as each asks for a single craft of the board.
    f.questTracker->CheckQuestByBehavior(QuestBehavior::Craft, f.board, 1);
    // Lists the ids of the active entries only; questItems also holds the main quests that are
    // still hidden.
    auto shown = [&f] {
        std::vector<int> ids;
        for (QuestItem* item : f.mains().questItems) {
            if (item->gameObject->ActiveSelf())
                ids.push_back(item->playerQuestRef->idInSet);
        }
        return ids;
    };
    EXPECT_EQ(shown(), std::vector<int> { 1 });
    // Every main quest is completed, but only the open one offers its button.
    EXPECT_TRUE(f.mains().questItems[0]->clearable);
    EXPECT_FALSE(f.mains().questItems[1]->clearable);

    f.Press(f.mains().questItems.front());
    EXPECT_EQ(shown(), std::vector<int> { 2 });
    // Quest 2 was completed while hidden, so its button has to appear as soon as it opens, without
    // another report.
    EXPECT_TRUE(f.mains().questItems.front()->buttonGO->ActiveSelf());
}

TEST(QuestBoard, ClosingWithNothingClaimableSwitchesTheRedDotOffThoughNewQuestsWait)
{
    BoardFixture f;
    f.Add(1, QuestType::Main, QuestBehavior::Craft, f.board, 1, 5);
    f.Add(2, QuestType::Main, QuestBehavior::Craft, f.board, 2, 5);
    f.Add(3, QuestType::Sub, QuestBehavior::Clean, nullptr, 1, 5);
    f.Start();
    f.CloseBoard();
    EXPECT_FALSE(f.RedDot());
    // Only the shown main quest has been seen; the hidden one is still new.
    EXPECT_FALSE(f.mains().questItems[0]->isNew);
    EXPECT_TRUE(f.mains().questItems[1]->isNew);
    EXPECT_FALSE(f.subs().questItems[0]->isNew);
    // The seen mark also reaches the tracker's own quest and does not stay in the entry alone.
    EXPECT_FALSE(f.questTracker->subQuests()[0]->newQuest);

    // The quest needs a single cleaning, so it can now be claimed, and the second close must leave
    // the dot on.
    f.questTracker->CheckQuestClean(QuestBehavior::Clean);
    EXPECT_TRUE(f.RedDot());
    f.CloseBoard();
    EXPECT_TRUE(f.RedDot()) << "the cleaning quest can be claimed";
}

TEST(QuestBoard, TaskTextIconAndRewardSlotsOfAnEntry)
{
    BoardFixture f;
    f.Add(1, QuestType::Sub, QuestBehavior::Craft, f.board, 3, 30, { { f.coin, 10 }, { f.wood, 2 } });
    f.Add(2, QuestType::Sub, QuestBehavior::Clean, nullptr, 2, 7, { { f.coin, 1 }, { f.coin, 2 }, { f.coin, 3 } });
    f.Start();
    QuestItem& craft = *f.subs().questItems[0];
    EXPECT_EQ(craft.behaviourText->text, "만들기: Board");
    // A hidden slot reads as "-", so it cannot pass for a slot that shows a reward.
    auto amounts = [](const QuestItem& item) {
        std::vector<std::string> texts;
        for (UI_RewardItem* slot : item.ui_rewardItems)
            texts.push_back(slot->gameObject->ActiveSelf() ? slot->amountText->text : "-");
        return texts;
    };
    // Two items leave one of the three slots free: 10 coins and 2 wood come first, and the 30
    // experience takes the last.
    EXPECT_EQ(amounts(craft), (std::vector<std::string> { "10", "2", "30" }));
    EXPECT_EQ(craft.ui_rewardItems.back()->itemCategory, ItemCategory::Level);

    // As many items as slots: the last item gives its slot to the experience.
    QuestItem& clean = *f.subs().questItems[1];
    EXPECT_EQ(clean.behaviourText->text, "쓰레기 치우기");
    // The third reward of 3 coins is the one not shown, and the 7 experience stands in its place.
    EXPECT_EQ(amounts(clean), (std::vector<std::string> { "1", "2", "7" }));
}

TEST(QuestBoard, TitlesOfEighteenCharactersTakeTheSmallerFont)
{
    BoardFixture f;
    Text& title = *f.quests.hub->questNameText;
    // Seventeen characters here and eighteen below. A Hangul syllable takes three bytes in UTF-8,
    // so the titles are 51 and 54 bytes long, and a limit of 18 counted in bytes would shrink
    // both.
    f.quests.hub->SetQuestTitle("가나다라마바사아자차카타파하가나다");
    EXPECT_EQ(title.fontSize, 50);
    f.quests.hub->SetQuestTitle("가나다라마바사아자차카타파하가나다라");
    EXPECT_EQ(title.fontSize, 40);
    EXPECT_EQ(title.text, "가나다라마바사아자차카타파하가나다라");
}

// A save can hold a quest that the current set no longer defines: the board
// leaves it out (the save keeps it) and shows the others.
TEST(QuestBoard, ASavedQuestWithoutADefinitionIsLeftOffTheBoard)
{
    BoardFixture f;
    f.Add(1, QuestType::Main, QuestBehavior::Craft, f.board, 1, 20);
    f.Add(2, QuestType::Sub, QuestBehavior::Craft, f.wood, 2, 10);
    f.Start();
    auto& state = *f.questTracker->currentQuestSetState;
    // Goes in at the front because the board shows the first unclaimed main quest: one without a
    // definition must not take that place from quest 1.
    state.mainQuests.insert(state.mainQuests.begin(), std::make_shared<PlayerQuestState>(99, nullptr));
    state.subQuests.push_back(std::make_shared<PlayerQuestState>(98, nullptr));
    // The quests above went straight into the state without an event, so the board is told to
    // build its entries again.
    f.quests.hub->LoadQuestItem();
    f.Frame();
    ASSERT_FALSE(f.mains().questItems.empty());
    EXPECT_EQ(f.mains().questItems.front()->GetQuestRef()->idInSet, 1);
    for (QuestItem* item : f.subs().questItems)
        EXPECT_NE(item->GetQuestRef()->questSO, nullptr);
    // Quest 99 and quest 1: leaving an entry off the board must not remove it from the tracker's
    // state.
    EXPECT_EQ(state.mainQuests.size(), 2u) << "the save keeps it";
}

}
