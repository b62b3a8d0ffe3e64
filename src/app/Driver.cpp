/*
 * Turns each line of JSON into one line of JSON answer. Answer parses and checks the envelope,
 * Dispatch picks a handler by the cmd field, and the handler acts on the shared GameHost. Handlers
 * that use the pointer, the back key or the clock run frames of a fixed 1/60 second themselves
 * before they answer, so the reply describes the game after the effect. Bad input is reported
 * either by returning Fail or by throwing CommandError, which Answer turns into the same kind of
 * reply. Run wraps this in a read loop for headless use, and quit sets finished to end it.
 */
#include "app/Driver.h"

#include "app/GameHost.h"
#include "app/save/TerminationRequest.h"
#include "platform/Log.h"
#include "platform/Time.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <istream>
#include <iterator>
#include <ostream>

namespace {

using Json = nlohmann::ordered_json;

// A whole simulated day is the longest single step; beyond that a typo is likelier than intent.
constexpr double longestStepSeconds = 24 * 60 * 60;
// Works out as 86400 * 60 = 5184000 frames, the same day that step allows. The error texts in Step
// and Frames spell out both limits, so change them together.
constexpr long longestStepFrames = static_cast<long>(longestStepSeconds * 60);

// Lets the Require helpers leave a handler from any depth. Answer catches it; Target catches it
// earlier, because it reports through its error argument.
struct CommandError {
    std::string message;
};

Json Fail(const std::string& message)
{
    Json answer;
    answer["ok"] = false;
    answer["error"] = message;
    return answer;
}

Json Ok()
{
    Json answer;
    answer["ok"] = true;
    return answer;
}

// Takes whole and fractional JSON numbers alike, but a number in quotes is refused rather than
// converted.
double RequireNumber(const nlohmann::json& command, const char* field)
{
    auto found = command.find(field);
    if (found == command.end())
        throw CommandError { std::string("missing field ") + field };
    if (!found->is_number())
        throw CommandError { std::string("field ") + field + " must be a number" };
    return found->get<double>();
}

std::string RequireString(const nlohmann::json& command, const char* field)
{
    auto found = command.find(field);
    if (found == command.end())
        throw CommandError { std::string("missing field ") + field };
    // The type is tested first, because get<std::string> throws the library's own exception on
    // another type, and Answer catches only CommandError.
    if (!found->is_string() || found->get<std::string>().empty())
        throw CommandError { std::string("field ") + field + " must be a non-empty text" };
    return found->get<std::string>();
}

// The picture writer does not notice a failed write (a full disk, say), so
// the file must read back as a whole PNG: its signature first and its end
// chunk last.
bool HoldsWholePng(const std::string& path)
{
    static constexpr unsigned char signature[] = { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n' };
    // The end chunk of a PNG carries no data, so its type and checksum are the same in every file
    // and can be compared as constants.
    static constexpr unsigned char end[] = { 'I', 'E', 'N', 'D', 0xae, 0x42, 0x60, 0x82 };
    std::ifstream file(path, std::ios::binary);
    unsigned char head[sizeof signature] {};
    unsigned char tail[sizeof end] {};
    if (!file.read(reinterpret_cast<char*>(head), sizeof head))
        return false;
    // The negative offset from the end lands on the last eight bytes, so a file cut short, or one
    // with anything after its end chunk, fails the comparison below.
    if (!file.seekg(-static_cast<std::streamoff>(sizeof tail), std::ios::end)
        || !file.read(reinterpret_cast<char*>(tail), sizeof tail))
        return false;
    return std::equal(std::begin(head), std::end(head), signature) && std::equal(std::begin(tail), std::end(tail), end);
}

Json RectJson(const Rect& rect)
{
    return Json::array({ rect.x, rect.y, rect.width, rect.height });
}

}

Driver::Driver(GameHost& host)
    : host(host)
{
}

// Checks run from the outside in: valid JSON, then an object, then a text cmd. Dispatch relies on
// all three and reads cmd without checking it again.
std::string Driver::Answer(const std::string& line)
{
    // With exceptions turned off, a syntax error gives a discarded value instead of a throw, which
    // the first test below picks up.
    nlohmann::json command = nlohmann::json::parse(line, nullptr, false);
    Json answer;
    if (command.is_discarded())
        answer = Fail("malformed JSON");
    else if (!command.is_object())
        answer = Fail("a command must be a JSON object");
    else if (!command.contains("cmd") || !command["cmd"].is_string())
        answer = Fail("missing field cmd");
    else {
        try {
            answer = Dispatch(command);
        } catch (const CommandError& error) {
            answer = Fail(error.message);
        }
    }
    // An indent of -1 keeps the answer on one line, and line breaks inside texts are escaped. The
    // replace handler swaps invalid UTF-8 for a substitute character where the default would
    // throw, so an odd object name or path cannot cost the caller its answer.
    return answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The stop conditions are tested before getline, so after a quit command the loop ends without
// waiting for another line. Lifecycle has then already told the host, which is why the Quit after
// the loop is skipped when finished is set.
int Driver::Run(std::istream& input, std::ostream& output)
{
    std::string line;
    // A termination signal interrupts the wait for the next line, or is seen
    // after the command it came during; either way the app closes below.
    while (!finished && !TerminationRequest::Requested() && std::getline(input, line)) {
        // Blank lines get no answer at all, and neither does a line holding just the carriage
        // return of a Windows line ending.
        if (line.find_first_not_of(" \t\r") == std::string::npos)
            continue;
        output << Answer(line) << '\n';
        // A caller that waits for each answer before sending its next command would hang if the
        // answer stayed in the buffer.
        output.flush();
    }
    // The end of input closes the app the way the system would.
    if (!finished)
        host.Quit();
    return 0;
}

Driver::Json Driver::Dispatch(const nlohmann::json& command)
{
    const std::string name = command["cmd"].get<std::string>();
    if (name == "step")
        return Step(command);
    if (name == "frames")
        return Frames(command);
    if (name == "ui")
        return Ui();
    if (name == "tap")
        return Tap(command);
    if (name == "press")
        return Press(command);
    if (name == "move")
        return Move(command);
    if (name == "release")
        return Release(command);
    if (name == "screenshot")
        return Screenshot(command);
    if (name == "state")
        return State();
    // The three share one handler, which can therefore treat anything other than quit and pause as
    // resume.
    if (name == "pause" || name == "resume" || name == "quit")
        return Lifecycle(name);
    if (name == "log")
        return LogLines();
    if (name == "service")
        return Service(command);
    if (name == "key")
        return Key(command);
    return Fail("unknown command " + name);
}

Driver::Json Driver::Step(const nlohmann::json& command)
{
    double seconds = RequireNumber(command, "seconds");
    // Written as a negated comparison so that a NaN would be refused too; seconds < 0 would let it
    // through.
    if (!(seconds >= 0) || seconds > longestStepSeconds)
        return Fail("seconds must be from 0 to 86400");
    // Rounds to the nearest frame. The float 1/60 is slightly too large, so 0.5 seconds divides to
    // just under 30 and truncation would run 29 frames. A request under half a frame, such as
    // 0.005, runs none and still answers ok.
    AdvanceFrames(std::lround(seconds / frameSeconds));
    return Timed();
}

Driver::Json Driver::Frames(const nlohmann::json& command)
{
    auto found = command.find("n");
    if (found == command.end())
        return Fail("missing field n");
    // A value written as 2.0 is stored as a float and refused here. The range is checked as long
    // long before the value is narrowed to long for AdvanceFrames.
    if (!found->is_number_integer() || found->get<long long>() < 0 || found->get<long long>() > longestStepFrames)
        return Fail("n must be a whole number from 0 to 5184000");
    AdvanceFrames(found->get<long>());
    return Timed();
}

Driver::Json Driver::Ui()
{
    Json objects = Json::array();
    for (const UiEntry& entry : host.ListUi()) {
        Json object;
        object["name"] = entry.name;
        object["path"] = entry.path;
        object["kind"] = entry.kind;
        object["rect"] = RectJson(entry.rect);
        // Empty text and key are left out of the entry, so a reader must treat both fields as
        // optional.
        if (!entry.text.empty())
            object["text"] = entry.text;
        if (!entry.key.empty())
            object["key"] = entry.key;
        object["interactable"] = entry.interactable;
        objects.push_back(std::move(object));
    }
    Json answer = Ok();
    answer["objects"] = std::move(objects);
    return answer;
}

// Runs one frame with the pointer held and one after it is lifted, so the game steps through both
// states. A tap therefore moves the clock by two frames, about 0.033 seconds.
Driver::Json Driver::Tap(const nlohmann::json& command)
{
    Vector2 point;
    std::string error;
    if (!Target(command, point, error))
        return Fail(error);
    host.PointerDown(point);
    AdvanceFrames(1);
    host.PointerUp(point);
    AdvanceFrames(1);
    return TimedAt(point);
}

Driver::Json Driver::Press(const nlohmann::json& command)
{
    Vector2 point;
    std::string error;
    if (!Target(command, point, error))
        return Fail(error);
    // A second press without a release is refused. The target is resolved first, so a bad target
    // is the error reported when both apply.
    if (host.IsPointerDown())
        return Fail("the pointer is already pressed");
    host.PointerDown(point);
    AdvanceFrames(1);
    return TimedAt(point);
}

// Works with the pointer up or down; between press and release it makes a drag, one frame for each
// move.
Driver::Json Driver::Move(const nlohmann::json& command)
{
    Vector2 point;
    std::string error;
    if (!Target(command, point, error))
        return Fail(error);
    host.PointerMove(point);
    AdvanceFrames(1);
    return TimedAt(point);
}

Driver::Json Driver::Release(const nlohmann::json& command)
{
    if (!host.IsPointerDown())
        return Fail("the pointer is not pressed");
    // Without a target the pointer lifts where it last was: press at 100,200, move to 300,200, and
    // a bare release happens at 300,200.
    Vector2 point = host.PointerPosition();
    std::string error;
    bool hasTarget = command.contains("x") || command.contains("name") || command.contains("key");
    if (hasTarget && !Target(command, point, error))
        return Fail(error);
    host.PointerUp(point);
    AdvanceFrames(1);
    return TimedAt(point);
}

Driver::Json Driver::Screenshot(const nlohmann::json& command)
{
    std::string path = RequireString(command, "path");
    std::string error;
    if (!host.SaveScreenshot(path, error))
        return Fail(error);
    // A success from the host is not taken as proof; the file is read again before the answer says
    // ok.
    if (!HoldsWholePng(path))
        return Fail("could not write the screenshot " + path + ": the file does not read back as a whole PNG");
    Vector2 size = host.ScreenSize();
    Json answer = Ok();
    answer["path"] = path;
    answer["width"] = static_cast<int>(size.x);
    answer["height"] = static_cast<int>(size.y);
    return answer;
}

Driver::Json Driver::State()
{
    Json answer = Ok();
    Json state = host.State();
    // Ok comes first because the ordered JSON keeps insertion order; the host's fields follow in
    // the order it wrote them.
    for (auto& [key, value] : state.items())
        answer[key] = std::move(value);
    return answer;
}

Driver::Json Driver::Lifecycle(const std::string& name)
{
    if (name == "quit") {
        host.Quit();
        // Ends Run here and also the window loop, which polls Finished.
        finished = true;
        return Ok();
    }
    if (name == "pause")
        host.Pause();
    else
        host.Resume();
    Json answer = Ok();
    // Reports the state read back from the host, not the one that was asked for.
    answer["paused"] = host.IsPaused();
    return answer;
}

Driver::Json Driver::LogLines()
{
    Json answer = Ok();
    answer["lines"] = Log::TakeNew();
    return answer;
}

Driver::Json Driver::Service(const nlohmann::json& command)
{
    auto found = command.find("hide");
    if (found == command.end())
        return Fail("missing field hide");
    // Only a JSON boolean is accepted; 0, 1 or a quoted true is refused.
    if (!found->is_boolean())
        return Fail("field hide must be true or false");
    host.SetGameHidden(found->get<bool>());
    Json answer = Ok();
    answer["hidden"] = found->get<bool>();
    return answer;
}

// The keys a phone has besides the screen: only the back key, which a
// desktop sends as Escape.
Driver::Json Driver::Key(const nlohmann::json& command)
{
    // Here key names a button of the device, while in the pointer commands the same field names a
    // registered UI object.
    auto found = command.find("key");
    if (found == command.end() || !found->is_string())
        return Fail("missing field key");
    const std::string key = found->get<std::string>();
    if (key != "Escape" && key != "Back")
        return Fail("unknown key " + key + " (Escape or Back)");
    host.PressBackKey();
    AdvanceFrames(1);
    return Timed();
}

// The forms are tried in a fixed order: coordinates, then name, then key. The first one present
// decides alone, so a command with both x and name never looks the name up. If just one of x and y
// is given, the other is reported as missing.
bool Driver::Target(const nlohmann::json& command, Vector2& point, std::string& error) const
{
    if (command.contains("x") || command.contains("y")) {
        try {
            point = { static_cast<float>(RequireNumber(command, "x")),
                static_cast<float>(RequireNumber(command, "y")) };
        } catch (const CommandError& missing) {
            error = missing.message;
            return false;
        }
        return true;
    }
    if (command.contains("name")) {
        if (!command["name"].is_string()) {
            error = "field name must be a text";
            return false;
        }
        auto entry = host.FindUi(command["name"].get<std::string>());
        if (!entry) {
            error = "no visible object named " + command["name"].get<std::string>();
            return false;
        }
        point = entry->rect.Center();
        return true;
    }
    if (command.contains("key")) {
        if (!command["key"].is_string()) {
            error = "field key must be a text";
            return false;
        }
        const std::string key = command["key"].get<std::string>();
        // The hook is empty until a scene sets it, and calling an empty std::function throws, so
        // its absence is treated like an unknown key.
        GameObject* object = host.hooks.objectOf ? host.hooks.objectOf(key) : nullptr;
        if (!object) {
            error = "no object registered under key " + key;
            return false;
        }
        // The registry yields an object but no rectangle, so the object is looked up by identity
        // in the UI listing. A registered object that is not listed gets its own error, which
        // tells a wrong key from a hidden object.
        for (const UiEntry& entry : host.ListUi()) {
            if (entry.object == object) {
                point = entry.rect.Center();
                return true;
            }
        }
        error = "the object of key " + key + " is not visible";
        return false;
    }
    error = "missing field x and y, name or key";
    return false;
}

// Quit is tested before every frame, so a long step stops soon after the game asks to quit. The
// command still answers ok, and its frame and time show how far it came.
void Driver::AdvanceFrames(long frames)
{
    for (long frame = 0; frame < frames && !host.QuitRequested(); ++frame)
        host.RunFrame(frameSeconds);
}

Driver::Json Driver::Timed() const
{
    Json answer = Ok();
    answer["time"] = GameHost::GameSeconds();
    answer["frame"] = Time::frameCount;
    return answer;
}

Driver::Json Driver::TimedAt(Vector2 point) const
{
    Json answer = Timed();
    answer["x"] = point.x;
    answer["y"] = point.y;
    return answer;
}
