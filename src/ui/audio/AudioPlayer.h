#pragma once

#include <memory>

#include "content/ContentEnums.h"
#include "content/SFXTable.h"
#include "platform/Component.h"

class AudioClip;
class AudioSource;

// Plays the music on a looping source and the short UI sounds on a second
// source, by sound key. The two switches act on the running game only:
// every launch starts with the designer's values.
class AudioPlayer : public Component {
public:
    static AudioPlayer* Instance;

    const SFXTable* table = nullptr;
    AudioSource* BGM_Audio = nullptr;
    AudioSource* UIAudio = nullptr;
    // UI sounds are on.
    bool sfxOnOFF = true;
    // The music is on.
    bool bfxOnOFF = true;

    ~AudioPlayer() override;

    void Awake() override;
    void Start() override;

    // A new UI sound cuts the one before it.
    void PlayUISound(AudioClipEnum audioClipEnum);
    void PlayBGMSound();
    void StopBGMSound();

    // The clip of the table entry for a key; none, with one log line, when the table lacks it.
    std::shared_ptr<AudioClip> ClipOf(AudioClipEnum audioClipEnum) const;
};
