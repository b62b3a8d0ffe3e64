/*
 * Plays a clip on a mixer channel and keeps its own record of what was started and when. Play
 * notes the clip and the time before it needs the device, so IsPlaying can answer when nothing is
 * audible. The stored channel may have passed to another sound, so Update and Stop ask OwnsChannel
 * before they touch it.
 */
#include "platform/audio/AudioSource.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/audio/AudioSamples.h"
#include "platform/audio/AudioSystem.h"

#include <algorithm>

namespace {

int MixerVolume(float volume, bool mute)
{
    if (mute)
        return 0;
    // Volumes are held to 0 to 1; 0.5 gives 64 of the mixer's 128 steps.
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
}

}

AudioSource::~AudioSource()
{
    Stop();
}

void AudioSource::OnEnable()
{
    if (playOnAwake)
        Play();
}

void AudioSource::OnDisable()
{
    Stop();
}

void AudioSource::Update()
{
    if (OwnsChannel())
        ApplyVolume();
}

void AudioSource::Play()
{
    if (!clip) {
        Log::Write("audio source of " + gameObject->name + " has no clip");
        return;
    }
    // Comes before the fields below are set, because Stop clears them.
    Stop();
    playingClip = clip;
    playing = true;
    startedAt = Time::realtimeSinceStartup;
    ++playCount;
    if (!AudioSystem::Open() || !clip->Data())
        return;
    // The first -1 asks for any free channel, the second for endless repeats.
    channel = Mix_PlayChannel(-1, clip->Data()->chunk, loop ? -1 : 0);
    if (channel < 0) {
        Log::Write(std::string("sound not played: ") + Mix_GetError());
        return;
    }
    ApplyVolume();
}

void AudioSource::Stop()
{
    if (OwnsChannel())
        Mix_HaltChannel(channel);
    channel = -1;
    playing = false;
    playingClip.reset();
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& sound, float volumeScale)
{
    if (!sound) {
        Log::Write("audio source of " + gameObject->name + " was given no sound");
        return;
    }
    if (!AudioSystem::Open() || !sound->Data())
        return;
    int shot = Mix_PlayChannel(-1, sound->Data()->chunk, 0);
    // The shot's channel is not kept, so its volume is set as it starts.
    if (shot >= 0)
        Mix_Volume(shot, MixerVolume(volume * volumeScale, mute));
}

bool AudioSource::IsPlaying() const
{
    if (!playing || !playingClip)
        return false;
    // A 2 s clip started at 10 s counts as playing until the clock reads 12 s.
    return loop || Time::realtimeSinceStartup - startedAt < playingClip->Length();
}

void AudioSource::ApplyVolume() const
{
    Mix_Volume(channel, MixerVolume(volume, mute));
}

bool AudioSource::OwnsChannel() const
{
    // Another source may have been given the channel after this clip ended.
    return channel >= 0 && AudioSystem::IsAvailable() && playingClip && playingClip->Data() && Mix_Playing(channel)
        && Mix_GetChunk(channel) == playingClip->Data()->chunk;
}
