#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

class ObjectPoolMaker;
class WorldEffectAnimation;

// One kind of world effect and its pool.
class WorldEffectManager : public Component {
public:
    ObjectPoolMaker* itemPoolMaker = nullptr;

    // Places an effect and returns its clip's length in seconds.
    float CreatAnimationObject(Vector3 position, float multiple);
    float CreatAnimationObject(Vector3 position, const std::string& sprite, float multiple);

private:
    WorldEffectAnimation* Take();
};
