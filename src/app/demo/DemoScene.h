#pragma once

class GameHost;
class Scene;

// A small room that proves the engine layer end to end: a tile map, a cat
// that jumps and meows when tapped, a Korean text line, a button with a
// popup, a notice shown for two seconds, and a camera panned by dragging.
class DemoScene {
public:
    static constexpr const char* Name = "Demo";

    static void Build(Scene& scene, GameHost& host);
};
