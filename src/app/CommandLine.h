#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the command line asks for:
// nyangjip [--drive] [--headless] [--debug] [--data-dir DIR] [--resources DIR] [--seed N] [--size WxH] [--scene NAME]
struct AppOptions {
    bool drive = false;
    bool headless = false;
    // Builds the testers' debug tools into the game scene.
    bool debug = false;
    std::string dataDir;
    // Empty means the resource folder beside the executable or the installed one.
    std::string resources;
    std::optional<uint32_t> seed;
    // Zero means the backend's default size.
    int width = 0;
    int height = 0;
    // Empty means the game's first scene, the title.
    std::string scene;
};

class CommandLine {
public:
    // Fills options from the arguments after the program name. On a bad
    // argument returns false and describes it in error.
    static bool Parse(const std::vector<std::string>& arguments, AppOptions& options, std::string& error);
    static std::string Usage();
};
