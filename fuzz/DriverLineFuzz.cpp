// One input is what the driver reads from its standard input: each line that
// is not blank goes to the driver of a headless game scene, which must answer
// it with exactly one line holding one JSON object whose "ok" is true or
// false, with an "error" text when false. The scene lives across inputs, as
// it does across a driver session; a quit ends it and the next input starts
// the game again.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "app/CommandLine.h"
#include "app/Driver.h"
#include "app/GameHost.h"
#include "app/assembly/GameSceneAssembly.h"

namespace {

// Longer steps are valid commands, but at 60 frames a second a fuzzer would
// spend its time playing; they are not the parser's business.
constexpr double longestFuzzedSeconds = 1;
constexpr long long longestFuzzedFrames = 60;
// An input of many lines is still one input.
constexpr int mostLines = 16;

// Never destroyed: at exit the host would outlive the renderers' registry,
// which the game's own host, living in main, never does.
std::unique_ptr<GameHost>& host = *new std::unique_ptr<GameHost>;
std::unique_ptr<Driver>& driver = *new std::unique_ptr<Driver>;

void Launch()
{
    driver.reset();
    host.reset();
    AppOptions options;
    options.drive = true;
    options.headless = true;
    options.width = 640;
    options.height = 296;
    options.dataDir = (fuzzing::ScratchFolder() / "data").string();
    host = std::make_unique<GameHost>(options);
    std::string error;
    if (!host->Open(error))
        fuzzing::Fail("the headless host does not open", error);
    host->RegisterScene(GameSceneAssembly::Name, GameSceneAssembly::Build);
    if (!host->LoadScene(GameSceneAssembly::Name))
        fuzzing::Fail("the game scene does not load");
    driver = std::make_unique<Driver>(*host);
}

// The line as it goes to the driver, or empty to leave it out: long steps
// are left out, and a screenshot is drawn into the scratch folder wherever
// the line asks for it.
std::string Tamed(const std::string& line)
{
    nlohmann::json command = nlohmann::json::parse(line, nullptr, false);
    if (!command.is_object())
        return line;
    for (const char* field : { "seconds", "n" }) {
        auto found = command.find(field);
        if (found == command.end() || !found->is_number())
            continue;
        const double value = found->get<double>();
        const double longest = field[0] == 'n' ? longestFuzzedFrames : longestFuzzedSeconds;
        if (value > longest && value <= 5184000)
            return "";
    }
    auto path = command.find("path");
    if (path != command.end() && path->is_string() && !path->get<std::string>().empty()) {
        *path = (fuzzing::ScratchFolder() / "shot.png").string();
        return command.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    return line;
}

void RequireOneAnswer(const std::string& line, const std::string& answer)
{
    if (answer.find('\n') != std::string::npos || answer.find('\r') != std::string::npos)
        fuzzing::Fail("the answer spans more than one line", line + "\n-> " + answer);
    const nlohmann::json parsed = nlohmann::json::parse(answer, nullptr, false);
    if (!parsed.is_object())
        fuzzing::Fail("the answer is not one JSON object", line + "\n-> " + answer);
    auto ok = parsed.find("ok");
    if (ok == parsed.end() || !ok->is_boolean())
        fuzzing::Fail("the answer has no ok of true or false", line + "\n-> " + answer);
    if (!ok->get<bool>()) {
        auto error = parsed.find("error");
        if (error == parsed.end() || !error->is_string() || error->get<std::string>().empty())
            fuzzing::Fail("a refusal does not say why", line + "\n-> " + answer);
    }
}

}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzing::Prepare("driver");
    Launch();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::istringstream input(std::string(reinterpret_cast<const char*>(data), size));
    std::string line;
    for (int count = 0; count < mostLines && std::getline(input, line); ++count) {
        fuzzing::ForgetLog();
        if (driver->Finished())
            Launch();
        if (line.find_first_not_of(" \t\r") == std::string::npos)
            continue;
        const std::string tamed = Tamed(line);
        if (tamed.empty())
            continue;
        RequireOneAnswer(tamed, driver->Answer(tamed));
    }
    return 0;
}
