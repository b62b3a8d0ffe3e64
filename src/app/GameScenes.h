#pragma once

#include <string>

class GameHost;

// The scenes the game can load, by name.
class GameScenes {
public:
    static void Register(GameHost& host);
    // The scene the game starts in unless the command line names another.
    static std::string First();
};
