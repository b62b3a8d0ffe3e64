/*
 * Checks the order in which a scene calls component hooks, how it destroys objects, and how child
 * positions follow their parent. Probe appends its label and the hook's name to the shared list
 * calls, so comparing that list with an expected one checks both order and count. The list
 * outlives a test, which is why tests that read it clear it first.
 */
#include "platform/Scene.h"
#include "platform/Component.h"
#include "platform/GameObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> calls;

class Probe : public Component {
public:
    explicit Probe(std::string label, int order = 0)
        : label(std::move(label))
    {
        // startOrder belongs to Component, so it can't go in the initializer list and is set here.
        startOrder = order;
    }
    void Awake() override { calls.push_back(label + ".Awake"); }
    void Start() override { calls.push_back(label + ".Start"); }
    void OnEnable() override { calls.push_back(label + ".OnEnable"); }
    void OnDisable() override { calls.push_back(label + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(label + ".OnDestroy"); }

    std::string label;
};

TEST(SceneTest, CreationHooksRunForAllBeforeStartsWhichFollowTheirOrder)
{
    calls.clear();
    Scene scene;
    scene.BeginAssembly();
    scene.CreateObject("late")->AddComponent<Probe>("late", 10);
    GameObject* hidden = scene.CreateObject("hidden");
    hidden->AddComponent<Probe>("hidden");
    // Switched off before EndAssembly, this object still gets its Awake, but OnEnable and Start
    // wait until it is activated below.
    hidden->SetActive(false);
    scene.CreateObject("early")->AddComponent<Probe>("early", -5);
    scene.EndAssembly();
    scene.Step(1.0f / 60);

    std::vector<std::string> expected { "late.Awake", "late.OnEnable", "hidden.Awake", "early.Awake", "early.OnEnable",
        "early.Start", "late.Start" };
    EXPECT_EQ(calls, expected);

    calls.clear();
    hidden->SetActive(true);
    scene.Step(1.0f / 60);
    EXPECT_EQ(calls, std::vector<std::string>({ "hidden.OnEnable", "hidden.Start" }));
}

// Destroyed components are dropped from the waiting list when it is next
// walked, not searched for as they go, so they must never be started then.
TEST(SceneTest, AComponentDestroyedBeforeItsStartNeverStarts)
{
    calls.clear();
    Scene scene;
    scene.CreateObject("kept")->AddComponent<Probe>("kept");
    GameObject* hidden = scene.CreateObject("hidden");
    hidden->AddComponent<Probe>("hidden");
    // Its Start is still pending at this point. The first Step must pass over it without starting
    // it, and it is then destroyed while waiting.
    hidden->SetActive(false);
    scene.DestroyImmediate(scene.CreateObject("gone"));
    GameObject* doomed = scene.CreateObject("doomed");
    doomed->AddComponent<Probe>("doomed");
    scene.DestroyImmediate(doomed);
    calls.clear();
    scene.Step(1.0f / 60);
    EXPECT_EQ(calls, std::vector<std::string>({ "kept.Start" }));

    scene.DestroyImmediate(hidden);
    scene.CreateObject("late")->AddComponent<Probe>("late");
    calls.clear();
    scene.Step(1.0f / 60);
    // A second step shows that late is started once and then leaves the waiting list.
    scene.Step(1.0f / 60);
    EXPECT_EQ(calls, std::vector<std::string>({ "late.Start" }));
}

TEST(SceneTest, DestroyIsDeferredToTheEndOfTheFrameAndCoversChildren)
{
    calls.clear();
    Scene scene;
    GameObject* parent = scene.CreateObject("parent");
    parent->AddComponent<Probe>("parent");
    GameObject* child = parent->CreateChild("child");
    child->AddComponent<Probe>("child");
    calls.clear();

    scene.Destroy(parent);
    // The child is now due twice, by itself and through its parent, yet each of its hooks may run
    // only once.
    scene.Destroy(child);
    EXPECT_TRUE(scene.IsAlive(child));
    scene.FinishFrame();
    EXPECT_FALSE(scene.IsAlive(parent));
    EXPECT_FALSE(scene.IsAlive(child));
    // The whole tree is disabled before the first OnDestroy, so the hooks don't run object by
    // object.
    std::vector<std::string> expected { "parent.OnDisable", "child.OnDisable", "parent.OnDestroy", "child.OnDestroy" };
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(scene.ComponentCount(), 0u);
}

TEST(SceneTest, WorldPositionFollowsParentScaleAndMirror)
{
    Scene scene;
    GameObject* parent = scene.CreateObject("parent");
    parent->transform.localPosition = { 2, 1, 0 };
    parent->transform.localScale = { 2, 2, 1 };
    GameObject* child = parent->CreateChild("child");
    child->transform.localPosition = { 1, 1, 0 };
    // Parent position plus scale times local position: x is 2 + 2 * 1 = 4 and y is 1 + 2 * 1 = 3.
    EXPECT_EQ(child->Position(), (Vector3 { 4, 3, 0 }));

    parent->transform.localEulerAngles.y = 180;
    // Half a turn about y flips the child's x offset, giving 2 - 2 = 0, and leaves y alone.
    EXPECT_EQ(child->Position(), (Vector3 { 0, 3, 0 }));
    EXPECT_TRUE(child->IsMirrored());

    // Setting a world position has to undo the parent's move, turn and scale, or reading it back
    // would not give the same point.
    child->SetPosition({ 5, 5, 0 });
    EXPECT_EQ(child->Position(), (Vector3 { 5, 5, 0 }));
    EXPECT_EQ(scene.Find("parent/child"), child);
}

}
