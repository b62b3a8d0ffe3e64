/*
 * Checks how pooled effect objects are made, reused, capped and returned, and how long a played
 * effect stays visible. EffectTemplate gives the recipe for one object, MakePool hands it to an
 * ObjectPoolMaker, and the later tests connect such pools to WorldEffect through managers. A play
 * takes an object from the pool, shows it for the clip length times the multiple, and puts it
 * back. The tests touch maker->Pool only after Assemble().
 */
#include "UiSceneFixture.h"

#include "platform/anim/AnimationPlayer.h"
#include "platform/render/SpriteRenderer.h"
#include "ui/effect/WorldEffect.h"
#include "ui/effect/WorldEffectAnimation.h"
#include "ui/effect/WorldEffectManager.h"
#include "ui/pool/ObjectPoolMaker.h"

#include <stdexcept>

namespace {

// A world effect template: a sprite, a player whose first clip lasts
// clipSeconds, and the pooled effect component.
Prefab EffectTemplate(float clipSeconds)
{
    // Captures the length by value, because the recipe runs later, once for each object the pool
    // makes, when EffectTemplate has long returned.
    return [clipSeconds](GameObject& object) {
        object.AddComponent<SpriteRenderer>()->sprite = "dust_puff";
        auto* player = object.AddComponent<AnimationPlayer>();
        AnimationClip puff;
        puff.name = "Puff";
        puff.length = clipSeconds;
        puff.scaleKeys = { { 0, { 0.5f, 0.5f, 1 } }, { clipSeconds, { 1.2f, 1.2f, 1 } } };
        player->clips.push_back(puff);
        // A second, much longer clip exposes a length taken from the wrong clip: a triple play
        // would report 27 seconds instead of 1.5.
        AnimationClip spare;
        spare.name = "Spare";
        spare.length = 9;
        player->clips.push_back(spare);
        // The renderer has to be added before this line, since GetComponent looks it up on the
        // same object.
        object.AddComponent<WorldEffectAnimation>()->spriteRenderer = object.GetComponent<SpriteRenderer>();
    };
}

class ObjectPoolMakerTest : public UiSceneFixture {
protected:
    ObjectPoolMaker* MakePool(int defaultCapacity, int maxPoolSize, float clipSeconds = 0.5f)
    {
        GameObject* holder = scene.CreateObject("Effects");
        auto* maker = holder->AddComponent<ObjectPoolMaker>();
        // The holder carries the maker and is also the parent of the pooled objects, which lets
        // tests find them through Children().
        maker->objectPoolInfo = { defaultCapacity, maxPoolSize, EffectTemplate(clipSeconds), holder };
        return maker;
    }
};

TEST_F(ObjectPoolMakerTest, PrefilledObjectsWaitInactiveAndASixthTakeMakesOneMore)
{
    ObjectPoolMaker* maker = MakePool(5, 10);
    Assemble();
    ObjectPool& pool = *maker->Pool;
    EXPECT_EQ(pool.CountInactive(), 5);
    EXPECT_EQ(maker->gameObject->Children().size(), 5u) << "the objects are made under the designer's parent";
    for (const auto& child : maker->gameObject->Children())
        EXPECT_FALSE(child->ActiveSelf());

    // Read before the first take, while all five objects are waiting; the last child is the one
    // the pool received last.
    GameObject* last = maker->gameObject->Children().back().get();
    GameObject* first = pool.Get();
    EXPECT_EQ(first, last) << "the object returned last comes first";
    EXPECT_TRUE(first->ActiveSelf());
    // One object is already out. Four of these takes empty the pool and the fifth has to make a
    // new object, which gives six in all.
    for (int take = 0; take < 5; ++take)
        pool.Get();
    EXPECT_EQ(pool.CountAll(), 6);
    EXPECT_EQ(pool.CountInactive(), 0);
}

TEST_F(ObjectPoolMakerTest, ReturnBeyondTheMaximumDestroysTheObject)
{
    ObjectPoolMaker* maker = MakePool(0, 5);
    Assemble();
    ObjectPool& pool = *maker->Pool;
    std::vector<GameObject*> taken;
    // With nothing prefilled, six takes make six objects; the maximum of five limits how many may
    // wait, not how many may be in use.
    for (int take = 0; take < 6; ++take)
        taken.push_back(pool.Get());
    for (GameObject* object : taken)
        object->GetComponent<WorldEffectAnimation>()->ReleaseObject();
    scene.FinishFrame();
    EXPECT_EQ(pool.CountInactive(), 5);
    // The pointer may refer to a destroyed object by now, so it is only handed to the scene for a
    // lookup and not dereferenced.
    EXPECT_FALSE(scene.IsAlive(taken.back())) << "the sixth return found five waiting";
    EXPECT_TRUE(scene.IsAlive(taken.front()));
}

TEST_F(ObjectPoolMakerTest, ReleasingTwiceIsAnError)
{
    ObjectPoolMaker* maker = MakePool(1, 5);
    Assemble();
    auto* effect = maker->Pool->Get()->GetComponent<WorldEffectAnimation>();
    effect->ReleaseObject();
    // Accepting the same object twice would let two later takes share it, so the second return
    // throws.
    EXPECT_THROW(effect->ReleaseObject(), std::logic_error);
}

// Inherits MakePool and adds the link from a pool to the manager that WorldEffect plays through.
class WorldEffectTest : public ObjectPoolMakerTest {
protected:
    WorldEffectManager* Manager(const std::string& name, ObjectPoolMaker* maker)
    {
        auto* manager = scene.CreateObject(name)->AddComponent<WorldEffectManager>();
        manager->itemPoolMaker = maker;
        return manager;
    }
};

TEST_F(WorldEffectTest, CleanGirlEffectOfThreeTimesAHalfSecondClipStaysOnePointFiveSeconds)
{
    ObjectPoolMaker* maker = MakePool(1, 5, 0.5f);
    auto* effects = scene.CreateObject("WorldEffect")->AddComponent<WorldEffect>();
    effects->cleanGirl = Manager("CleanGirl", maker);
    Assemble();

    float seconds = WorldEffect::Instance->PlayCleanGirlAnim({ 2, 1, 0 }, 3);
    EXPECT_FLOAT_EQ(seconds, 1.5f);
    // The pool was prefilled with a single object, so the first child is the one being shown.
    GameObject* shown = maker->gameObject->Children().front().get();
    EXPECT_TRUE(shown->ActiveSelf());
    EXPECT_EQ(shown->Position(), (Vector3 { 2, 1, 0 }));
    EXPECT_TRUE(shown->GetComponent<AnimationPlayer>()->IsPlaying("Puff")) << "the first clip plays";
    // 1.45 seconds are 87 frames, just short of the 90 that 1.5 seconds take; the further 0.1
    // seconds bring it to 93.
    StepSeconds(1.45f);
    EXPECT_TRUE(shown->ActiveSelf()) << "multiple lengthens the stay beyond the clip";
    StepSeconds(0.1f);
    EXPECT_FALSE(shown->ActiveSelf());
    EXPECT_EQ(maker->Pool->CountInactive(), 1);
}

TEST_F(WorldEffectTest, FixedEffectShowsTheGivenSpriteAndEveryPlayReportsItsLength)
{
    auto* effects = scene.CreateObject("WorldEffect")->AddComponent<WorldEffect>();
    // Every manager gets a pool with its own clip length, so a play routed to the wrong manager
    // would report a different number.
    ObjectPoolMaker* fixPool = MakePool(1, 5, 0.8f);
    effects->fix = Manager("Fix", fixPool);
    effects->sparkle = Manager("Sparkle", MakePool(1, 5, 0.4f));
    effects->cleanPice = Manager("CleanPiece", MakePool(1, 5, 0.6f));
    effects->fixGirl = Manager("FixGirl", MakePool(1, 5, 0.5f));
    Assemble();

    // The given sprite replaces the template's dust_puff on the pooled object.
    EXPECT_FLOAT_EQ(effects->PlayFixedAnim({}, "Room_Chair", 1), 0.8f);
    EXPECT_EQ(fixPool->gameObject->Children().front()->GetComponent<SpriteRenderer>()->sprite, "Room_Chair");
    EXPECT_FLOAT_EQ(effects->PlaySparkleAnim({}, 1), 0.4f);
    EXPECT_FLOAT_EQ(effects->PlayCleanPieceAnim({}, 1), 0.6f);
    EXPECT_FLOAT_EQ(effects->PlayFixGirlAnim({}, 3), 1.5f);
    // cleanGirl was left unset above: the play returns a length of zero and logs the gap instead
    // of failing.
    EXPECT_FLOAT_EQ(effects->PlayCleanGirlAnim({}, 3), 0.0f) << "a missing manager plays nothing";
    EXPECT_TRUE(Log::Contains("no cleanGirl effect"));
}

} // namespace
