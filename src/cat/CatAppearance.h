#pragma once

#include <string>

#include "platform/Component.h"

class AnimationPlayer;
class GameObject;

// The cat's looks: a squash when tapped, a slow breath while it sits idle,
// and asleep with its "Z"s both while too many items lie about and, as a
// doze, after a while without taps; the next tap wakes it from a doze.
class CatAppearance : public Component {
public:
    // Plays the clips named after the triggers "Touch", "Sleep" and "Idle".
    AnimationPlayer* animator = nullptr;
    // The "Z"s over its head, shown while it sleeps.
    GameObject* sleepMark = nullptr;
    // Game seconds without a tap before it dozes off.
    float sleepAfterSeconds = 20;

    void Update() override;

    void TouchAnimation();
    void SleepAnimation();
    void IdleAnimation();

    bool Asleep() const { return asleep || dozing; }

private:
    void Fire(const std::string& trigger);
    void ShowSleepMark(bool shown);

    // Asleep over a full floor: only collecting items wakes it.
    bool asleep = false;
    bool dozing = false;
    float idleSeconds = 0;
};
