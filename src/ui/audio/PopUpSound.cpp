/*
 * Enabling the object requests the sound; without an audio player it stays silent.
 */
#include "ui/audio/PopUpSound.h"

#include "ui/audio/AudioPlayer.h"

void PopUpSound::OnEnable()
{
    if (AudioPlayer::Instance)
        AudioPlayer::Instance->PlayUISound(audioClipEnum);
}
