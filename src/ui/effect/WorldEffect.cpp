/*
 * Forwards each effect request to the manager of its kind and turns the returned clip length into
 * the time the effect stays. A missing manager is logged and gives 0, so a caller has nothing to
 * wait for.
 */
#include "ui/effect/WorldEffect.h"

#include "platform/Log.h"
#include "ui/effect/WorldEffectManager.h"

WorldEffect* WorldEffect::Instance = nullptr;

WorldEffect::WorldEffect()
{
    Instance = this;
}

WorldEffect::~WorldEffect()
{
    // A newer object may have taken over Instance by now; clearing it unconditionally would drop
    // that one.
    if (Instance == this)
        Instance = nullptr;
}

float WorldEffect::PlayCleanPieceAnim(Vector3 worldPos, float multiple)
{
    return Play(cleanPice, "cleanPice", worldPos, multiple);
}

float WorldEffect::PlayCleanGirlAnim(Vector3 worldPos, float multiple)
{
    return Play(cleanGirl, "cleanGirl", worldPos, multiple);
}

float WorldEffect::PlayFixGirlAnim(Vector3 worldPos, float multiple)
{
    return Play(fixGirl, "fixGirl", worldPos, multiple);
}

float WorldEffect::PlayFixedAnim(Vector3 worldPos, const std::string& sprite, float multiple)
{
    if (!fix) {
        Log::Write("WorldEffect: no fix effect");
        return 0;
    }
    // Same steps as Play, but through the overload that also hands over a sprite.
    return fix->CreatAnimationObject(worldPos, sprite, multiple) * multiple;
}

float WorldEffect::PlaySparkleAnim(Vector3 worldPos, float multiple)
{
    return Play(sparkle, "sparkle", worldPos, multiple);
}

float WorldEffect::Play(WorldEffectManager* manager, const char* role, Vector3 worldPos, float multiple)
{
    if (!manager) {
        Log::Write(std::string("WorldEffect: no ") + role + " effect");
        return 0;
    }
    // The manager returns the plain clip length, while the effect stays for length times multiple:
    // a 0.5 second clip with multiple 2 gives 1.0.
    return manager->CreatAnimationObject(worldPos, multiple) * multiple;
}
