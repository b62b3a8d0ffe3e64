#pragma once

#include <string>

#include "platform/Component.h"

class AnimationPlayer;

// The cat's looks: a hop when tapped, sleeping while too many items lie
// about, and sitting idle again once they are collected.
class CatAppearance : public Component {
public:
    // Plays the clips named after the triggers "Touch", "Sleep" and "Idle".
    AnimationPlayer* animator = nullptr;

    void TouchAnimation();
    void SleepAnimation();
    void IdleAnimation();

private:
    void Fire(const std::string& trigger);
};
