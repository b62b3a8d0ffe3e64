#include "cat/CatAppearance.h"

#include "platform/anim/AnimationPlayer.h"

void CatAppearance::TouchAnimation()
{
    Fire("Touch");
}

void CatAppearance::SleepAnimation()
{
    Fire("Sleep");
}

void CatAppearance::IdleAnimation()
{
    Fire("Idle");
}

// Without an animator the cat simply keeps its pose.
void CatAppearance::Fire(const std::string& trigger)
{
    if (animator)
        animator->Play(trigger);
}
