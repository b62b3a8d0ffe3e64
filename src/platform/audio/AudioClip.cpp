/*
 * Loads sounds from disk and keeps them in one cache for the whole process. A load looks in the
 * cache, then checks that the file exists, then decodes it. Just successes are stored, so a path
 * that failed is tried again on the next call. With an open device the mixer decodes the file and
 * the clip owns the samples; without one the clip carries a length and no samples, which still
 * lets a source keep time.
 */
#include "platform/audio/AudioClip.h"

#include "platform/Log.h"
#include "platform/audio/AudioSamples.h"
#include "platform/audio/AudioSystem.h"
#include "platform/storage/ResourceRoot.h"

#include <SDL.h>

#include <filesystem>
#include <unordered_map>

namespace {

std::unordered_map<std::string, std::shared_ptr<AudioClip>>& Cache()
{
    static std::unordered_map<std::string, std::shared_ptr<AudioClip>> cache;
    return cache;
}

// The mixer converts a loaded chunk to the device's format, so the length follows from that format
// and not from the file's. At 44100 Hz, 2 channels and 2 bytes a sample, 176400 bytes last one
// second.
float ChunkLength(const Mix_Chunk& chunk)
{
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    if (!Mix_QuerySpec(&frequency, &format, &channels) || frequency <= 0 || channels <= 0)
        return 0;
    int bytesPerSample = SDL_AUDIO_BITSIZE(format) / 8;
    return static_cast<float>(chunk.alen) / static_cast<float>(frequency * channels * bytesPerSample);
}

// Without a device only a WAV file's length can be read.
float WavLength(const std::string& path, std::string& problem)
{
    SDL_AudioSpec format {};
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(path.c_str(), &format, &buffer, &bytes)) {
        problem = "sound " + path + " could not be read: " + SDL_GetError();
        return 0;
    }
    // The length needs the byte count and the format, not the samples, so the buffer goes at once.
    SDL_FreeWAV(buffer);
    int bytesPerFrame = SDL_AUDIO_BITSIZE(format.format) / 8 * format.channels;
    if (format.freq <= 0 || bytesPerFrame <= 0)
        return 0;
    return static_cast<float>(bytes) / static_cast<float>(format.freq * bytesPerFrame);
}

std::shared_ptr<AudioClip> Decode(const std::string& path, std::string& problem)
{
    if (!AudioSystem::Open()) {
        float length = WavLength(path, problem);
        // An empty problem means success here, so it must come in empty. A file that was read but
        // has an unusable format still gives a clip, with length 0.
        return problem.empty() ? std::make_shared<AudioClip>(path, nullptr, length) : nullptr;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
        problem = "sound " + path + " could not be read: " + Mix_GetError();
        return nullptr;
    }
    float length = ChunkLength(*chunk);
    // Samples takes ownership of the chunk and frees it with the clip.
    return std::make_shared<AudioClip>(path, std::make_unique<AudioClip::Samples>(chunk), length);
}

}

AudioClip::AudioClip(std::string path, std::unique_ptr<Samples> samples, float length)
    : path(std::move(path))
    , samples(std::move(samples))
    , length(length)
{
}

// Defined where Samples is a complete type, which unique_ptr needs to delete it.
AudioClip::~AudioClip() = default;

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path)
{
    std::string problem;
    auto clip = Load(path, problem);
    if (!clip)
        Log::Write(problem);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path, std::string& problem)
{
    auto& cache = Cache();
    if (auto found = cache.find(path); found != cache.end())
        return found->second;
    std::error_code failure;
    if (!std::filesystem::is_regular_file(path, failure)) {
        problem = "sound " + path + " not found";
        return nullptr;
    }
    auto clip = Decode(path, problem);
    if (clip)
        cache[path] = clip;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::LoadSound(const std::string& name)
{
    return Load(ResourceRoot::File("art/sounds/" + name + ".wav"));
}

void AudioClip::ClearCache()
{
    // Drops the cache's share; a clip that a source still holds lives on.
    Cache().clear();
}

std::string AudioClip::Name() const
{
    return std::filesystem::path(path).stem().string();
}
