#pragma once

#include "platform/Math.h"

#include <nlohmann/json.hpp>

#include <iosfwd>
#include <string>

class GameHost;
struct UiEntry;

// The automation driver: one JSON command per line in, exactly one JSON
// answer line out ({"ok":true,...} or {"ok":false,"error":"..."}).
class Driver {
public:
    static constexpr float frameSeconds = 1.0f / 60;

    explicit Driver(GameHost& host);

    // Answers one command line. The answer has no line break.
    std::string Answer(const std::string& line);
    // Headless: reads commands until quit or the end of input; the game
    // advances only when told. Returns the exit code.
    int Run(std::istream& input, std::ostream& output);
    bool Finished() const { return finished; }

private:
    using Json = nlohmann::ordered_json;

    Json Dispatch(const nlohmann::json& command);
    Json Step(const nlohmann::json& command);
    Json Frames(const nlohmann::json& command);
    Json Ui();
    Json Tap(const nlohmann::json& command);
    Json Press(const nlohmann::json& command);
    Json Move(const nlohmann::json& command);
    Json Release(const nlohmann::json& command);
    Json Screenshot(const nlohmann::json& command);
    Json State();
    Json Lifecycle(const std::string& name);
    Json LogLines();
    Json Service(const nlohmann::json& command);
    Json Key(const nlohmann::json& command);

    // Resolves x/y, name or key into a screen point; false with error set.
    bool Target(const nlohmann::json& command, Vector2& point, std::string& error) const;
    void AdvanceFrames(long frames);
    Json Timed() const;
    // Timed, with the point the pointer went to.
    Json TimedAt(Vector2 point) const;

    GameHost& host;
    bool finished = false;
};
