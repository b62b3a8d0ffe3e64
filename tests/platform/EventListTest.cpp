/*
 * Checks how long a listener stays registered and what happens when the list changes or dies while
 * it is calling. AddListener returns a Subscription that owns the registration: destroying,
 * resetting or overwriting it removes the listener, and moving it passes the registration on. One
 * table tries these on a quiet list, a second acts from inside the first listener, and the
 * remaining tests cover a list that ends or is replaced before its subscriptions, and a component
 * that holds its own.
 */
#include "platform/EventList.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

// What a test does with a fresh subscription, and whether its listener is
// still heard afterwards.
struct LifetimeCase {
    const char* name;
    // Returns whatever the case keeps; the rest is destroyed on return.
    std::function<Subscription(EventList<>&, Subscription)> handle;
    // Concerns the counting listener alone, which is why it is separate from the number left:
    // AssignedOverByAnother ends with one listener, yet not the one that counts.
    bool heard;
    size_t listenersLeft;
};

void PrintTo(const LifetimeCase& c, std::ostream* out)
{
    *out << c.name;
}

class SubscriptionLifetimeTest : public testing::TestWithParam<LifetimeCase> { };

TEST_P(SubscriptionLifetimeTest, TheListenerLastsAsLongAsItsSubscription)
{
    EventList<> list;
    int heard = 0;
    // The result needs a name. Left as a temporary, even a subscription handed back would end
    // before Invoke.
    Subscription kept = GetParam().handle(list, list.AddListener([&heard] { ++heard; }));
    list.Invoke();
    EXPECT_EQ(heard, GetParam().heard ? 1 : 0);
    EXPECT_EQ(list.Count(), GetParam().listenersLeft);
}

INSTANTIATE_TEST_SUITE_P(Subscription, SubscriptionLifetimeTest,
    testing::Values(LifetimeCase { "Kept", [](EventList<>&, Subscription s) { return s; }, true, 1 },
        LifetimeCase { "Destroyed", [](EventList<>&, Subscription) { return Subscription {}; }, false, 0 },
        LifetimeCase { "Reset",
            [](EventList<>&, Subscription s) {
                // Returns the emptied subscription, so the removal is the work of Reset and not of
                // the destructor.
                s.Reset();
                return s;
            },
            false, 0 },
        LifetimeCase { "MovedIntoANewOne",
            [](EventList<>&, Subscription s) {
                // The moved-from s is destroyed on return and must not take the registration with
                // it.
                Subscription moved(std::move(s));
                return moved;
            },
            true, 1 },
        LifetimeCase { "MoveAssignedToAnEmptyOne",
            [](EventList<>&, Subscription s) {
                Subscription target;
                // Same rule for assignment: the target takes over, and the end of the emptied s
                // removes nothing.
                target = std::move(s);
                return target;
            },
            true, 1 },
        LifetimeCase { "AssignedOverByAnother",
            [](EventList<>& list, Subscription s) {
                // The new listener is added before the assignment drops the old one, so the count
                // goes from 1 to 2 and back to 1.
                s = list.AddListener([] {});
                return s;
            },
            false, 1 }),
    [](const testing::TestParamInfo<LifetimeCase>& info) { return std::string(info.param.name); });

// Listeners "a", "b" and "c", added in that order. During the first
// invocation "a" does the case's action before it records its own call, so a
// listener that destroyed the function it runs in would read a dead capture.
struct DuringInvoke {
    // Declared before the subscriptions, so those are destroyed first and still find their list.
    EventList<> list;
    std::vector<std::string> calls;
    // Limits the action to the first invocation; the second then shows its lasting effect.
    bool acted = false;
    Subscription a;
    Subscription b;
    Subscription c;
    // Stays empty unless a case adds a fourth listener.
    Subscription d;

    Subscription Record(std::string label)
    {
        // The label is captured by value, because the parameter is gone by the time the listener
        // runs.
        return list.AddListener([this, label] { calls.push_back(label); });
    }

    std::vector<std::string> InvokeOnce()
    {
        // Each invocation starts from an empty record, so the second result does not contain the
        // first.
        calls.clear();
        list.Invoke();
        return calls;
    }
};

struct DuringInvokeCase {
    const char* name;
    std::function<void(DuringInvoke&)> action;
    // The calls heard while the action takes place, then those of the next, undisturbed
    // invocation.
    std::vector<std::string> first;
    std::vector<std::string> second;
};

void PrintTo(const DuringInvokeCase& c, std::ostream* out)
{
    *out << c.name;
}

class DuringInvokeTest : public testing::TestWithParam<DuringInvokeCase> { };

// Take ReplacingALaterOneSkipsBoth: "a" puts "d" in the place of "c" while the list is calling.
// "c" is gone at once and "d" is not due yet, which gives a, b; the next invocation gives a, b, d.
TEST_P(DuringInvokeTest, RemovalsApplyAtOnceAndAdditionsFromTheNextInvocation)
{
    DuringInvoke rig;
    const auto& action = GetParam().action;
    // Written out instead of using Record, as this listener also acts. The label is a string
    // inside the closure, so its storage would go with the closure if that were destroyed during
    // the call.
    rig.a = rig.list.AddListener([&rig, &action, label = std::string("a")] {
        if (!rig.acted) {
            // Set before the action, so the action cannot be entered twice.
            rig.acted = true;
            action(rig);
        }
        rig.calls.push_back(label);
    });
    rig.b = rig.Record("b");
    rig.c = rig.Record("c");

    EXPECT_EQ(rig.InvokeOnce(), GetParam().first);
    EXPECT_EQ(rig.InvokeOnce(), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(EventList, DuringInvokeTest,
    testing::Values(
        DuringInvokeCase { "NothingCallsInOrder", [](DuringInvoke&) {}, { "a", "b", "c" }, { "a", "b", "c" } },
        DuringInvokeCase { "RemovingALaterOneSkipsItAtOnce", [](DuringInvoke& rig) { rig.c.Reset(); }, { "a", "b" },
            { "a", "b" } },
        DuringInvokeCase { "RemovingItselfFinishesTheCall", [](DuringInvoke& rig) { rig.a.Reset(); }, { "a", "b", "c" },
            { "b", "c" } },
        DuringInvokeCase { "RemovingEveryListenerSkipsTheRest",
            [](DuringInvoke& rig) { rig.list.RemoveAllListeners(); }, { "a" }, {} },
        DuringInvokeCase { "AddingOneStartsFromTheNext", [](DuringInvoke& rig) { rig.d = rig.Record("d"); },
            { "a", "b", "c" }, { "a", "b", "c", "d" } },
        DuringInvokeCase { "ReplacingALaterOneSkipsBoth", [](DuringInvoke& rig) { rig.c = rig.Record("d"); },
            { "a", "b" }, { "a", "b", "d" } }),
    [](const testing::TestParamInfo<DuringInvokeCase>& info) { return std::string(info.param.name); });

TEST(EventList, AListenerThatDestroysTheListEndsTheInvocation)
{
    auto list = std::make_unique<EventList<>>();
    std::vector<std::string> calls;
    Subscription first = list->AddListener([&] {
        // Destroys the list in the middle of its own Invoke. The push that follows uses a captured
        // local, and Invoke must then return without going on to "second".
        list.reset();
        calls.push_back("first");
    });
    // Would be next in line, so its absence from calls shows that the invocation stopped.
    Subscription second = list->AddListener([&] { calls.push_back("second"); });
    list->Invoke();
    EXPECT_EQ(calls, std::vector<std::string> { "first" });
}

TEST(Subscription, OutlivingItsListDoesNothing)
{
    int heard = 0;
    Subscription kept;
    Subscription reset;
    auto list = std::make_unique<EventList<>>();
    kept = list->AddListener([&heard] { ++heard; });
    reset = list->AddListener([&heard] { ++heard; });
    // Both subscriptions now refer to a list that is gone. One is reset, the other moved and then
    // destroyed at the end of the test, which covers each way of letting go.
    list.reset();
    reset.Reset();
    Subscription moved = std::move(kept);
    EXPECT_EQ(heard, 0);
}

// What the app's reset does to its lists: the old listeners go, and their
// subscriptions cannot reach the listeners of the new list, whose ids start
// again from the same numbers.
TEST(Subscription, OfAListAssignedOverLeavesTheNewListAlone)
{
    EventList<> list;
    int oldHeard = 0;
    int newHeard = 0;
    Subscription old = list.AddListener([&oldHeard] { ++oldHeard; });
    list = EventList<> {};
    Subscription fresh = list.AddListener([&newHeard] { ++newHeard; });
    // Were the old subscription matched by its number alone, this would remove the fresh listener,
    // and newHeard would stay 0.
    old.Reset();
    list.Invoke();
    EXPECT_EQ(oldHeard, 0);
    EXPECT_EQ(newHeard, 1);
    EXPECT_EQ(list.Count(), 1u);
}

// Hears a list that outlives it and counts into itself, as a view hears the
// player: a listener left behind would write into a freed component.
class Hearer : public Component {
public:
    // Both pointers must be set before Awake, which uses the list without a check.
    EventList<>* list = nullptr;
    int* heard = nullptr;
    int ownCount = 0;

    void Awake() override
    {
        listener = list->AddListener([this] {
            // Writes to the component itself, so a call after its destruction would touch freed
            // memory.
            ++ownCount;
            ++*heard;
        });
    }

private:
    // As a member it ends with the component, which needs no removal code of its own.
    Subscription listener;
};

TEST(Subscription, AComponentDestroyedWithItsObjectNoLongerHears)
{
    // Declared before the scene, so it outlives the scene and the component listening to it.
    EventList<> announcement;
    int heard = 0;
    Scene scene;
    scene.BeginAssembly();
    GameObject* object = scene.CreateObject("hearer");
    auto* hearer = object->AddComponent<Hearer>();
    hearer->list = &announcement;
    hearer->heard = &heard;
    // Awake runs no earlier than this, after the pointers were filled in above.
    scene.EndAssembly();
    announcement.Invoke();
    // Shows that the component was listening at all; without it the unchanged count below would
    // prove nothing.
    ASSERT_EQ(heard, 1);

    scene.Destroy(object);
    // Completes the destruction requested by Destroy, so the count of zero is checked after the
    // frame has ended.
    scene.FinishFrame();
    announcement.Invoke();
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(announcement.Count(), 0u);
}

}
