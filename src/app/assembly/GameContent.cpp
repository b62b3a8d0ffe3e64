#include "app/assembly/GameContent.h"

#include "content/LoadContent.h"
#include "platform/Log.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/PictureCache.h"
#include "platform/render/SpriteManifest.h"
#include "platform/storage/FileStorage.h"

#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The analytics milestones the game sends, each needing its token in services.json.
const std::vector<std::string> Milestones { "TrackRunEvent", "TrackCompleteTutorial1", "TrackCompleteTutorial3",
    "TrackOpenLivingRoom", "TrackRepairAllFurnitureInRoom", "TrackEnd", "TrackRoomQuestClear" };

[[noreturn]] void Refuse(const std::string& message)
{
    Log::Write("The content cannot be used: " + message);
    throw ContentError(message);
}

// A picture is rasterised once per process to check it, unless its file
// changes: a scene built again (the tests build dozens) would pay for all of
// them every time.
using FileStamp = std::pair<fs::file_time_type, uintmax_t>;

std::map<std::string, FileStamp>& GoodPictures()
{
    static std::map<std::string, FileStamp> good;
    return good;
}

std::optional<FileStamp> StampOf(const std::string& path)
{
    std::error_code failure;
    FileStamp stamp { fs::last_write_time(path, failure), 0 };
    if (!failure)
        stamp.second = fs::file_size(path, failure);
    return failure ? std::nullopt : std::optional(stamp);
}

// The rasteriser's version is part of what was checked.
std::string StampHeader()
{
    const SDL_version* image = IMG_Linked_Version();
    return "nyangjip checked pictures 1, SDL_image " + std::to_string(image->major) + "." + std::to_string(image->minor)
        + "." + std::to_string(image->patch);
}

// One line per picture: its size, its time and its path.
void ReadStamps(const std::string& file)
{
    std::ifstream in(file);
    std::string line;
    if (!std::getline(in, line) || line != StampHeader())
        return;
    uintmax_t size = 0;
    long long time = 0;
    while (in >> size >> time && std::getline(in >> std::ws, line))
        GoodPictures()[line] = { fs::file_time_type(fs::file_time_type::duration(time)), size };
}

void WriteStamps(const std::string& file)
{
    std::ostringstream out;
    out << StampHeader() << '\n';
    for (const auto& [path, stamp] : GoodPictures())
        out << stamp.second << ' ' << stamp.first.time_since_epoch().count() << ' ' << path << '\n';
    FileStorage::CreateFolder(fs::path(file).parent_path().string());
    FileStorage::ReplaceAtomically(file, out.str());
}

bool CheckedBefore(const std::string& path)
{
    const auto found = GoodPictures().find(path);
    return found != GoodPictures().end() && StampOf(path) == found->second;
}

void LoadManifest(const std::string& path)
{
    std::string error;
    if (!SpriteManifest::Load(path, error))
        Refuse(error);
}

void CheckPictures(const std::string& manifestPath, const std::string& stampFile)
{
    if (!stampFile.empty())
        ReadStamps(stampFile);
    std::vector<const SpriteEntry*> unchecked;
    std::set<std::string> files;
    for (const SpriteEntry* entry : SpriteManifest::All()) {
        if (!CheckedBefore(entry->file) && files.insert(entry->file).second)
            unchecked.push_back(entry);
    }
    std::vector<std::string> paths;
    for (const SpriteEntry* entry : unchecked)
        paths.push_back(entry->file);
    const auto problems = PictureCache::ProblemsWith(paths);
    for (size_t i = 0; i < unchecked.size(); ++i) {
        const SpriteEntry& entry = *unchecked[i];
        if (!problems[i].empty())
            Refuse(manifestPath + ": entry \"" + entry.key + "\", field \"" + entry.fileField + "\": " + problems[i]);
    }
    for (const SpriteEntry* entry : unchecked) {
        if (auto stamp = StampOf(entry->file))
            GoodPictures()[entry->file] = *stamp;
    }
    if (!stampFile.empty() && !unchecked.empty())
        WriteStamps(stampFile);
}

// A sound checked here stays decoded in the clip cache for the first time it plays.
void CheckSound(const std::string& where, std::string_view field, const fs::path& clip, const std::string& file)
{
    std::string problem;
    if (!AudioClip::Load(clip.string(), problem))
        Refuse(file + ": " + where + ", field \"" + std::string(field) + "\": " + problem);
}

// Sound paths are below the resource folder, as the audio player reads them.
void CheckSounds(const fs::path& resourceDir, const ContentDatabase& content)
{
    const std::string file = (resourceDir / "content/sounds.json").string();
    CheckSound("the file", "music", resourceDir / content.musicClip, file);
    const auto& sounds = content.sfxTable.Table;
    for (size_t i = 0; i < sounds.size(); ++i) {
        const std::string where = "entry \"" + std::string(EnumToName(sounds[i].audioClipEnum)) + "\" (sfx["
            + std::to_string(i) + "])";
        CheckSound(where, "audioClip", resourceDir / sounds[i].audioClip, file);
    }
}

}

void GameContent::Load(const std::string& resourceDir, const std::string& cacheDir)
{
    const std::string contentDir = resourceDir + "/content";
    const std::string manifestPath = resourceDir + "/art/manifest.json";
    // The manifest first: the tables name its sprite keys.
    LoadManifest(manifestPath);
    CheckPictures(manifestPath, cacheDir.empty() ? "" : cacheDir + "/checked-pictures");
    content = LoadContent(contentDir);
    try {
        house = LoadHouseLayout(contentDir, content);
    } catch (const ContentError& error) {
        Refuse(error.what());
    }
    CheckSounds(resourceDir, content);
    std::string error;
    auto settings = ServiceSettings::Load(contentDir + "/services.json", Milestones, error);
    if (!settings)
        Refuse(error);
    services = std::move(*settings);
}
