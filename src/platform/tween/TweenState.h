#pragma once

#include "platform/tween/Ease.h"

#include <functional>

class GameObject;

// One tween's progress, shared between its handles and the ticker.
struct TweenState {
    GameObject* owner = nullptr;
    float duration = 0;
    float delay = 0;
    float elapsed = 0;
    Ease ease = Ease::Unset;
    bool begun = false;
    bool complete = false;
    bool killed = false;
    // Reads the start values; runs when the delay is over.
    std::function<void()> begin;
    // Writes the value for an eased progress in [0, 1] (overshooting curves leave it).
    std::function<void(float)> apply;
    std::function<void()> onComplete;

    bool Finished() const { return complete || killed; }
};
