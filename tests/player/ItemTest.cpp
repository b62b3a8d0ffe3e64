/*
 * Follows one pooled dropped item from its appearance, through its jump and collection, to its
 * return to the pool. The fixture takes the item from a real pool, supplies the item table and the
 * flight targets, and lets its listeners write to one list so that the order of events across
 * objects can be compared. Initialize or SetItemInfo comes before ObtainItem, because they set the
 * worth that is paid out. ObtainItem pays at once, while the flight and the return need frames,
 * which Run supplies.
 */
#include "PlayerFixture.h"

#include "platform/input/BoxCollider2D.h"
#include "platform/pool/ObjectPool.h"
#include "platform/render/SpriteManifest.h"
#include "platform/render/SpriteRenderer.h"
#include "player/Item.h"
#include "player/ItemLibrary.h"
#include "ui/UIManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A collector that only latches, so that the tests see the item clear it.
struct TouchLatch : Component, ItemCollector {
    void Touched() override { touched = true; }
};

// One pooled dropped item with its picture, touch area and collector, over
// the player hub, with an item table holding a coin and wood.
struct ItemFixture : PlayerFixture {
    ItemLibrary* library = nullptr;
    ItemTableSO itemTable;
    ItemSO* coin = nullptr;
    ItemSO* wood = nullptr;
    std::unique_ptr<ObjectPool> pool;
    ::Item* item = nullptr;
    TouchLatch* latch = nullptr;
    std::vector<std::string> order;
    std::vector<Subscription> listeners;

    ItemFixture()
    {
        coin = Coin();
        coin->sprite = "Coin";
        coin->amount = 5;
        // Index i picks sprites[i] and amounts[i], and -1 picks the base values: index 0 means
        // Coin_2 worth 15, -1 means Coin worth 5.
        coin->sprites = { "Coin_2", "Coin_3" };
        coin->amounts = { 15, 30 };
        wood = Item(ItemType::Wood);
        wood->sprite = "Wood";
        wood->amount = 3;
        itemTable.Table = { coin, wood };
        library = scene.CreateObject("ItemLibrary")->AddComponent<ItemLibrary>();
        library->itemTable = &itemTable;
        UIManager* ui = scene.CreateObject("UIManager")->AddComponent<UIManager>();
        // The two spots differ, so the end of a flight shows which target the item chose.
        ui->coinWorld = { -4, 3, 0 };
        ui->inventoryWorld = { 5, 3, 0 };
        // MakeItem stores pool.get(), which is null until this assignment is done, so an item must
        // be made no earlier than the Get() below.
        pool = std::make_unique<ObjectPool>(scene, ObjectPool::Callbacks { .create = [this] { return MakeItem(); } }, 0,
            10);
        GameObject* object = pool->Get();
        item = object->GetComponent<::Item>();
        latch = object->GetComponent<TouchLatch>();
        listeners.push_back(item->onObtained.AddListener([this] { order.push_back("obtained"); }));
        listeners.push_back(resource->onMoneyChanged.AddListener([this] { order.push_back("money"); }));
        listeners.push_back(inventory->OnInventoryAdded.AddListener([this] { order.push_back("inventory"); }));
    }

    GameObject* MakeItem()
    {
        GameObject* object = scene.CreateObject("DroppedItem");
        // The leading :: reaches the Item class, since the inherited Item() function hides its
        // name here.
        auto* dropped = object->AddComponent<::Item>();
        dropped->sprite = object->AddComponent<SpriteRenderer>();
        dropped->colider = object->AddComponent<BoxCollider2D>();
        dropped->dragAndGet = object->AddComponent<TouchLatch>();
        dropped->Pool = pool.get();
        return object;
    }

    void Run(float seconds)
    {
        // The cast drops any fraction and the extra frame makes up for it: 0.25 seconds gives 15 +
        // 1 = 16 steps.
        for (int frame = 0; frame < static_cast<int>(seconds * 60) + 1; ++frame) {
            scene.Step(1.0f / 60);
            scene.FinishFrame();
        }
    }
};

TEST(DroppedItem, AppearingTakesItsPictureAndWorthAndJumpsToItsSpot)
{
    ItemFixture f;
    // Set beforehand, so that the check below proves Initialize clears it.
    f.latch->touched = true;
    f.item->itemSO = f.coin;
    f.item->Initialize(0, { 1, 1, 0 }, { 3, -1, 0 });

    EXPECT_EQ(f.item->amount, 15);
    EXPECT_EQ(f.item->sprite->sprite, "Coin_2");
    EXPECT_EQ(f.item->colider->size, SpriteManifest::SizeIn("Coin_2", SpriteSpace::World));
    // Rules out that the two sizes above match only because both are zero.
    EXPECT_GT(f.item->colider->size.x, 0);
    EXPECT_FALSE(f.latch->touched);
    EXPECT_EQ(f.item->gameObject->Position(), Vector3({ 1, 1, 0 }));
    f.Run(0.25f);
    EXPECT_GT(f.item->gameObject->Position().y, 1.0f); // mid-arc, above both ends
    f.Run(0.3f);
    EXPECT_EQ(f.item->gameObject->Position(), Vector3({ 3, -1, 0 }));

    f.item->Initialize(-1, {}, {});
    EXPECT_EQ(f.item->amount, 5);
    EXPECT_EQ(f.item->sprite->sprite, "Coin");
}

TEST(DroppedItem, ACoinPaysItsWorthFliesAwayAndReturnsToThePool)
{
    ItemFixture f;
    QuestSet set;
    set.quests = {
        Quest { .id = 1, .behavior = QuestBehavior::Obtain, .targetSO = f.coin, .required = 5, .questReward_Items = {} }
    };
    f.questTracker->AddQuestSet(&set);
    f.item->itemSO = f.coin;
    f.item->Initialize(0, { 2, 2, 0 }, { 2, 0, 0 });
    f.Run(0.6f);

    f.item->ObtainItem();

    EXPECT_EQ(f.resource->money, 15);
    EXPECT_TRUE(f.inventory->inventoryItems.empty());
    // The quest targets this very coin, yet its count stays 0: collecting a coin does not advance
    // Obtain quests.
    EXPECT_EQ(f.questTracker->mainQuests()[0]->currentAmount, 0);
    EXPECT_EQ(f.order, std::vector<std::string>({ "obtained", "money" }));
    // The coin is already paid but stays active for its flight, and goes back to the pool on
    // arrival.
    EXPECT_TRUE(f.item->gameObject->ActiveSelf());
    f.Run(0.6f);
    EXPECT_FALSE(f.item->gameObject->ActiveSelf());
    EXPECT_EQ(f.pool->CountInactive(), 1);
    EXPECT_EQ(f.item->gameObject->Position(), Vector3({ -4, 3, 0 }));
}

TEST(DroppedItem, AnIngredientAddsOnePieceButItsWholeWorthToObtainQuests)
{
    ItemFixture f;
    QuestSet set;
    set.quests = { Quest { .id = 1,
                       .behavior = QuestBehavior::Obtain,
                       .targetSO = f.wood,
                       .required = 5,
                       .questReward_Items = {} },
        Quest { .id = 2,
            .type = QuestType::Sub,
            .behavior = QuestBehavior::Deliver,
            .targetSO = f.wood,
            .required = 2,
            .questReward_Items = {} } };
    f.questTracker->AddQuestSet(&set);
    f.item->SetItemInfo(ItemType::Wood, -1, { 0, 1, 0 }, { 1, 0, 0 });

    // No frame has run since the jump began, and the flight must win over it. The worth of 3 goes
    // to the Obtain quest, while the inventory gains one piece and the Deliver quest counts that
    // piece.
    f.item->ObtainItem();

    EXPECT_EQ(f.inventory->GetNumberOfItem(f.wood), 1);
    EXPECT_EQ(f.resource->money, 0);
    EXPECT_EQ(f.questTracker->mainQuests()[0]->currentAmount, 3);
    EXPECT_EQ(f.questTracker->subQuests()[0]->currentAmount, 1);
    EXPECT_EQ(f.order, std::vector<std::string>({ "obtained", "inventory" }));
    f.Run(0.6f);
    EXPECT_EQ(f.pool->CountInactive(), 1);
    EXPECT_EQ(f.item->gameObject->Position(), Vector3({ 5, 3, 0 }));
}

TEST(DroppedItem, AnUnknownTypeCannotBeRestored)
{
    ItemFixture f;
    // The table holds only coin and wood, so the lookup fails before the item is placed: it keeps
    // a null definition and stays at the origin.
    f.item->SetItemInfo(ItemType::Apple, -1, { 4, 4, 0 }, { 4, 4, 0 });
    EXPECT_TRUE(Log::Contains("Item: no definition of Apple in the item table"));
    EXPECT_EQ(f.item->itemSO, nullptr);
    EXPECT_EQ(f.item->gameObject->Position(), Vector3({ 0, 0, 0 }));
}

} // namespace
