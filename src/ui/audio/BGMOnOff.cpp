/*
 * Runs the shared switch handling first, then starts or stops the music if an audio player exists.
 */
#include "ui/audio/BGMOnOff.h"

#include "ui/audio/AudioPlayer.h"

void BGMOnOff::OnClick()
{
    SettingOnOff::OnClick();
    if (AudioPlayer::Instance)
        AudioPlayer::Instance->PlayBGMSound();
}

void BGMOnOff::OffClick()
{
    SettingOnOff::OffClick();
    if (AudioPlayer::Instance)
        AudioPlayer::Instance->StopBGMSound();
}
