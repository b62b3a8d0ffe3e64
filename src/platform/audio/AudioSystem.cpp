/*
 * Opens the audio device on first demand and remembers the outcome in one shared state. After a
 * failure the state is Silent, so later calls return false without another attempt or log line.
 * Close returns to Closed, from which Open tries again.
 */
#include "platform/audio/AudioSystem.h"

#include "platform/Log.h"
#include "platform/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

namespace {

constexpr int Frequency = 44100;
constexpr int Channels = 2;
constexpr int ChunkSize = 1024;
constexpr int MixingChannels = 16;

enum class DeviceState { Closed, Open, Silent };

DeviceState state = DeviceState::Closed;

}

bool AudioSystem::Open()
{
    if (state != DeviceState::Closed)
        return state == DeviceState::Open;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Write(std::string("no audio device, playing silently: ") + SDL_GetError());
        state = DeviceState::Silent;
        return false;
    }
    if (Mix_OpenAudio(Frequency, MIX_DEFAULT_FORMAT, Channels, ChunkSize) != 0) {
        Log::Write(std::string("no audio device, playing silently: ") + Mix_GetError());
        // Undoes the start above, since Close does this for an open device alone.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        state = DeviceState::Silent;
        return false;
    }
    Mix_AllocateChannels(MixingChannels);
    state = DeviceState::Open;
    return true;
}

bool AudioSystem::IsAvailable()
{
    return state == DeviceState::Open;
}

void AudioSystem::KeepSilent()
{
    if (state == DeviceState::Open)
        Close();
    // Set after Close, which leaves Closed and would let the next Open start the device.
    state = DeviceState::Silent;
}

void AudioSystem::Close()
{
    // Comes first, so that chunks held by the cache alone are freed while the mixer is still open.
    AudioClip::ClearCache();
    if (state == DeviceState::Open) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    state = DeviceState::Closed;
}
