#pragma once

#include <memory>
#include <string>

// A sound loaded from a WAV or OGG file, kept in a cache by its path so that
// every source playing it shares one copy.
class AudioClip {
public:
    struct Samples;

    AudioClip(std::string path, std::unique_ptr<Samples> samples, float length);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // Nothing, and one log line, when the file is missing or unreadable.
    static std::shared_ptr<AudioClip> Load(const std::string& path);
    // The same without the log line: problem then says what is wrong. A clip
    // loaded to check it stays in the cache for the sources that play it.
    static std::shared_ptr<AudioClip> Load(const std::string& path, std::string& problem);
    // The clip of art/sounds/<name>.wav in the resource folder.
    static std::shared_ptr<AudioClip> LoadSound(const std::string& name);
    static void ClearCache();

    const std::string& Path() const { return path; }
    // The file name without its folder and extension ("click").
    std::string Name() const;
    // Seconds; 0 when silent and the length could not be read.
    float Length() const { return length; }
    // The mixer's samples; none when the game plays silently.
    Samples* Data() const { return samples.get(); }

private:
    std::string path;
    std::unique_ptr<Samples> samples;
    float length = 0;
};
