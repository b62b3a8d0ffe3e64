/*
 * Loads sprite descriptions from JSON into one static table and answers lookups by key. Load reads
 * the file and passes its text and folder to LoadFromString, which checks every entry through
 * ReadEntry before the table receives them. A problem inside an entry travels as a ManifestProblem
 * exception and becomes the error text in LoadFromString. Find and All go through EnsureLoaded, so
 * the default manifest is read on the first lookup unless a load was tried earlier. The pointers
 * they return lead into the table, and any later load makes them dangle.
 */
#include "platform/render/SpriteManifest.h"

#include "platform/JsonDuplicateKeys.h"
#include "platform/Log.h"
#include "platform/storage/ResourceRoot.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

namespace {

using Json = nlohmann::json;

// Set when a load starts, whether or not it succeeds, so a broken manifest is not read and logged
// again on each lookup.
bool loaded = false;

// Thrown while reading one manifest; its text names the entry and the field.
struct ManifestProblem : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void Fail(const std::string& key, const std::string& field, const std::string& problem)
{
    throw ManifestProblem("entry \"" + key + "\", field \"" + field + "\": " + problem);
}

// The manifest's entries are its top-level keys; a field is a key inside one.
void DuplicateManifestKey(const std::vector<std::string>& path, const std::string& key)
{
    // An empty path means the repeated key is itself an entry. Otherwise the first element is the
    // entry, however deep the repeat lies.
    if (path.empty())
        throw ManifestProblem("entry \"" + key + "\": the key appears twice");
    throw ManifestProblem("entry \"" + path.front() + "\", field \"" + key + "\": the key appears twice");
}

// The caller must have checked that the field is present: operator[] on a const Json has undefined
// behaviour for a missing key.
std::vector<float> Numbers(const std::string& key, const Json& value, const char* field, size_t count)
{
    const auto& found = value[field];
    if (!found.is_array() || found.size() != count)
        Fail(key, field, "expected an array of " + std::to_string(count) + " numbers");
    std::vector<float> numbers;
    for (const auto& number : found) {
        // The type test comes first because get<double> throws a type_error for anything but a
        // number, and LoadFromString turns only parse errors and ManifestProblem into an error
        // text.
        if (!number.is_number() || !std::isfinite(number.get<double>()) || number.get<double>() < 0)
            Fail(key, field, "expected numbers of 0 or more");
        numbers.push_back(number.get<float>());
    }
    return numbers;
}

// The one field that names the picture, and the file it means.
void ReadFile(const std::string& key, const Json& value, const std::string& artFolder, SpriteEntry& entry)
{
    struct Source {
        const char* field;
        const char* extension;
    };
    // The empty extension lets any twemoji name pass the ending test below, since ".svg" is added
    // to it afterwards.
    for (const Source source : { Source { "svg", ".svg" }, Source { "png", ".png" }, Source { "twemoji", "" } }) {
        if (!value.contains(source.field))
            continue;
        // fileField is filled only by an earlier round of this loop, so a value here means a
        // second picture field.
        if (!entry.fileField.empty())
            Fail(key, source.field, "a sprite names one picture, but \"" + entry.fileField + "\" names one too");
        const auto& name = value[source.field];
        if (!name.is_string() || name.get<std::string>().empty())
            Fail(key, source.field, "expected the picture's file name as a text");
        std::string file = name.get<std::string>();
        if (!file.ends_with(source.extension))
            Fail(key, source.field, "the file name must end in " + std::string(source.extension));
        entry.fileField = source.field;
        // With artFolder "art", a png of "desk.png" becomes "art/desk.png". A twemoji of "1f600"
        // ignores artFolder and becomes "twemoji/1f600.svg" in the resource folder.
        entry.file = entry.fileField == "twemoji" ? ResourceRoot::File("twemoji/" + file + ".svg")
                                                  : artFolder + "/" + file;
    }
    if (entry.fileField.empty())
        Fail(key, "svg", "the sprite names no picture (svg, png or twemoji)");
}

SpriteEntry ReadEntry(const std::string& key, const Json& value, const std::string& artFolder)
{
    if (!value.is_object())
        throw ManifestProblem("entry \"" + key + "\": expected an object");
    // Runs before the fields are read, so a misspelt optional field such as "sise" is an error
    // instead of silently leaving the default.
    for (const auto& [field, unused] : value.items()) {
        static const std::set<std::string> known { "svg", "png", "twemoji", "size", "space", "border", "tile" };
        if (!known.contains(field))
            Fail(key, field, "unknown field");
    }
    SpriteEntry entry;
    entry.key = key;
    ReadFile(key, value, artFolder, entry);
    if (value.contains("size")) {
        // Numbers lets 0 through, which suits borders, so a size needs the stricter test that
        // follows. An entry without a size stays 1 x 1.
        const auto size = Numbers(key, value, "size", 2);
        if (size[0] <= 0 || size[1] <= 0)
            Fail(key, "size", "the width and the height must be more than 0");
        entry.size = { size[0], size[1] };
    }
    // Compared as Json rather than as a string, so a value of another type, such as 5, ends in the
    // message below instead of a type_error. A missing field means world.
    const auto space = value.value("space", Json("world"));
    if (space != "world" && space != "ui")
        Fail(key, "space", "expected \"world\" or \"ui\"");
    entry.space = space == "ui" ? SpriteSpace::UI : SpriteSpace::World;
    if (value.contains("border")) {
        const auto border = Numbers(key, value, "border", 4);
        entry.border = { border[0], border[1], border[2], border[3] };
    }
    // Marks pictures drawn repeated; the drawing code knows them, so it is only checked.
    if (value.contains("tile") && !value["tile"].is_boolean())
        Fail(key, "tile", "expected true or false");
    return entry;
}

}

std::unordered_map<std::string, SpriteEntry>& SpriteManifest::Entries()
{
    static std::unordered_map<std::string, SpriteEntry> entries;
    return entries;
}

std::string SpriteManifest::DefaultPath()
{
    return ResourceRoot::File("art/manifest.json");
}

bool SpriteManifest::Load(const std::string& path, std::string& error)
{
    loaded = true;
    // Emptied before the file is opened, so a failed load leaves no entries from the previous
    // manifest.
    Entries().clear();
    std::error_code ignored;
    // Opening a folder as a stream can succeed on some systems, so it is ruled out first. The
    // error_code form does not throw; a missing path gives false and is reported by the open test.
    if (std::filesystem::is_directory(path, ignored)) {
        error = path + ": is a folder, not a file";
        return false;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = path + ": the file is missing or cannot be read";
        return false;
    }
    std::stringstream content;
    content << file.rdbuf();
    if (file.bad()) {
        error = path + ": the file cannot be read";
        return false;
    }
    // Picture names are relative to the manifest's folder: "data/art/manifest.json" gives
    // "data/art", and a bare "manifest.json" gives ".".
    auto slash = path.find_last_of('/');
    if (LoadFromString(content.str(), slash == std::string::npos ? "." : path.substr(0, slash), error))
        return true;
    error = path + ": " + error;
    return false;
}

bool SpriteManifest::Load(const std::string& path)
{
    std::string error;
    if (Load(path, error))
        return true;
    Log::Write("SpriteManifest: " + error);
    return false;
}

bool SpriteManifest::LoadFromString(const std::string& json, const std::string& artFolder, std::string& error)
{
    loaded = true;
    auto& entries = Entries();
    entries.clear();
    // Entries gather here first, so a failure in the tenth leaves the table empty rather than
    // holding nine.
    std::unordered_map<std::string, SpriteEntry> read;
    try {
        const Json document = Json::parse(json, DuplicateKeyWatch<Json>(DuplicateManifestKey));
        if (!document.is_object())
            throw ManifestProblem("the manifest must be one JSON object");
        for (const auto& [key, value] : document.items())
            read.emplace(key, ReadEntry(key, value, artFolder));
    } catch (const Json::parse_error& malformed) {
        error = std::string("malformed JSON: ") + malformed.what();
        return false;
    } catch (const ManifestProblem& problem) {
        error = problem.what();
        return false;
    }
    entries = std::move(read);
    return true;
}

bool SpriteManifest::LoadFromString(const std::string& json, const std::string& artFolder)
{
    std::string error;
    if (LoadFromString(json, artFolder, error))
        return true;
    Log::Write("SpriteManifest: " + error);
    return false;
}

void SpriteManifest::EnsureLoaded()
{
    if (!loaded)
        Load(DefaultPath());
}

const SpriteEntry* SpriteManifest::Find(const std::string& key)
{
    EnsureLoaded();
    auto& entries = Entries();
    auto found = entries.find(key);
    return found == entries.end() ? nullptr : &found->second;
}

std::vector<const SpriteEntry*> SpriteManifest::All()
{
    EnsureLoaded();
    std::vector<const SpriteEntry*> all;
    for (const auto& [key, entry] : Entries())
        all.push_back(&entry);
    // An unordered_map iterates in no dependable order, so sorting makes the result repeatable.
    std::sort(all.begin(), all.end(), [](const SpriteEntry* a, const SpriteEntry* b) { return a->key < b->key; });
    return all;
}

Vector2 SpriteManifest::SizeIn(const std::string& key, SpriteSpace space)
{
    const SpriteEntry* entry = Find(key);
    if (!entry)
        return {};
    if (entry->space == space)
        return entry->size;
    // A world size of 2 x 1 becomes 200 x 100 in UI units, and a UI width of 50 becomes 0.5 in
    // world units.
    float factor = space == SpriteSpace::UI ? UiUnitsPerWorldUnit : 1.0f / UiUnitsPerWorldUnit;
    return entry->size * factor;
}
