/*
 * Moves and resets the static clocks that this program's animations, typing and sounds read.
 */
#include "platform/Time.h"

double Time::time = 0;
float Time::deltaTime = 0;
float Time::timeScale = 1;
double Time::realtimeSinceStartup = 0;
float Time::unscaledDeltaTime = 0;
long Time::frameCount = 0;

void Time::Advance(float realSeconds)
{
    unscaledDeltaTime = realSeconds;
    realtimeSinceStartup += realSeconds;
    // At timeScale 0.5 a 0.02 s frame adds 0.01 s of game time.
    deltaTime = realSeconds * timeScale;
    time += deltaTime;
    ++frameCount;
}

void Time::Reset()
{
    time = 0;
    deltaTime = 0;
    timeScale = 1;
    realtimeSinceStartup = 0;
    unscaledDeltaTime = 0;
    frameCount = 0;
}
