#pragma once

#include "platform/Component.h"
#include "platform/audio/AudioClip.h"

#include <memory>

// Plays one clip at a time (a new Play cuts the previous one), looping or
// not, plus any number of one-shot sounds over it. Whether it is playing is
// kept by the game's real clock, so headless runs see the same answers as a
// device would give.
class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    bool loop = false;
    bool mute = false;
    // Plays the clip each time the object becomes active.
    bool playOnAwake = false;

    ~AudioSource() override;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Play();
    void Stop();
    void PlayOneShot(const std::shared_ptr<AudioClip>& sound, float volumeScale = 1);

    bool IsPlaying() const;
    // How many times Play started the clip.
    int PlayCount() const { return playCount; }

private:
    void ApplyVolume() const;
    bool OwnsChannel() const;

    // The clip that Play started, which the designer may since have replaced.
    std::shared_ptr<AudioClip> playingClip;
    int channel = -1;
    bool playing = false;
    double startedAt = 0;
    int playCount = 0;
};
