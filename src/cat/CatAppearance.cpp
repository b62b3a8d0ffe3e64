/*
 * Keeps the cat's clip and sleep mark in step with two separate sleep flags and a clock of seconds
 * without a tap. A tap ends only the doze, while IdleAnimation ends both kinds of sleep and
 * restarts the clock.
 */
#include "cat/CatAppearance.h"

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/anim/AnimationPlayer.h"

// Once a tap's squash has played, the cat breathes idly again.
void CatAppearance::Update()
{
    if (Asleep())
        return;
    idleSeconds += Time::deltaTime;
    if (idleSeconds >= sleepAfterSeconds) {
        // Makes Asleep() true, so Update returns early from the next frame on and the Sleep clip
        // is not restarted every frame.
        dozing = true;
        ShowSleepMark(true);
        Fire("Sleep");
        return;
    }
    if (animator && !animator->IsPlaying())
        Fire("Idle");
}

void CatAppearance::TouchAnimation()
{
    idleSeconds = 0;
    if (dozing) {
        dozing = false;
        ShowSleepMark(false);
    }
    Fire("Touch");
}

void CatAppearance::SleepAnimation()
{
    asleep = true;
    ShowSleepMark(true);
    Fire("Sleep");
}

void CatAppearance::IdleAnimation()
{
    asleep = false;
    dozing = false;
    idleSeconds = 0;
    ShowSleepMark(false);
    Fire("Idle");
}

// Without an animator the cat simply keeps its pose.
void CatAppearance::Fire(const std::string& trigger)
{
    if (animator)
        animator->Play(trigger);
}

void CatAppearance::ShowSleepMark(bool shown)
{
    if (sleepMark)
        sleepMark->SetActive(shown);
}
