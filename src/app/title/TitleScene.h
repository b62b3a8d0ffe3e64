#pragma once

class GameHost;
class Scene;

// The title scene: the title screen with its music, whose start button loads
// the game scene. It reads and checks the same content as the game scene, so
// that bad content stops the game at its start and not at the first tap.
class TitleScene {
public:
    static constexpr const char* Name = "Title";
    // Throws ContentError when the content cannot be used.
    static void Build(Scene& scene, GameHost& host);
};
