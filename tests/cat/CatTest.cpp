/*
 * Runs the cat, built from the real content, through scene frames and checks its items, looks,
 * sounds and sorting. Taps fill the gauge, a full gauge drops an item into the holder after a
 * short wait, and the number of items on the floor decides whether the cat goes on or sleeps until
 * enough are collected. The fixture leaves the scene's assembly open, so a test has to call
 * Assemble before it taps or steps. The content is shared by the suite, while the scene, cat and
 * player are new for each test.
 */
#include "cat/Cat.h"
#include "cat/CatAppearance.h"
#include "cat/CatBuilder.h"
#include "cat/CatDialoguePlayer.h"
#include "cat/CatItemHolder.h"
#include "cat/CatTimer.h"
#include "cat/CatVoice.h"
#include "cat/DragAndGet.h"
#include "cat/Girl.h"
#include "cat/ItemGauge.h"
#include "cat/ItemPoolMaker.h"
#include "cat/ItemSelector.h"
#include "content/LoadContent.h"
#include "editmode/EditModeOnOffManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/PointerInput.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/storage/ResourceRoot.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/Inventory.h"
#include "player/Item.h"
#include "player/ItemLibrary.h"
#include "player/Player.h"
#include "player/PlayerResource.h"
#include "state/GameManager.h"
#include "ui/timer/AreaTimerDisplay.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace {

// The cat as the game builds it from the real content, with the player, the
// item library, a camera and a HUD rectangle for its gauge and bubble.
class CatTest : public ::testing::Test {
protected:
    // Loads the content once for the suite. SetUp hands each scene a pointer into it, so it must
    // outlive the fixtures, and a test that changed it would change it for the tests after it.
    static void SetUpTestSuite()
    {
        content = std::make_unique<ContentDatabase>(LoadContent(ResourceRoot::File("content")));
    }
    static void TearDownTestSuite() { content.reset(); }

    void SetUp() override
    {
        Log::SetEcho(false);
        Log::Clear();
        Screen::Set(2337, 1080);
        // The pointer input is one shared instance, so it is reset before and after each test to
        // keep its state from leaking into the next.
        PointerInput::Instance().Reset();
        // With a fixed seed the draws repeat from run to run, so the tests that compare shares do
        // not pass or fail by chance.
        Random::InitState(11);
        scene.BeginAssembly();
        gameManager = scene.CreateObject("GameManager")->AddComponent<GameManager>();
        editMode = scene.CreateObject("EditMode")->AddComponent<EditModeOnOffManager>();
        GameObject* hub = scene.CreateObject("Player");
        player = hub->AddComponent<Player>();
        money = hub->AddComponent<PlayerResource>();
        player->playerResource = money;
        player->inventory = hub->AddComponent<Inventory>();
        auto* library = hub->AddComponent<ItemLibrary>();
        library->itemTable = &content->itemTable;
        scene.CreateObject("Main Camera")->AddComponent<Camera>()->orthographicSize = 2.5f;
        GameObject* canvas = scene.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<RectTransform>();
        GameObject* hud = scene.CreateObject("Hud", canvas);
        hud->AddComponent<RectTransform>()->Stretch();
        parts = BuildCat(scene, nullptr, *content, { 1, -1.5f, 0 }, hud);
        cat = parts.cat;
        holder = parts.catItemHolder;
        gauge = parts.itemGauge;
    }

    void TearDown() override { PointerInput::Instance().Reset(); }

    // Closes the assembly that SetUp opened and steps one frame; objects that belong to the
    // assembly have to be added before this call.
    void Assemble()
    {
        scene.EndAssembly();
        Frames(1);
    }

    void Frames(int count)
    {
        for (int frame = 0; frame < count; ++frame) {
            scene.Step(1.0f / 60);
            scene.FinishFrame();
        }
    }

    // Rounds to whole frames: 0.15 seconds are 9 frames, 0.1 seconds are 6.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }

    // Gives the four tiers one gauge size, so the number of taps does not depend on the tier of
    // the item drawn. With 0, a single tap fills the gauge.
    void EveryTierNeeds(float gaugeSize)
    {
        cat->itemTimes.clear();
        for (ItemTier tier : { ItemTier::COMMON, ItemTier::UNCOMMON, ItemTier::RARE, ItemTier::EPIC })
            cat->itemTimes.push_back({ tier, gaugeSize });
    }

    // Goes through TouchAction, which fills the gauge without a sound; the sound test uses the
    // player's click calls as well.
    void Tap(int count = 1)
    {
        for (int tap = 0; tap < count; ++tap)
            cat->TouchAction();
    }

    // Leaves out null entries and inactive objects, such as items returned to the pool. The
    // holder's order is kept, and the loading test relies on it to match items with saved entries.
    std::vector<Item*> LyingItems() const
    {
        std::vector<Item*> lying;
        for (Item* item : holder->GetItems()) {
            if (item && item->gameObject->ActiveSelf())
                lying.push_back(item);
        }
        return lying;
    }

    // Makes a row of coins 0.2 apart from x = -3, with the index cycling through -1, 0, 1, 2. No
    // two share a position, so a swapped pair would show.
    std::vector<DroppedItem> Saved(int count) const
    {
        std::vector<DroppedItem> saved;
        for (int index = 0; index < count; ++index)
            saved.push_back({ ItemType::Coin, index % 4 - 1, { -3.0f + 0.2f * index, -2, -0.5f } });
        return saved;
    }

    void Collect(Item* item) { item->gameObject->GetComponent<DragAndGet>()->Touched(); }

    static std::unique_ptr<ContentDatabase> content;
    Scene scene;
    GameManager* gameManager = nullptr;
    EditModeOnOffManager* editMode = nullptr;
    Player* player = nullptr;
    PlayerResource* money = nullptr;
    CatParts parts;
    Cat* cat = nullptr;
    CatItemHolder* holder = nullptr;
    ItemGauge* gauge = nullptr;
};

std::unique_ptr<ContentDatabase> CatTest::content;

// A tap adds 0.5, so a gauge of 3 takes six taps, and 1.2 / 0.5 = 2.4 is rounded up to three.
TEST_F(CatTest, TapsNeededPerItemAreTheGaugeOverTheAmountPerTapRoundedUp)
{
    struct Case {
        float gaugeSize;
        int taps;
    };
    Assemble();
    // 0 is what a tier missing from the content gets: the first tap fills it.
    for (Case c : { Case { 3, 6 }, Case { 1.5f, 3 }, Case { 1.2f, 3 }, Case { 0, 1 } }) {
        SCOPED_TRACE(c.gaugeSize);
        EveryTierNeeds(c.gaugeSize);
        const int before = holder->itemCount;
        int taps = 0;
        // The bound of 20 ends the loop if the gauge never fills, so the test fails on the number
        // of taps instead of hanging.
        while (!gauge->full && taps < 20) {
            Tap();
            ++taps;
        }
        EXPECT_EQ(taps, c.taps);
        // Outlasts the wait before the drop, so the gauge is empty again for the next case. Items
        // of earlier cases stay in the holder, hence the comparison with the count before.
        Seconds(0.2f);
        EXPECT_EQ(holder->itemCount, before + 1);
    }
}

TEST_F(CatTest, AFullGaugeDropsItsItemATenthOfASecondLaterAndTapsInTheWaitAreLost)
{
    Assemble();
    EveryTierNeeds(3);
    Tap(5);
    EXPECT_FALSE(gauge->full);
    EXPECT_NEAR(gauge->fillImage->fillAmount, 2.5f / 3, 1e-4f);
    Tap();
    EXPECT_TRUE(gauge->full);
    EXPECT_FLOAT_EQ(gauge->fillImage->fillAmount, 1);
    // Three frames are 0.05 seconds, half the wait. The tap after them falls inside the wait, and
    // the next 0.1 seconds carry the time past the drop.
    Frames(3);
    EXPECT_EQ(holder->itemCount, 0) << "the full gauge shows for a moment first";
    Tap();
    Seconds(0.1f);
    EXPECT_EQ(holder->itemCount, 1);
    EXPECT_FALSE(gauge->Started());
    EXPECT_FLOAT_EQ(gauge->currentGauge, 0);
    EXPECT_FLOAT_EQ(gauge->fillImage->fillAmount, 0);
    // If the tap made during the wait had been kept, the gauge would stand at 1 here instead of
    // 0.5.
    Tap();
    EXPECT_FLOAT_EQ(gauge->currentGauge, 0.5f) << "the seventh tap must not carry over";
}

TEST_F(CatTest, DroppedItemsJumpFromTheCatToTheLandingBox)
{
    Assemble();
    EveryTierNeeds(0);
    for (int drop = 0; drop < 12; ++drop) {
        Tap();
        // Must be longer than the tenth of a second before a drop; a tap that came sooner would be
        // lost and leave fewer than 12 items.
        Seconds(0.15f);
    }
    // Lets the last item finish its jump, since on the way it may still be outside the box.
    Seconds(0.6f);
    const Vector3 centre = holder->gameObject->Position();
    ASSERT_EQ(LyingItems().size(), 12u);
    for (Item* item : LyingItems()) {
        const Vector3 at = item->gameObject->Position();
        // CatItemRange is the full size of the box, so an item may lie up to half of it from the
        // centre; 1e-4 allows for float rounding.
        EXPECT_LE(std::abs(at.x - centre.x), CatItemRange.x / 2 + 1e-4f);
        EXPECT_LE(std::abs(at.y - centre.y), CatItemRange.y / 2 + 1e-4f);
        EXPECT_FLOAT_EQ(at.z, centre.z - 0.5f);
        EXPECT_TRUE(item->itemSO->itemType == ItemType::Coin || item->itemSO->itemType == ItemType::Wood);
    }
}

TEST_F(CatTest, TheFloorLimitPutsTheCatToSleepUntilAnItemIsCollected)
{
    Assemble();
    EveryTierNeeds(0);
    // One below the limit of 30, so the next drop is the one that puts the cat to sleep.
    holder->LoadSaveFileAndApply(Saved(29));
    EXPECT_EQ(cat->catState, CatState::CanMakable);
    Tap();
    Seconds(0.15f);
    EXPECT_EQ(holder->itemCount, 30);
    EXPECT_EQ(cat->catState, CatState::CannotMakable);
    CatDialoguePlayer* bubble = parts.catDialoguePlayer;
    EXPECT_FALSE(bubble->IsHide());
    EXPECT_TRUE(bubble->coinSwipeHand->ActiveSelf());
    EXPECT_EQ(bubble->dialogueTextUI->text.find('\\'), std::string::npos) << "the written \\n becomes a line break";
    EXPECT_NE(bubble->dialogueTextUI->text.find('\n'), std::string::npos);
    EXPECT_TRUE(parts.catAppearance->animator->IsPlaying("Sleep"));
    const std::string firstShown = bubble->dialogueTextUI->text;
    // The bubble opened with the drop, about 0.05 seconds before this wait. That makes 1.15
    // seconds here, still the first line, and 1.3 after the next wait, past the change at 1.2.
    Seconds(1.1f);
    EXPECT_EQ(bubble->dialogueTextUI->text, firstShown) << "each line shows for 1.2 seconds";
    Seconds(0.15f);
    EXPECT_NE(bubble->dialogueTextUI->text, firstShown);

    Tap(3);
    Seconds(0.2f);
    EXPECT_FALSE(gauge->Started()) << "a sleeping cat ignores taps";
    EXPECT_EQ(holder->itemCount, 30);

    Seconds(0.6f);
    const int before = money->money;
    Item* first = LyingItems().front();
    Collect(first);
    // The second touch meets an item that is already collected; it must neither lower the count
    // again nor pay a second time. The loaded items are coins, so the pay shows in money.
    Collect(first);
    EXPECT_EQ(holder->itemCount, 29) << "one item counts down once";
    EXPECT_EQ(money->money, before + first->amount);
    EXPECT_EQ(cat->catState, CatState::CanMakable);
    EXPECT_TRUE(bubble->IsHide());
    EXPECT_TRUE(parts.catAppearance->animator->IsPlaying("Idle"));
    // With a gauge size of 0 one tap is enough to fill it, which shows that the cat takes taps
    // again.
    Tap();
    EXPECT_TRUE(gauge->full);
}

TEST_F(CatTest, AReusedPoolObjectCountsEachShowingOnce)
{
    Assemble();
    EveryTierNeeds(0);
    Tap();
    Seconds(0.15f);
    Tap();
    Seconds(0.6f);
    ASSERT_EQ(holder->itemCount, 2);
    Item* first = LyingItems().back();
    Collect(first);
    Seconds(0.6f);
    EXPECT_FALSE(first->gameObject->ActiveSelf()) << "a collected item flies off and returns to the pool";
    // The object just returned is handed out again, so the count goes from 2 to 1 and back to 2
    // with the same item.
    Tap();
    Seconds(0.15f);
    ASSERT_TRUE(first->gameObject->ActiveSelf()) << "the pool gives back the item returned last";
    EXPECT_EQ(holder->itemCount, 2);
    Seconds(0.6f);
    // Whatever makes a second touch count for nothing has to be cleared when the pool reuses the
    // object; otherwise the count would stay at 2 here.
    Collect(first);
    EXPECT_EQ(holder->itemCount, 1);
}

TEST_F(CatTest, LoadingNoItemsLogsAndLeavesTheCatAbleToProduce)
{
    Assemble();
    holder->LoadSaveFileAndApply({});
    EXPECT_TRUE(Log::Contains("There was No Dropped Items"));
    EXPECT_EQ(cat->catState, CatState::CanMakable);
    EXPECT_TRUE(LyingItems().empty());
}

TEST_F(CatTest, LoadingPutsEverySavedItemBackWhereItLayEvenBeyondTheLimit)
{
    Assemble();
    const std::vector<DroppedItem> saved = Saved(35);
    holder->LoadSaveFileAndApply(saved);
    Seconds(0.6f);
    // Taken once while all 35 items are active. The loops below index into this copy, so
    // collecting an item does not shift the others.
    std::vector<Item*> lying = LyingItems();
    ASSERT_EQ(lying.size(), 35u);
    for (size_t index = 0; index < saved.size(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(lying[index]->index, saved[index].index);
        EXPECT_NEAR(lying[index]->gameObject->Position().x, saved[index].position.x, 1e-4f);
        EXPECT_NEAR(lying[index]->gameObject->Position().y, saved[index].position.y, 1e-4f);
    }
    EXPECT_EQ(cat->catState, CatState::CannotMakable);
    // The cat wakes only below the limit: 35 - 5 = 30 keeps it asleep, and the sixth item brings
    // the count to 29.
    for (int collected = 0; collected < 5; ++collected)
        Collect(lying[collected]);
    EXPECT_EQ(cat->catState, CatState::CannotMakable) << "30 still lie on the floor";
    Collect(lying[5]);
    EXPECT_EQ(cat->catState, CatState::CanMakable);
}

TEST_F(CatTest, TapsInEditModeAreIgnored)
{
    Assemble();
    editMode->isEditMode = true;
    Tap();
    EXPECT_FALSE(gauge->Started());
    editMode->isEditMode = false;
    Tap();
    EXPECT_TRUE(gauge->Started());
}

TEST_F(CatTest, IngredientDrawsFollowThePlayersPoolStage)
{
    Assemble();
    ItemSelector* selector = parts.itemSelector;
    std::map<ItemType, int> seen;
    for (int draw = 0; draw < 300; ++draw)
        ++seen[selector->SelectIngredient().itemType];
    // Comparing the whole map also rules out a single draw of another type.
    EXPECT_EQ(seen, (std::map<ItemType, int> { { ItemType::Wood, 300 } }));

    player->itemPoolStage = ItemPoolStage::Wool;
    seen.clear();
    for (int draw = 0; draw < 3000; ++draw) {
        RandomItem drawn = selector->SelectIngredient();
        EXPECT_EQ(drawn.tier, ItemTier::RARE);
        EXPECT_EQ(drawn.index, -1);
        ++seen[drawn.itemType];
    }
    ASSERT_EQ(seen.size(), 3u);
    // Over 3000 draws a share of one third has a standard deviation of about 0.009, so a tolerance
    // of 0.04 is more than four of them.
    for (ItemType type : { ItemType::Wood, ItemType::Soil, ItemType::Wool })
        EXPECT_NEAR(seen[type] / 3000.0, 1.0 / 3, 0.04) << EnumToName(type);
}

TEST_F(CatTest, CoinDrawsAreMostlySmallWithRareLargerSizes)
{
    Assemble();
    std::map<int, int> byIndex;
    const int draws = 40000;
    for (int draw = 0; draw < draws; ++draw) {
        RandomItem drawn = parts.itemSelector->SelectResource();
        EXPECT_EQ(drawn.itemType, ItemType::Coin);
        const ItemTier expected[] = { ItemTier::COMMON, ItemTier::UNCOMMON, ItemTier::RARE, ItemTier::EPIC };
        // The index starts at -1, so adding 1 gives the place in the array: -1 is COMMON and 2 is
        // EPIC.
        EXPECT_EQ(drawn.tier, expected[drawn.index + 1]);
        ++byIndex[drawn.index];
    }
    // The four shares add up to 1. The rarest size is expected 80 times in 40000 draws, and its
    // tolerance accepts about 20 to 140.
    EXPECT_NEAR(byIndex[-1] / double(draws), 0.950, 0.005);
    EXPECT_NEAR(byIndex[0] / double(draws), 0.030, 0.004);
    EXPECT_NEAR(byIndex[1] / double(draws), 0.018, 0.003);
    EXPECT_NEAR(byIndex[2] / double(draws), 0.002, 0.0015);
}

} // namespace

// The unnamed namespace is closed by now, but its names stay visible in this source file, so
// CatTest can still be used.
TEST_F(CatTest, WhenTheTimerRunsOutTheCatDropsItsPendingItemAndTheGaugeHides)
{
    Assemble();
    CatTimer* timer = parts.catTimer;
    ASSERT_NE(timer, nullptr);
    GameObject* gaugeObject = timer->areaTimerDisplay->gameObject;
    EXPECT_FALSE(gaugeObject->ActiveSelf()) << "nothing in the game starts the timer";
    // Set by hand, so the type of the item that the timer drops is known.
    cat->randomItem = { ItemType::Wood, -1, ItemTier::RARE };
    timer->Initialize(2);
    timer->ShowTimer();
    Seconds(1);
    EXPECT_TRUE(gaugeObject->ActiveSelf());
    // Half a second less to go: it ends at 1.5 s instead of 2.
    timer->ReduceTime(0.5f);
    // 1 + 0.4 = 1.4 seconds fall short of the shortened end at 1.5; the next 0.2 seconds pass it.
    Seconds(0.4f);
    EXPECT_EQ(holder->itemCount, 0);
    Seconds(0.2f);
    ASSERT_EQ(holder->itemCount, 1);
    EXPECT_EQ(LyingItems().front()->itemSO->itemType, ItemType::Wood);
    EXPECT_FALSE(gaugeObject->ActiveSelf());
    Seconds(2);
    EXPECT_EQ(holder->itemCount, 1) << "one end drops one item";

    // Hidden before its end, it drops nothing.
    timer->ShowTimer();
    Seconds(1);
    timer->HideTimer();
    // Makes 3 seconds since the second start, beyond the 2 given to Initialize, so a timer that
    // ran on while hidden would have dropped a second item.
    Seconds(2);
    EXPECT_EQ(holder->itemCount, 1);
}

TEST_F(CatTest, TheCatAndTheGirlSortByTheirHeightThroughISortable)
{
    Assemble();
    GameObject* girlObject = scene.CreateObject("Girl");
    auto* girlRenderer = girlObject->AddComponent<SpriteRenderer>();
    auto* girl = girlObject->AddComponent<Girl>();
    struct Case {
        float y;
        int order;
    };
    // The order is y times -160, cut towards zero: 1.23 gives -196.8 and so -196, -2.01 gives
    // 321.6 and so 321. A lower position gets a higher order.
    for (Case c : { Case { 1.23f, -196 }, Case { -0.5f, 80 }, Case { 0, 0 }, Case { -2.01f, 321 } }) {
        SCOPED_TRACE(c.y);
        cat->gameObject->SetPosition({ 1, c.y, 0 });
        girlObject->SetPosition({ 2, c.y, 0 });
        for (ISortable* sortable : { static_cast<ISortable*>(cat), static_cast<ISortable*>(girl) })
            sortable->SetSort();
        EXPECT_EQ(cat->spriteRenderer->sortingOrder, c.order);
        EXPECT_EQ(girlRenderer->sortingOrder, c.order);
    }
}

TEST_F(CatTest, AfterTheIdleTimeTheCatDozesWithItsZsAndATapWakesItAndStillCounts)
{
    Assemble();
    CatAppearance* looks = parts.catAppearance;
    ASSERT_FLOAT_EQ(looks->sleepAfterSeconds, content->catProduction.sleepAfterSeconds);
    // Replaces the content's value, which was checked just before, so the steps below do not
    // depend on it.
    looks->sleepAfterSeconds = 5;
    Seconds(4.8f);
    EXPECT_TRUE(looks->animator->IsPlaying("Idle"));
    EXPECT_FALSE(looks->sleepMark->ActiveSelf());

    Seconds(0.4f);
    EXPECT_TRUE(looks->animator->IsPlaying("Sleep"));
    EXPECT_EQ(cat->spriteRenderer->sprite, "cat_sleep");
    EXPECT_TRUE(looks->sleepMark->ActiveSelf());

    // This doze differs from the sleep at the floor limit: a tap ends it and also fills the gauge,
    // while at the limit taps are ignored.
    Tap();
    EXPECT_TRUE(looks->animator->IsPlaying("Touch"));
    EXPECT_FALSE(looks->sleepMark->ActiveSelf());
    EXPECT_TRUE(gauge->Started());
    Seconds(0.5f);
    EXPECT_TRUE(looks->animator->IsPlaying("Idle"));
    EXPECT_EQ(cat->spriteRenderer->sprite, "Cat");
    // 0.5 + 4.4 = 4.9 seconds have passed since the tap, just under the 5 that bring sleep.
    Seconds(4.4f);
    EXPECT_FALSE(looks->Asleep()) << "the tap starts the idle time again";
}

TEST_F(CatTest, ThePlayersTapsOnTheCatOrTheFloorSoundButTheBuffsAndIgnoredTapsDoNot)
{
    Assemble();
    const AudioSource& voice = *parts.catVoice->audioSource;
    ASSERT_NE(voice.clip, nullptr);
    cat->OnPointerClick({});
    cat->ScreenClickEvent();
    EXPECT_EQ(voice.PlayCount(), 2);
    cat->TouchAction();
    EXPECT_EQ(voice.PlayCount(), 2);

    editMode->isEditMode = true;
    cat->ScreenClickEvent();
    // Edit mode is off again before the state changes, so the silence of the last click comes from
    // CannotMakable alone.
    editMode->isEditMode = false;
    cat->SetStatus(CatState::CannotMakable);
    cat->OnPointerClick({});
    EXPECT_EQ(voice.PlayCount(), 2);
}

TEST_F(CatTest, AMovedCatTakesItsLandingBoxAlongWhileTheItemsLyingAboutStayPut)
{
    Assemble();
    EveryTierNeeds(0);
    Tap();
    // Covers both the wait before the drop and the jump, so the position stored below is where the
    // item rests, and a later change could not be its own movement.
    Seconds(0.8f);
    ASSERT_EQ(LyingItems().size(), 1u);
    Item* first = LyingItems()[0];
    const Vector3 lay = first->gameObject->Position();

    const Vector3 moved { -2.25f, -0.5f, 0 };
    cat->SetPosition(moved);
    EXPECT_EQ(holder->gameObject->Position(), moved);
    EXPECT_EQ(first->gameObject->Position(), lay);
    Tap();
    Seconds(0.8f);
    ASSERT_EQ(LyingItems().size(), 2u);
    for (Item* item : LyingItems()) {
        // The first item lies around the cat's old place, so only the new one is measured against
        // the moved box.
        if (item == first)
            continue;
        const Vector3 at = item->gameObject->Position();
        EXPECT_LE(std::abs(at.x - moved.x), CatItemRange.x / 2 + 1e-4f);
        EXPECT_LE(std::abs(at.y - moved.y), CatItemRange.y / 2 + 1e-4f);
    }
}
