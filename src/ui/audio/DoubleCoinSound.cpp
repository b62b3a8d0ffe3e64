#include "ui/audio/DoubleCoinSound.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/audio/AudioSource.h"
#include "ui/audio/AudioPlayer.h"

void DoubleCoinSound::Awake()
{
    if (!audioSource || !AudioPlayer::Instance) {
        Log::Write("DoubleCoinSound: " + gameObject->name + " lacks its source or the audio player");
        return;
    }
    audioSource->clip = AudioPlayer::Instance->ClipOf(audioClipEnum);
}

void DoubleCoinSound::OnEnable()
{
    if (audioSource && audioSource->clip)
        audioSource->Play();
}
