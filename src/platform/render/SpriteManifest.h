#pragma once

#include "platform/Math.h"

#include <string>
#include <unordered_map>
#include <vector>

// Whether a sprite's size is given in world units or in UI reference pixels.
enum class SpriteSpace { World, UI };

// Nine-slice borders in the sprite's own size units: left, top, right, bottom.
struct SpriteBorder {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool IsEmpty() const { return left <= 0 && top <= 0 && right <= 0 && bottom <= 0; }
};

struct SpriteEntry {
    std::string key;
    // Absolute path of the picture file (an SVG or a PNG).
    std::string file;
    // The manifest field that named the file ("svg", "png" or "twemoji"), for messages.
    std::string fileField;
    Vector2 size { 1, 1 };
    SpriteSpace space = SpriteSpace::World;
    SpriteBorder border;
};

// The sprite manifest (art/manifest.json): each key names a Twemoji code point
// or one of our own pictures under art/, with its size. Loaded once, lazily,
// from the resource folder unless a test loads another file first.
class SpriteManifest {
public:
    static constexpr float UiUnitsPerWorldUnit = 100.0f;

    // Replaces the loaded entries. A manifest that cannot be read, is not JSON,
    // or has an entry that is not a sprite loads nothing: error then names the
    // file, the entry and the field. The forms without error log it instead.
    static bool Load(const std::string& path, std::string& error);
    static bool Load(const std::string& path);
    static bool LoadFromString(const std::string& json, const std::string& artFolder, std::string& error);
    static bool LoadFromString(const std::string& json, const std::string& artFolder);
    static const SpriteEntry* Find(const std::string& key);
    // Every entry, ordered by key.
    static std::vector<const SpriteEntry*> All();
    // The sprite's size in the units of the given space; (0, 0) for an unknown key.
    static Vector2 SizeIn(const std::string& key, SpriteSpace space);
    static std::string DefaultPath();

private:
    static void EnsureLoaded();
    static std::unordered_map<std::string, SpriteEntry>& Entries();
};
