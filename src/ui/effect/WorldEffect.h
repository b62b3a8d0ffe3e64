#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

class WorldEffectManager;

// The effects played in the house when trash is cleaned and furniture is
// repaired. Each play returns how many seconds the effect stays, so that
// the caller can wait for it.
class WorldEffect : public Component {
public:
    static WorldEffect* Instance;

    WorldEffectManager* cleanPice = nullptr;
    WorldEffectManager* fix = nullptr;
    WorldEffectManager* sparkle = nullptr;
    WorldEffectManager* cleanGirl = nullptr;
    WorldEffectManager* fixGirl = nullptr;
    // Not read.
    float Yoffset = 0;

    WorldEffect();
    ~WorldEffect() override;

    float PlayCleanPieceAnim(Vector3 worldPos, float multiple);
    float PlayCleanGirlAnim(Vector3 worldPos, float multiple);
    float PlayFixGirlAnim(Vector3 worldPos, float multiple);
    float PlayFixedAnim(Vector3 worldPos, const std::string& sprite, float multiple);
    float PlaySparkleAnim(Vector3 worldPos, float multiple);

private:
    float Play(WorldEffectManager* manager, const char* role, Vector3 worldPos, float multiple);
};
