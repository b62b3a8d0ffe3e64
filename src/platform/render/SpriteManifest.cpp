#include "platform/render/SpriteManifest.h"

#include "platform/Log.h"
#include "platform/storage/ResourceRoot.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace {

bool loaded = false;

bool ReadEntry(const std::string& key, const nlohmann::json& value, const std::string& artFolder, SpriteEntry& entry)
{
    entry.key = key;
    if (value.contains("twemoji"))
        entry.file = ResourceRoot::File("twemoji/" + value["twemoji"].get<std::string>() + ".svg");
    else if (value.contains("svg"))
        entry.file = artFolder + "/" + value["svg"].get<std::string>();
    else if (value.contains("png"))
        entry.file = artFolder + "/" + value["png"].get<std::string>();
    else
        return false;
    if (value.contains("size")) {
        const auto& size = value["size"];
        entry.size = { size.at(0).get<float>(), size.at(1).get<float>() };
    }
    entry.space = value.value("space", std::string("world")) == "ui" ? SpriteSpace::UI : SpriteSpace::World;
    if (value.contains("border")) {
        const auto& border = value["border"];
        entry.border = { border.at(0).get<float>(), border.at(1).get<float>(), border.at(2).get<float>(),
            border.at(3).get<float>() };
    }
    return true;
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

bool SpriteManifest::Load(const std::string& path)
{
    loaded = true;
    std::ifstream file(path);
    if (!file) {
        Log::Write("SpriteManifest: cannot read " + path);
        return false;
    }
    std::stringstream content;
    content << file.rdbuf();
    auto slash = path.find_last_of('/');
    return LoadFromString(content.str(), slash == std::string::npos ? "." : path.substr(0, slash));
}

bool SpriteManifest::LoadFromString(const std::string& json, const std::string& artFolder)
{
    loaded = true;
    auto& entries = Entries();
    entries.clear();
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(json);
    } catch (const nlohmann::json::exception& error) {
        Log::Write(std::string("SpriteManifest: cannot parse: ") + error.what());
        return false;
    }
    for (const auto& [key, value] : document.items()) {
        SpriteEntry entry;
        try {
            if (!ReadEntry(key, value, artFolder, entry)) {
                Log::Write("SpriteManifest: " + key + " names no picture");
                continue;
            }
        } catch (const nlohmann::json::exception& error) {
            Log::Write("SpriteManifest: " + key + ": " + error.what());
            continue;
        }
        entries[key] = std::move(entry);
    }
    return true;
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

Vector2 SpriteManifest::SizeIn(const std::string& key, SpriteSpace space)
{
    const SpriteEntry* entry = Find(key);
    if (!entry)
        return {};
    if (entry->space == space)
        return entry->size;
    float factor = space == SpriteSpace::UI ? UiUnitsPerWorldUnit : 1.0f / UiUnitsPerWorldUnit;
    return entry->size * factor;
}
