#pragma once

class GameHost;
class Scene;

// The game scene: the house with its rooms and slots, the cat and the girl,
// the managers of the player's progress and the UI over it, wired together
// as the designers laid them out in content/.
class GameSceneAssembly {
public:
    static constexpr const char* Name = "Game";
    // Throws ContentError when the content cannot be used.
    static void Build(Scene& scene, GameHost& host);
    // The same scene with the tutorial skipped whatever the content says, for
    // tools and tests that play the house with every menu shown.
    static void BuildPassingTutorial(Scene& scene, GameHost& host);
};
