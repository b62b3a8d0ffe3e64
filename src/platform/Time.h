#pragma once

// The two clocks. Game time is scaled by timeScale (0 freezes it and every
// game-time wait); real time always runs. Both advance once per frame. Both
// are doubles: a float clock gains a 1/60 s frame ever more coarsely and, past
// 2^19 s (six days of play), stops, so that no game-time wait would end.
class Time {
public:
    static double time; // game seconds since the scene started
    static float deltaTime; // game seconds of the current frame
    static float timeScale;
    static double realtimeSinceStartup;
    static float unscaledDeltaTime;
    static long frameCount;

    static void Advance(float realSeconds);
    static void Reset();
};
