/*
 * Assembles the world effects under one holder: five child objects, each with an object pool and a
 * manager that is given that pool. An effect is described by a template, a function that turns a
 * blank object into a sprite with one animation clip. The broom and hammer clips are set to loop;
 * the dust and sparkle clips end fully faded. All the wiring happens between BeginAssembly and
 * EndAssembly.
 */
#include "ui/views/WorldEffectBuilder.h"

#include <string>

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/render/SpriteRenderer.h"
#include "ui/effect/WorldEffect.h"
#include "ui/effect/WorldEffectAnimation.h"
#include "ui/effect/WorldEffectManager.h"
#include "ui/pool/ObjectPoolMaker.h"

namespace {

// Effects draw over the furniture they belong to.
constexpr int EffectSortingOrder = 30000;

// Float tracks call this with an alpha from 0 to 1, which becomes a byte with the fraction cut
// off: 0.5 gives 127. An object without a SpriteRenderer is left alone.
void SetAlpha(GameObject& object, float alpha)
{
    if (auto* renderer = object.GetComponent<SpriteRenderer>())
        renderer->color.a = static_cast<unsigned char>(alpha * 255);
}

AnimationClip Puff(float length)
{
    AnimationClip clip;
    clip.name = "Puff";
    clip.length = length;
    // Most of the growth falls in the first half; for 0.6 s the puff reaches 1.1 at 0.3 s, then
    // spreads slowly while it fades and drifts up.
    clip.scaleKeys = { { 0, { 0.4f, 0.4f, 1 } }, { length * 0.5f, { 1.1f, 1.1f, 1 } }, { length, { 1.3f, 1.3f, 1 } } };
    clip.offsetKeys = { { 0, {} }, { length, { 0, 0.25f, 0 } } };
    clip.floatTracks.push_back({ SetAlpha, { { 0, 1 }, { length * 0.5f, 1 }, { length, 0 } } });
    return clip;
}

// A tool swinging back and forth: scale stays, it bobs up and down.
AnimationClip Work(float length)
{
    AnimationClip clip;
    clip.name = "Work";
    clip.length = length;
    clip.loop = true;
    // The offset is zero at the start, middle and end, so the loop repeats without a jump. At 0.5
    // s per loop the tool is highest at 0.125 s on the right and 0.375 s on the left.
    clip.offsetKeys = { { 0, {} }, { length * 0.25f, { 0.06f, 0.12f, 0 } }, { length * 0.5f, {} },
        { length * 0.75f, { -0.06f, 0.12f, 0 } }, { length, {} } };
    return clip;
}

AnimationClip Appear(float length)
{
    AnimationClip clip;
    clip.name = "Appear";
    clip.length = length;
    clip.scaleKeys = { { 0, { 0.3f, 0.3f, 1 } }, { length * 0.6f, { 1.12f, 1.12f, 1 } }, { length, { 1, 1, 1 } } };
    // Full opacity comes at 30% of the length, before the overshoot at 60%.
    clip.floatTracks.push_back({ SetAlpha, { { 0, 0 }, { length * 0.3f, 1 } } });
    return clip;
}

AnimationClip Twinkle(float length)
{
    AnimationClip clip;
    clip.name = "Twinkle";
    clip.length = length;
    clip.scaleKeys = { { 0, { 0.2f, 0.2f, 1 } }, { length * 0.4f, { 1.2f, 1.2f, 1 } }, { length, { 0.1f, 0.1f, 1 } } };
    clip.floatTracks.push_back({ SetAlpha, { { 0, 1 }, { length * 0.6f, 1 }, { length, 0 } } });
    return clip;
}

Prefab EffectTemplate(std::string sprite, AnimationClip clip)
{
    // The closure owns the sprite name and the clip, and each object receives its own copy of
    // both, so one template can equip many objects.
    return [sprite = std::move(sprite), clip = std::move(clip)](GameObject& object) {
        auto* renderer = object.AddComponent<SpriteRenderer>();
        renderer->sprite = sprite;
        renderer->sortingOrder = EffectSortingOrder;
        object.AddComponent<AnimationPlayer>()->clips.push_back(clip);
        object.AddComponent<WorldEffectAnimation>()->spriteRenderer = renderer;
    };
}

WorldEffectManager* Manager(GameObject& holder, const std::string& name, Prefab effect, int capacity)
{
    GameObject* object = holder.scene().CreateObject(name, &holder);
    auto* pool = object->AddComponent<ObjectPoolMaker>();
    // The second count is twice the first, for example 4 and 8 for the dust.
    pool->objectPoolInfo = { capacity, capacity * 2, std::move(effect), object };
    auto* manager = object->AddComponent<WorldEffectManager>();
    manager->itemPoolMaker = pool;
    return manager;
}

} // namespace

WorldEffect* BuildWorldEffects(GameObject& parent)
{
    Scene& scene = parent.scene();
    scene.BeginAssembly();
    GameObject* holder = scene.CreateObject("WorldEffect", &parent);
    auto* effects = holder->AddComponent<WorldEffect>();
    effects->cleanPice = Manager(*holder, "CleanPiece", EffectTemplate("dust_puff", Puff(0.6f)), 4);
    effects->fix = Manager(*holder, "Fix", EffectTemplate("", Appear(0.5f)), 2);
    effects->sparkle = Manager(*holder, "Sparkle", EffectTemplate("sparkle", Twinkle(0.7f)), 3);
    effects->cleanGirl = Manager(*holder, "CleanGirl", EffectTemplate("broom", Work(0.5f)), 2);
    effects->fixGirl = Manager(*holder, "FixGirl", EffectTemplate("hammer", Work(0.5f)), 2);
    scene.EndAssembly();
    return effects;
}
