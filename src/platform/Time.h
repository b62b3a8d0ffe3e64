#pragma once

// The two clocks. Game time is scaled by timeScale (0 freezes it and every
// game-time wait); real time always runs. Both advance once per frame.
class Time {
public:
    static float time; // game seconds since the scene started
    static float deltaTime; // game seconds of the current frame
    static float timeScale;
    static double realtimeSinceStartup;
    static float unscaledDeltaTime;
    static long frameCount;

    static void Advance(float realSeconds);
    static void Reset();
};
