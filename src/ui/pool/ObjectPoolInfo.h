#pragma once

#include <cstdint>

#include "platform/GameObject.h"

// Designer settings of one pool.
struct ObjectPoolInfo {
    // Objects made when the pool is made, and the pool's initial capacity.
    int32_t defaultCapacity = 0;
    // The most inactive objects the pool keeps.
    int32_t maxPoolSize = 10;
    // The template of a pooled object ("template" itself is a C++ keyword).
    Prefab objectTemplate;
    // Where new objects go; the scene root when null.
    GameObject* parent = nullptr;
};
