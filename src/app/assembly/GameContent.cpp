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

// A picture is checked once: what was found good is known by its file's
// content (a hash and the length), kept for the process and in records
// beside the resources (made by the build) and in the data folder's cache,
// so neither a scene built again (the tests build dozens) nor a later start
// rasterises it again, and a changed file is checked anew.
using PictureStamp = std::pair<uint64_t, uint64_t>;

std::set<PictureStamp>& GoodPictures()
{
    static std::set<PictureStamp> good;
    return good;
}

std::optional<PictureStamp> StampOf(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    // 64-bit FNV-1a over the bytes.
    uint64_t hash = 14695981039346656037ull;
    uint64_t length = 0;
    char buffer[8192];
    while (file.read(buffer, sizeof buffer) || file.gcount() > 0) {
        for (std::streamsize i = 0; i < file.gcount(); ++i) {
            hash ^= static_cast<unsigned char>(buffer[i]);
            hash *= 1099511628211ull;
        }
        length += static_cast<uint64_t>(file.gcount());
    }
    return PictureStamp { hash, length };
}

// The rasteriser's version is part of what was checked.
std::string StampHeader()
{
    const SDL_version* image = IMG_Linked_Version();
    return "nyangjip checked pictures 2, SDL_image " + std::to_string(image->major) + "." + std::to_string(image->minor)
        + "." + std::to_string(image->patch);
}

// One line per picture: its hash and its length. A record of another
// rasteriser, or none, adds nothing.
void ReadStamps(const std::string& file)
{
    std::ifstream in(file);
    std::string line;
    if (!std::getline(in, line) || line != StampHeader())
        return;
    uint64_t hash = 0;
    uint64_t length = 0;
    while (in >> std::hex >> hash >> std::dec >> length)
        GoodPictures().insert({ hash, length });
}

bool WriteStamps(const std::string& file)
{
    std::ostringstream out;
    out << StampHeader() << '\n';
    for (const auto& [hash, length] : GoodPictures())
        out << std::hex << hash << std::dec << ' ' << length << '\n';
    FileStorage::CreateFolder(fs::path(file).parent_path().string());
    return FileStorage::ReplaceAtomically(file, out.str());
}

void LoadManifest(const std::string& path)
{
    std::string error;
    if (!SpriteManifest::Load(path, error))
        Refuse(error);
}

// Returns whether any picture had to be checked now.
bool CheckPictures(const std::string& manifestPath, const std::vector<std::string>& records)
{
    for (const std::string& record : records)
        ReadStamps(record);
    std::vector<const SpriteEntry*> unchecked;
    std::vector<PictureStamp> stamps;
    std::set<std::string> files;
    for (const SpriteEntry* entry : SpriteManifest::All()) {
        if (!files.insert(entry->file).second)
            continue;
        std::optional<PictureStamp> stamp = StampOf(entry->file);
        if (stamp && GoodPictures().contains(*stamp))
            continue;
        unchecked.push_back(entry);
        stamps.push_back(stamp.value_or(PictureStamp {}));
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
    GoodPictures().insert(stamps.begin(), stamps.end());
    return !unchecked.empty();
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

bool GameContent::RecordGoodPictures(const std::string& resourceDir, const std::string& recordFile, std::string& error)
{
    const std::string manifestPath = resourceDir + "/art/manifest.json";
    try {
        LoadManifest(manifestPath);
        CheckPictures(manifestPath, {});
    } catch (const ContentError& refused) {
        error = refused.what();
        return false;
    }
    if (!WriteStamps(recordFile)) {
        error = "cannot write " + recordFile;
        return false;
    }
    return true;
}

void GameContent::Load(const std::string& resourceDir, const std::string& cacheDir)
{
    const std::string contentDir = resourceDir + "/content";
    const std::string manifestPath = resourceDir + "/art/manifest.json";
    // The manifest first: the tables name its sprite keys.
    LoadManifest(manifestPath);
    const std::string cacheRecord = cacheDir.empty() ? "" : cacheDir + "/checked-pictures";
    std::vector<std::string> records { resourceDir + "/checked-pictures" };
    if (!cacheRecord.empty())
        records.push_back(cacheRecord);
    if (CheckPictures(manifestPath, records) && !cacheRecord.empty())
        WriteStamps(cacheRecord);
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
