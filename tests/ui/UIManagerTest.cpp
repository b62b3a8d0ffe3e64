/*
 * Covers the UI manager's quest notice, reward anchors and popup roles. The fixture's constructor
 * places a camera, the notice and three holder rectangles and assigns them to the manager while
 * the scene is being assembled; each test adds what it needs and calls Assemble(). Anchors are
 * checked by turning the world point back into screen coordinates, and popup roles by counting
 * refreshes.
 */
#include "UiSceneFixture.h"

#include "platform/render/Camera.h"
#include "ui/UIManager.h"
#include "ui/popup/PopupObject.h"

namespace {

class CountingPopup : public PopupObject {
public:
    // Replaces the refresh with a counter, so tests see how often the manager reached this popup.
    void UpdateUI() override { ++refreshes; }
    int refreshes = 0;
};

class UIManagerTest : public UiSceneFixture {
protected:
    // The base constructor has already begun the assembly and made the canvas, so the objects can
    // be added here and a test body can still add more.
    UIManagerTest()
    {
        GameObject* cameraObject = scene.CreateObject("Main Camera");
        camera = cameraObject->AddComponent<Camera>();
        camera->orthographicSize = 5;
        manager = scene.CreateObject("UIManager")->AddComponent<UIManager>();
        notice = UiChild(canvas, "QuestNotice");
        notice->SetActive(false);
        manager->questAlarmPopup = notice;
        // The coin counter at the top-left corner, the level badge next to it.
        coins = UiChild(canvas, "Coins", { -1000, 480 })->GetComponent<RectTransform>();
        level = UiChild(canvas, "Level", { -700, 480 })->GetComponent<RectTransform>();
        inventory = UiChild(canvas, "Inventory", { 1000, -440 })->GetComponent<RectTransform>();
        manager->coinHolderRect = coins;
        manager->levelHolderRect = level;
        manager->inventoryHolderRect = inventory;
    }

    Camera* camera = nullptr;
    UIManager* manager = nullptr;
    GameObject* notice = nullptr;
    RectTransform* coins = nullptr;
    RectTransform* level = nullptr;
    RectTransform* inventory = nullptr;
};

TEST_F(UIManagerTest, QuestNoticeShowsForTwoSecondsAndASecondCallDoesNotExtendIt)
{
    Assemble();
    manager->ShowQuestAlarmPopup();
    EXPECT_TRUE(notice->ActiveSelf());
    StepSeconds(1.5f);
    manager->ShowQuestAlarmPopup();
    // 1.95 seconds after the first call, so the notice is still up. The next 0.1 passes two
    // seconds and hides it; had the second call restarted the time, it would stay until 3.5.
    StepSeconds(0.45f);
    EXPECT_TRUE(notice->ActiveSelf());
    StepSeconds(0.1f);
    EXPECT_FALSE(notice->ActiveSelf());
    manager->ShowQuestAlarmPopup();
    EXPECT_TRUE(notice->ActiveSelf()) << "the notice can be shown again once it has gone";
    // A timer left by the call at 1.5 seconds would fire at 3.5, about 1.45 after this new
    // showing, and so within these 1.9 seconds.
    StepSeconds(1.9f);
    EXPECT_TRUE(notice->ActiveSelf()) << "no earlier call is left to cut the new notice short";
}

TEST_F(UIManagerTest, RewardAnchorsByCategory)
{
    Assemble();
    struct Case {
        ItemCategory category;
        RectTransform* rect;
        bool hasWorldPoint;
    };
    // Level has a rectangle but no world point, so the two lookups need separate expectations.
    const Case cases[] = {
        { ItemCategory::Coin, coins, true },
        { ItemCategory::Inventory, inventory, true },
        { ItemCategory::Level, level, false },
        { ItemCategory::CraftTable, nullptr, false },
        { ItemCategory::Gem, nullptr, false },
        { ItemCategory::Lightning, nullptr, false },
    };
    for (const Case& entry : cases) {
        // Adds the category number to failure messages, since all cases share the same checks.
        SCOPED_TRACE(static_cast<int>(entry.category));
        EXPECT_EQ(manager->GetTargetRect(entry.category), entry.rect);
        Vector3 world = manager->GetWorldPos(entry.category);
        if (!entry.hasWorldPoint) {
            EXPECT_EQ(world, (Vector3 {})) << "categories without a world anchor fly to the origin";
            continue;
        }
        // Projecting the world point back through the camera must land on the rectangle's screen
        // position, to within half a pixel.
        Vector3 screen = camera->WorldToScreenPoint(world);
        Vector2 expected = UIManager::ScreenPositionOf(*entry.rect);
        EXPECT_NEAR(screen.x, expected.x, 0.5f);
        EXPECT_NEAR(screen.y, expected.y, 0.5f);
    }
}

TEST_F(UIManagerTest, WorldAnchorsFollowTheCameraAtEachRequest)
{
    Assemble();
    Vector3 before = manager->GetWorldPos(ItemCategory::Coin);
    // Moving the camera by 3 must shift the anchor by 3, which a position computed once and kept
    // would not do.
    camera->gameObject->SetPosition({ 3, 0, 0 });
    Vector3 after = manager->GetWorldPos(ItemCategory::Coin);
    EXPECT_NEAR(after.x - before.x, 3, 1e-4);
    EXPECT_EQ(manager->coinWorld, after);
}

TEST_F(UIManagerTest, PopupRolesAreClosedAndRefreshedOnlyWhenSet)
{
    auto* repair = UiChild(canvas, "RepairPopup")->AddComponent<CountingPopup>();
    auto* craft = UiChild(canvas, "CraftPopup")->AddComponent<CountingPopup>();
    Assemble();

    // No role is set yet, so both calls must pass without touching either popup.
    manager->HideCurrentPopup();
    manager->UpdateActivePopup();
    EXPECT_EQ(repair->refreshes + craft->refreshes, 0);

    manager->SetFixopup(repair);
    manager->UpdateActivePopup();
    EXPECT_EQ(repair->refreshes, 1);
    manager->SetCraftPopup(craft);
    // Both roles are filled now: the repair popup gets its second refresh and the craft popup its
    // first.
    manager->UpdateActivePopup();
    EXPECT_EQ(repair->refreshes, 2);
    EXPECT_EQ(craft->refreshes, 1);

    // The craft popup now holds two roles. Hiding the current one closes it and leaves the repair
    // popup open.
    manager->SetCurrentPopup(craft);
    manager->HideCurrentPopup();
    EXPECT_FALSE(craft->IsActive());
    EXPECT_TRUE(repair->IsActive());
}

} // namespace
