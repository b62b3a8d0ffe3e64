/*
 * Sends commands to the game process as single lines of JSON and turns the replies into values.
 * The screen and input methods build a command object and hand it to Command, which waits for one
 * reply line and throws Stuck when the child is gone, silent or refuses. Launch has to come first;
 * Quit ends the process and drops the child, after which Launch may start another. A reply that
 * carries a time moves the clock of the current launch.
 */
#include "GameSession.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

GameSession::GameSession(SessionOptions sessionOptions)
    : options(std::move(sessionOptions))
    , trace(std::getenv("NYANGJIP_PLAYTHROUGH_TRACE") != nullptr)
{
}

void GameSession::Launch()
{
    // The time of the launch before is put aside before the clock is cleared, so GameSeconds never
    // falls back: 90 seconds, then 30 after a relaunch, read as 120.
    earlierLaunchesSeconds += seconds;
    seconds = 0;
    // The seed moves on with the count of launches: a seed option of 1 gives 1 at the first launch
    // and 2 at the second.
    std::vector<std::string> arguments { options.game, "--drive", "--headless", "--data-dir", options.dataDir.string(),
        "--size", std::to_string(options.width) + "x" + std::to_string(options.height), "--seed",
        std::to_string(options.seed + launches) };
    if (!options.resources.empty())
        arguments.insert(arguments.end(), { "--resources", options.resources });
    child = std::make_unique<ChildProcess>(arguments, options.errorLog.string());
    if (!child->Running())
        throw Stuck("launch: the game at " + options.game + " did not start");
    ++launches;
}

void GameSession::Quit()
{
    if (!child->Send(R"({"cmd":"quit"})"))
        throw Stuck("quit: the game no longer reads its commands");
    // The reply to quit is read and dropped, and a missing one is no error; the exit status that
    // Wait collects decides.
    child->ReadLine();
    if (!child->Wait())
        throw Stuck("quit: the game did not end cleanly (see " + options.errorLog.string() + ")");
    child.reset();
}

nlohmann::json GameSession::Command(const nlohmann::json& command)
{
    const std::string line = command.dump();
    if (trace && command.value("cmd", "") != "ui")
        std::fprintf(stderr, "> %s\n", line.c_str());
    if (!child || !child->Send(line))
        throw Stuck("driver: the game no longer reads its commands (sending " + line + ")");
    auto answerLine = child->ReadLine();
    if (!answerLine)
        throw Stuck("driver: no answer to " + line + " (see " + options.errorLog.string() + ")");
    // Parsing with exceptions off yields a discarded value for malformed text, so bad JSON and an
    // object whose "ok" is missing or false end in the same Stuck.
    nlohmann::json answer = nlohmann::json::parse(*answerLine, nullptr, false);
    if (answer.is_discarded() || !answer.value("ok", false))
        throw Stuck("driver: " + line + " was refused: " + *answerLine);
    if (answer.contains("time") && answer["time"].is_number())
        Advanced(answer);
    return answer;
}

void GameSession::Advanced(const nlohmann::json& answer)
{
    seconds = answer["time"].get<double>();
}

std::vector<UiObject> GameSession::Ui()
{
    std::vector<UiObject> objects;
    const nlohmann::json answer = Command({ { "cmd", "ui" } });
    for (const auto& entry : answer["objects"]) {
        UiObject object;
        object.name = entry.value("name", "");
        object.path = entry.value("path", "");
        object.kind = entry.value("kind", "");
        object.text = entry.value("text", "");
        object.key = entry.value("key", "");
        object.interactable = entry.value("interactable", false);
        const auto& rect = entry["rect"];
        object.x = rect[0];
        object.y = rect[1];
        object.width = rect[2];
        object.height = rect[3];
        objects.push_back(std::move(object));
    }
    return objects;
}

nlohmann::json GameSession::State()
{
    return Command({ { "cmd", "state" } });
}

void GameSession::Step(double stepSeconds)
{
    Command({ { "cmd", "step" }, { "seconds", stepSeconds } });
}

void GameSession::Tap(const UiObject& object)
{
    TapAt(object.CenterX(), object.CenterY());
}

// Clips the object to the screen before taking the middle: at a width of 2337, one that spans x
// 2200 to 2600 is tapped at 2268.5, while its own centre, 2400, lies off the screen.
void GameSession::TapVisible(const UiObject& object)
{
    const float left = std::max(object.x, 0.0f);
    const float right = std::min(object.x + object.width, static_cast<float>(options.width));
    const float top = std::max(object.y, 0.0f);
    const float bottom = std::min(object.y + object.height, static_cast<float>(options.height));
    TapAt((left + right) / 2, (top + bottom) / 2);
}

void GameSession::Note(const std::string& line) const
{
    if (trace)
        std::fprintf(stderr, "# %.1f min: %s\n", GameSeconds() / 60, line.c_str());
}

void GameSession::TapAt(float x, float y)
{
    Command({ { "cmd", "tap" }, { "x", x }, { "y", y } });
    // Reached only after an accepted reply, so a refused tap is not counted.
    ++taps;
}

void GameSession::TapName(const std::string& path)
{
    Command({ { "cmd", "tap" }, { "name", path } });
    ++taps;
}

void GameSession::TapKey(const std::string& key)
{
    Command({ { "cmd", "tap" }, { "key", key } });
    ++taps;
}

void GameSession::Press(float x, float y)
{
    Command({ { "cmd", "press" }, { "x", x }, { "y", y } });
}

void GameSession::Move(float x, float y)
{
    Command({ { "cmd", "move" }, { "x", x }, { "y", y } });
}

void GameSession::Release()
{
    Command({ { "cmd", "release" } });
}

std::string GameSession::Screenshot(const std::filesystem::path& path)
{
    Command({ { "cmd", "screenshot" }, { "path", path.string() } });
    return path.string();
}
