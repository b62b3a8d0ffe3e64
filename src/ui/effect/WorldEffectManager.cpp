/*
 * Takes an effect from the pool, places it and reports its clip length; the effect then returns
 * itself to the pool.
 */
#include "ui/effect/WorldEffectManager.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "ui/effect/WorldEffectAnimation.h"
#include "ui/pool/ObjectPoolMaker.h"

float WorldEffectManager::CreatAnimationObject(Vector3 position, float multiple)
{
    WorldEffectAnimation* effect = Take();
    if (!effect)
        return 0;
    effect->Initialize(position, multiple);
    // Not scaled by multiple: WorldEffect does that, and scaling here too would count it twice.
    return effect->duration;
}

float WorldEffectManager::CreatAnimationObject(Vector3 position, const std::string& sprite, float multiple)
{
    WorldEffectAnimation* effect = Take();
    if (!effect)
        return 0;
    effect->Initialize(position, multiple, sprite);
    return effect->duration;
}

WorldEffectAnimation* WorldEffectManager::Take()
{
    // Pool stays null when its maker had no template or has not run Awake yet.
    if (!itemPoolMaker || !itemPoolMaker->Pool) {
        Log::Write("WorldEffectManager: " + gameObject->name + " has no pool");
        return nullptr;
    }
    GameObject* poolGo = itemPoolMaker->Pool->Get();
    auto* effect = poolGo ? poolGo->GetComponent<WorldEffectAnimation>() : nullptr;
    if (!effect)
        Log::Write("WorldEffectManager: the pool of " + gameObject->name + " gave no world effect");
    // Null when the pool gave no object or one without the component; both callers then return 0.
    return effect;
}
