/*
 * Drives the level, money and level-up views through player and resource changes and reads back
 * what they show. BuildHud creates the views while the scene is still being assembled; each test
 * then ends the assembly, changes experience, level or money, and checks texts, popups and
 * balances. A level-up crosses all the parts: UpdateExp raises the level, the popup lists the
 * rewards, the balance and inventory receive them, and the popup's button accepts. The picture
 * test at the end stands apart, with scenes of its own and a replaced sprite manifest.
 */
#include "GameHudFixture.h"

#include "onboarding/OnBoardManager.h"
#include "platform/render/SpriteManifest.h"
#include "platform/storage/ResourceRoot.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/PlayerViews.h"
#include "player/UI_Level.h"
#include "player/UI_LevelUpPopup.h"
#include "player/UI_Money.h"
#include "player/UI_RewardItem.h"
#include "ui/effect/GetAnimator.h"
#include "ui/popup/PopupObject.h"
#include "ui/views/PopupViews.h"

namespace {

class HudViewTest : public GameHudFixture {
protected:
    void BuildHud()
    {
        // The popup is built before the level view, which takes it as an argument.
        popup = BuildLevelUpPopup(*canvas, content.levelExpTable, accepter, nullptr);
        level = BuildLevelView(*canvas, popup);
        money = BuildMoneyView(*canvas, *player, nullptr);
    }

    // Joins sprite and amount text of the active rows in list order, so one comparison covers
    // content, order and the number of rows shown.
    std::vector<std::string> ShownRows() const
    {
        std::vector<std::string> rows;
        for (UI_RewardItem* row : popup->ui_rewardItems) {
            if (row->gameObject->ActiveSelf())
                rows.push_back(row->sprite + " " + row->amountText->text);
        }
        return rows;
    }

    UI_LevelUpPopup* popup = nullptr;
    UI_Level* level = nullptr;
    UI_Money* money = nullptr;
};

TEST_F(HudViewTest, CountersShowTheLoadedStateAtTheirStart)
{
    BuildHud();
    // Assemble() would also run the first frame, and with it the starts. Ending the assembly alone
    // leaves room to load the state before the views read it.
    scene.EndAssembly();
    resource->LoadAndApply(1234, 0);
    // Writing the fields directly bypasses UpdateExp, so the level view has to pick the values up
    // at its start: 50 of 200 gives a fill of 0.25.
    player->level = 2;
    player->exp = 50;
    StepSeconds(1.0f / 60);
    EXPECT_EQ(money->moneyAmount->text, "1234") << "loading raises no event; the counter reads it at start";
    EXPECT_EQ(level->levelText->text, "2");
    EXPECT_EQ(level->gaugeText->text, "50/200");
    EXPECT_FLOAT_EQ(level->levelFillImage->fillAmount, 0.25f);
    EXPECT_EQ(audio->UIAudio->PlayCount(), 0) << "starting plays no gain sound";
}

TEST_F(HudViewTest, MoneyChangeUpdatesTheCounterWithItsPopAndCoinSound)
{
    BuildHud();
    Assemble();
    resource->UpdateMoney(500);
    EXPECT_EQ(money->moneyAmount->text, "500");
    EXPECT_TRUE(money->getAnimator->anim->IsPlaying("Get"));
    EXPECT_EQ(LastUISound(), "CUSTOMER_COIN_SFX");
}

TEST_F(HudViewTest, FirstCoinsStartTheCleaningStepUnlessTheTutorialIsSwitchedOff)
{
    auto* onBoard = scene.CreateObject("OnBoardManager")->AddComponent<OnBoardManager>();
    onBoard->onboardOrder = { OnBoardType::CLICK, OnBoardType::CLEAN_ALARM };
    onBoard->currentIdx = 1;
    BuildHud();
    money->onBoardManager = onBoard;
    Assemble();
    struct Case {
        bool tutorialOff;
        OnBoardType expected;
    };
    for (const Case& entry : { Case { true, OnBoardType::CLICK }, Case { false, OnBoardType::CLEAN_ALARM } }) {
        gameManager->DebugOnBoardPass = entry.tutorialOff;
        // Set back on each pass, so that the result of one case can't satisfy the next.
        onBoard->currentOnBoard = OnBoardType::CLICK;
        resource->UpdateMoney(10);
        EXPECT_EQ(onBoard->currentOnBoard, entry.expected) << "tutorial off: " << entry.tutorialOff;
    }
}

TEST_F(HudViewTest, ExperienceFillsTheGaugeUntilTheLevelUpPopupPaysTheNextLevel)
{
    BuildHud();
    Assemble();
    // 90 of the 120 needed gives a fill of 0.75 and no level-up yet.
    player->UpdateExp(90);
    EXPECT_EQ(level->gaugeText->text, "90/120");
    EXPECT_FLOAT_EQ(level->levelFillImage->fillAmount, 0.75f);
    EXPECT_FALSE(popup->LevelUpPopup->ActiveSelf());

    // 90 + 40 = 130 passes the threshold of 120. The 10 left over are dropped, not carried into
    // level 2.
    player->UpdateExp(40);
    EXPECT_EQ(level->levelText->text, "2");
    EXPECT_EQ(level->gaugeText->text, "0/200") << "the gauge starts over at the new threshold";
    EXPECT_TRUE(popup->LevelUpPopup->ActiveSelf());
    EXPECT_EQ(popup->levelText->text, "2");
    // Level 2 grants the paper recipe and 150 coins: recipes before items.
    EXPECT_EQ(ShownRows(), (std::vector<std::string> { "Recipe 종이", "Coin 150" }));
    EXPECT_EQ(popup->ui_rewardItems[1]->itemCategory, ItemCategory::Coin);
    EXPECT_EQ(resource->money, 150) << "coins go to the balance at once";
    EXPECT_EQ(money->moneyAmount->text, "150");

    // Level 2 is not the last one, so accepting only hides the popup.
    popup->button->onClick.Invoke();
    EXPECT_FALSE(popup->LevelUpPopup->ActiveSelf());
    EXPECT_FALSE(gameManager->allCleared);
}

TEST_F(HudViewTest, WorkbenchRowsComeFirstAndExtraRewardsArePaidThoughNotShown)
{
    BuildHud();
    Assemble();
    // Level 3 grants the soil workbench, 200 coins and 4 soil; with two rows
    // only the workbench and the coins fit.
    popup->ui_rewardItems.resize(2);
    player->level = 2;
    // Level 2 needs 200, so reaching the threshold exactly is enough for level 3.
    player->UpdateExp(200);
    EXPECT_EQ(ShownRows(), (std::vector<std::string> { "Soil_WorkBench 흙 작업대", "Coin 200" }));
    EXPECT_TRUE(Log::Contains("level 3 has more rewards than rows"));
    EXPECT_EQ(resource->money, 200);
    // Stops the test here if nothing was paid, because front() on an empty vector is undefined.
    ASSERT_FALSE(player->inventory->inventoryItems.empty());
    EXPECT_EQ(player->inventory->inventoryItems.front()->amount, 4);
}

TEST_F(HudViewTest, AcceptingTheLastLevelShowsTheEnding)
{
    GameObject* ending = UiChild(canvas, "Ending");
    // Hidden beforehand, so that finding it active at the end proves that accepting showed it.
    ending->SetActive(false);
    gameManager->endingPopup = ending;
    BuildHud();
    Assemble();
    player->level = 7;
    player->UpdateExp(500);
    // The ending depends on having reached level 8, so the test stops if the 500 experience did
    // not get there.
    ASSERT_EQ(player->level, 8);
    popup->button->onClick.Invoke();
    EXPECT_TRUE(gameManager->allCleared);
    EXPECT_TRUE(ending->ActiveSelf());
}

TEST_F(HudViewTest, LevelUpClosesTheMenuPopupThatWasOpen)
{
    BuildHud();
    GameObject* store = UiChild(canvas, "Store");
    auto* storePopup = store->AddComponent<PopupObject>();
    Assemble();
    // Makes the store the current popup, which the level-up at exactly 120 experience has to hide
    // before showing its own.
    uiManager->SetCurrentPopup(storePopup);
    player->UpdateExp(120);
    EXPECT_FALSE(store->ActiveSelf());
    EXPECT_TRUE(popup->LevelUpPopup->ActiveSelf());
}

// Pictures fit a square box keeping their proportions; the box is the big
// one when either side exceeds the small box.
TEST(RewardRowPicture, FitsTheBoxKeepingTheAspect)
{
    ASSERT_TRUE(SpriteManifest::LoadFromString(
        R"({"Wide": {"svg": "svg/ui/item_cell.svg", "size": [300, 100], "space": "ui"},
            "Tall": {"svg": "svg/ui/item_cell.svg", "size": [90, 120], "space": "ui"}})",
        ResourceRoot::File("art")));
    struct Case {
        const char* sprite;
        Vector2 expected;
    };
    // Wide is 300 by 100 and goes into the 200 box: scaled by 200/300 it becomes 200 by 66.7. Tall
    // is 90 by 120, fits the 150 box and is enlarged by 150/120 to 112.5 by 150.
    for (const Case& entry : { Case { "Wide", { 200, 200.0f / 3 } }, Case { "Tall", { 112.5f, 150 } } }) {
        Scene scene;
        scene.BeginAssembly();
        GameObject* cell = scene.CreateObject("Row");
        GameObject* icon = scene.CreateObject("Icon", cell);
        auto* rect = icon->AddComponent<RectTransform>();
        auto* row = cell->AddComponent<UI_RewardItem>();
        row->image = icon->AddComponent<Image>();
        scene.EndAssembly();
        row->SetSprite(std::string(entry.sprite));
        row->ResizeImage(row->sprite);
        EXPECT_NEAR(rect->sizeDelta.x, entry.expected.x, 0.01f) << entry.sprite;
        EXPECT_NEAR(rect->sizeDelta.y, entry.expected.y, 0.01f) << entry.sprite;
    }
    // The manifest is reached through static calls and outlives this test, so the default one is
    // loaded again for those that follow. The loop uses EXPECT, which does not return on failure,
    // so this line is still reached when a case fails.
    ASSERT_TRUE(SpriteManifest::Load(SpriteManifest::DefaultPath()));
}

} // namespace
