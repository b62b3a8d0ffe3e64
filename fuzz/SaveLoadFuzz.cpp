// One input is the text of a save file. It goes through the checks the game
// runs before it hands anything out; what they accept is put in the data
// folder of a headless game scene, which starts on it, plays a few frames and
// saves on a pause. The save it writes must load again: a game that writes a
// file it cannot read loses the player's progress at the next start.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "app/CommandLine.h"
#include "app/GameHost.h"
#include "app/assembly/GameSceneAssembly.h"
#include "app/save/SaveDataJson.h"
#include "platform/storage/FileStorage.h"

namespace {

// Never destroyed: at exit the host would outlive the renderers' registry,
// which the game's own host, living in main, never does.
std::unique_ptr<GameHost>& host = *new std::unique_ptr<GameHost>;
std::string savePath;

// The same refusals as the data manager's: a refused file is kept aside and
// a new game starts, which does not depend on the text.
bool GameWouldRestore(const std::string& text)
{
    if (NestsDeeperThan(text, MaxSaveNesting))
        return false;
    try {
        ParseSaveData(text);
    } catch (const nlohmann::json::exception&) {
        return false;
    }
    return true;
}

void RequireLoadable(const std::string& path)
{
    const std::optional<std::string> written = FileStorage::ReadAllText(path);
    if (!written)
        fuzzing::Fail("the pause after a restore wrote no save");
    if (NestsDeeperThan(*written, MaxSaveNesting))
        fuzzing::Fail("the save written after a restore nests too deep to load", *written);
    try {
        ParseSaveData(*written);
    } catch (const nlohmann::json::exception& error) {
        fuzzing::Fail(std::string("the save written after a restore does not load: ") + error.what(), *written);
    }
}

}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzing::Prepare("save");
    AppOptions options;
    options.drive = true;
    options.headless = true;
    // A small screen keeps the scene's layout cheap; nothing is drawn.
    options.width = 640;
    options.height = 296;
    options.dataDir = fuzzing::ScratchFolder().string();
    host = std::make_unique<GameHost>(options);
    std::string error;
    if (!host->Open(error))
        fuzzing::Fail("the headless host does not open", error);
    host->RegisterScene(GameSceneAssembly::Name, GameSceneAssembly::Build);
    savePath = FileStorage::Join(options.dataDir, "save");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    fuzzing::ForgetLog();
    try {
        if (!GameWouldRestore(text))
            return 0;
    } catch (...) {
        // Anything else the parser throws is the data manager's to meet, as in the game.
    }
    // Broken saves kept aside by earlier inputs would pile up.
    fuzzing::EmptyScratchFolder();
    if (!FileStorage::WriteAllText(savePath, text))
        fuzzing::Fail("the scratch save cannot be written");
    if (!host->LoadScene(GameSceneAssembly::Name))
        fuzzing::Fail("the game scene does not load");
    // The first frame starts the data manager; the next ones let what it
    // handed out run its own first updates.
    for (int frame = 0; frame < 3; ++frame)
        host->RunFrame(1.0f / 60);
    host->Pause();
    host->Resume();
    RequireLoadable(savePath);
    return 0;
}
