/*
 * Plays the cat's clip unless an AudioPlayer exists with sfxOnOFF off; with no AudioPlayer, the
 * clip still plays.
 */
#include "cat/CatVoice.h"

#include "platform/ReferenceCheck.h"
#include "platform/audio/AudioSource.h"
#include "ui/audio/AudioPlayer.h"

void CatVoice::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("CatVoice.audioSource", audioSource);
}

void CatVoice::Mew()
{
    if (AudioPlayer::Instance && !AudioPlayer::Instance->sfxOnOFF)
        return;
    audioSource->Play();
}
