/*
 * Plays music and UI sounds through two separate sources, each behind its own switch. The first
 * player to wake becomes Instance, and a later one destroys its own object. Sounds are looked up
 * by key in the table and loaded through ClipOf just before they are played.
 */
#include "ui/audio/AudioPlayer.h"

#include <string>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/storage/ResourceRoot.h"

AudioPlayer* AudioPlayer::Instance = nullptr;

AudioPlayer::~AudioPlayer()
{
    // A rejected duplicate also ends here, and must not clear the pointer to the first player.
    if (Instance == this)
        Instance = nullptr;
}

// FIXME: the player should outlive a change of scene; the engine has no such
// objects yet, so each game scene brings its own.
void AudioPlayer::Awake()
{
    if (Instance && Instance != this) {
        Log::Write("AudioPlayer: another audio player exists, " + gameObject->name + " is destroyed");
        scene().Destroy(gameObject);
        return;
    }
    Instance = this;
}

void AudioPlayer::Start()
{
    if (!BGM_Audio) {
        Log::Write("AudioPlayer: no music source");
        return;
    }
    if (bfxOnOFF)
        BGM_Audio->Play();
    else
        StopBGMSound();
}

void AudioPlayer::PlayUISound(AudioClipEnum audioClipEnum)
{
    if (!sfxOnOFF)
        return;
    if (!UIAudio) {
        Log::Write("AudioPlayer: no UI sound source");
        return;
    }
    std::shared_ptr<AudioClip> clip = ClipOf(audioClipEnum);
    if (!clip)
        return;
    UIAudio->clip = clip;
    UIAudio->Play();
}

void AudioPlayer::PlayBGMSound()
{
    // Music that is already on is not started again. Without a source the switch stays as it was,
    // so it does not claim music that cannot play.
    if (bfxOnOFF || !BGM_Audio)
        return;
    BGM_Audio->Play();
    bfxOnOFF = true;
}

void AudioPlayer::StopBGMSound()
{
    if (!bfxOnOFF || !BGM_Audio)
        return;
    BGM_Audio->Stop();
    bfxOnOFF = false;
}

std::shared_ptr<AudioClip> AudioPlayer::ClipOf(AudioClipEnum audioClipEnum) const
{
    // A missing table is treated like a missing entry: one log line and null, on which PlayUISound
    // stays silent.
    const SFXSO* entry = table ? table->Get(audioClipEnum) : nullptr;
    if (!entry) {
        Log::Write("AudioPlayer: the sound table has no sound " + std::to_string(static_cast<int>(audioClipEnum)));
        return nullptr;
    }
    return AudioClip::Load(ResourceRoot::File(entry->audioClip));
}
