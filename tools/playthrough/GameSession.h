#pragma once

#include "child/ChildProcess.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// What `ui` lists of one object, in screen pixels.
struct UiObject {
    std::string name;
    std::string path;
    std::string kind;
    std::string text;
    std::string key;
    bool interactable = false;
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    float CenterX() const { return x + width / 2; }
    float CenterY() const { return y + height / 2; }
    bool EndsWith(const std::string& tail) const
    {
        return path.size() >= tail.size() && path.compare(path.size() - tail.size(), tail.size(), tail) == 0;
    }
};

// The playthrough could not go on; the message names the step.
class Stuck : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct SessionOptions {
    std::string game;
    std::filesystem::path dataDir;
    std::filesystem::path errorLog;
    int width = 2337;
    int height = 1080;
    int seed = 1;
    std::string resources; // the game's own choice when empty
};

// The game as a child driven through its automation driver, headless. Game
// time and taps add up across launches, so that a resume does not reset them.
class GameSession {
public:
    explicit GameSession(SessionOptions options);

    void Launch();
    // Quits and waits for the process to end.
    void Quit();

    nlohmann::json Command(const nlohmann::json& command);
    std::vector<UiObject> Ui();
    nlohmann::json State();

    void Step(double seconds);
    void Tap(const UiObject& object);
    void TapAt(float x, float y);
    // At the middle of the part of the object that lies on the screen.
    void TapVisible(const UiObject& object);
    // A line for whoever traces the run.
    void Note(const std::string& line) const;
    void TapName(const std::string& path);
    void TapKey(const std::string& key);
    void Press(float x, float y);
    void Move(float x, float y);
    void Release();
    std::string Screenshot(const std::filesystem::path& path);

    double GameSeconds() const { return earlierLaunchesSeconds + seconds; }
    int Taps() const { return taps; }
    int Launches() const { return launches; }
    int Width() const { return options.width; }
    int Height() const { return options.height; }

private:
    void Advanced(const nlohmann::json& answer);

    SessionOptions options;
    std::unique_ptr<ChildProcess> child;
    double seconds = 0;
    double earlierLaunchesSeconds = 0;
    int taps = 0;
    int launches = 0;
    bool trace = false; // NYANGJIP_PLAYTHROUGH_TRACE set: every command but `ui` goes to the errors
};
