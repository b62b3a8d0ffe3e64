/*
 * Checks how ObjectPool hands out, takes back and counts scene objects. Most tests build a pool
 * over the fixture's prefab, whose counter shows how many objects were really made, and then call
 * Get and Release in a chosen order. Objects destroyed on the way are checked after EndFrame, once
 * the scene has finished the frame. The last test replaces the prefab with callbacks and logs
 * their order.
 */
#include "platform/pool/ObjectPool.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Member order matters: parent is created from scene while the fixture is being built, so scene
// must be declared first. The prefab numbers its objects from 1, which gives the names effect1,
// effect2 and so on.
struct PoolFixture : testing::Test {
    Scene scene;
    GameObject* parent = scene.CreateObject("Effects");
    int made = 0;
    Prefab prefab = [this](GameObject& object) { object.name = "effect" + std::to_string(++made); };

    void EndFrame()
    {
        scene.Step(1.0f / 60);
        scene.FinishFrame();
    }
};

TEST_F(PoolFixture, PrefilledObjectsWaitInactiveUnderTheParentAndNewOnesAreMadeWhenEmpty)
{
    ObjectPool pool(scene, prefab, parent, 5, 10);
    pool.Prefill(5);
    ASSERT_EQ(parent->Children().size(), 5u);
    for (const auto& child : parent->Children())
        EXPECT_FALSE(child->ActiveSelf());
    EXPECT_EQ(pool.CountInactive(), 5);

    std::vector<GameObject*> taken;
    for (int index = 0; index < 6; ++index)
        taken.push_back(pool.Get());
    // Five takes use up the prefilled objects and the sixth makes a new one, so made is 6 and not
    // 11.
    EXPECT_EQ(made, 6);
    EXPECT_EQ(pool.CountAll(), 6);
    EXPECT_EQ(pool.CountActive(), 6);
    for (GameObject* object : taken)
        EXPECT_TRUE(object->ActiveSelf());
}

TEST_F(PoolFixture, TheObjectReturnedLastComesFirst)
{
    ObjectPool pool(scene, prefab, parent, 0, 10);
    GameObject* first = pool.Get();
    pool.Get();
    GameObject* third = pool.Get();
    pool.Release(first);
    pool.Release(third);
    EXPECT_FALSE(third->ActiveSelf());
    EXPECT_EQ(pool.Get(), third);
    EXPECT_EQ(pool.Get(), first);
    EXPECT_EQ(made, 3);
}

TEST_F(PoolFixture, ReturnBeyondTheMaximumDestroysTheObject)
{
    ObjectPool pool(scene, prefab, parent, 0, 5);
    std::vector<GameObject*> taken;
    for (int index = 0; index < 6; ++index)
        taken.push_back(pool.Get());
    for (GameObject* object : taken)
        pool.Release(object);
    // The sixth return finds five objects waiting, which is the maximum, so that object leaves the
    // counts at once. Its destruction is checked only after the frame ends, and through the scene,
    // because the pointer may no longer be valid then.
    EXPECT_EQ(pool.CountInactive(), 5);
    EXPECT_EQ(pool.CountAll(), 5);
    EndFrame();
    EXPECT_FALSE(scene.IsAlive(taken[5]));
    EXPECT_TRUE(scene.IsAlive(taken[4]));
    EXPECT_EQ(parent->Children().size(), 5u);
}

TEST_F(PoolFixture, ReleasingTwiceIsAnErrorThatLeavesThePoolAsItWas)
{
    Log::Clear();
    ObjectPool pool(scene, prefab, parent, 0, 5);
    GameObject* object = pool.Get();
    pool.Release(object);
    EXPECT_THROW(pool.Release(object), std::logic_error);
    EXPECT_TRUE(Log::Contains("already been released to the pool"));
    EXPECT_EQ(pool.CountInactive(), 1);
    EXPECT_EQ(pool.Get(), object);
    // The rejected return must not have queued the object a second time. The first take empties
    // the list, so the next one has to make another object.
    EXPECT_NE(pool.Get(), object);
}

TEST_F(PoolFixture, WaitingObjectDestroyedFromOutsideIsNeverGiven)
{
    ObjectPool pool(scene, prefab, parent, 0, 5);
    GameObject* kept = pool.Get();
    GameObject* doomed = pool.Get();
    pool.Release(kept);
    pool.Release(doomed);
    scene.Destroy(doomed);
    EndFrame();
    // doomed was returned last and would come first, but the pool skips it and drops it from the
    // total, leaving 1 of the 2 made.
    EXPECT_EQ(pool.Get(), kept);
    EXPECT_EQ(pool.CountAll(), 1);
}

// The waiting list is no longer swept at every take, so a dead object deep in
// it must still be passed over when it comes up.
TEST_F(PoolFixture, AWaitingObjectDestroyedDeepInTheListIsPassedOver)
{
    ObjectPool pool(scene, prefab, parent, 0, 5);
    GameObject* doomed = pool.Get();
    GameObject* kept = pool.Get();
    // Returned first, doomed lies below kept, so the pool meets it only at the second take. That
    // take finds nothing alive and makes the third object.
    pool.Release(doomed);
    pool.Release(kept);
    scene.Destroy(doomed);
    EndFrame();
    EXPECT_EQ(pool.Get(), kept);
    GameObject* fresh = pool.Get();
    EXPECT_TRUE(scene.IsAlive(fresh));
    EXPECT_TRUE(fresh->ActiveSelf());
    EXPECT_EQ(made, 3);
    EXPECT_EQ(pool.CountAll(), 2);
    pool.Release(kept);
    // Passing over a dead object must not upset the check for a double return.
    EXPECT_THROW(pool.Release(kept), std::logic_error);
}

TEST_F(PoolFixture, CallbacksMakeTakeAndReturnObjectsMadeElsewhere)
{
    std::vector<std::string> calls;
    ObjectPool pool(scene,
        ObjectPool::Callbacks {
            .create =
                [this, &calls] {
                    calls.push_back("create");
                    return scene.Instantiate(prefab, parent);
                },
            .onTake =
                [&calls](GameObject* object) {
                    calls.push_back("take " + object->name);
                    object->SetActive(true);
                },
            .onRelease =
                [&calls](GameObject* object) {
                    calls.push_back("release " + object->name);
                    object->SetActive(false);
                },
        },
        2, 2);
    // A pool maker may make its objects itself and give them in through release.
    GameObject* outside = scene.Instantiate(prefab, parent);
    pool.Release(outside);
    // The pool adopts an object it did not create, so the total rises from 0 to 1 although the
    // create callback has not run.
    EXPECT_EQ(pool.CountAll(), 1);
    EXPECT_EQ(pool.Get(), outside);
    pool.Get();
    EXPECT_EQ(calls, (std::vector<std::string> { "release effect1", "take effect1", "create", "take effect2" }));
}

}
