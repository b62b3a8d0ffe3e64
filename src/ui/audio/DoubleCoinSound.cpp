/*
 * Awake gives the source its clip from the audio player, and OnEnable plays it, so Awake has to
 * run first.
 */
#include "ui/audio/DoubleCoinSound.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ReferenceCheck.h"
#include "platform/audio/AudioSource.h"
#include "ui/audio/AudioPlayer.h"

void DoubleCoinSound::Awake()
{
    // Without a player the source keeps whatever clip it already had, and OnEnable still plays
    // that.
    if (!AudioPlayer::Instance) {
        Log::Write("DoubleCoinSound: " + gameObject->name + " has no audio player");
        return;
    }
    audioSource->clip = AudioPlayer::Instance->ClipOf(audioClipEnum);
}

void DoubleCoinSound::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("DoubleCoinSound.audioSource", audioSource);
}

void DoubleCoinSound::OnEnable()
{
    if (audioSource->clip)
        audioSource->Play();
}
