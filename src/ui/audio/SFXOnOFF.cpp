/*
 * Each click first moves the marks through the base class, then sets the player's flag if a player
 * exists.
 */
#include "ui/audio/SFXOnOFF.h"

#include "ui/audio/AudioPlayer.h"

void SFXOnOFF::OnClick()
{
    SettingOnOff::OnClick();
    if (AudioPlayer::Instance)
        AudioPlayer::Instance->sfxOnOFF = true;
}

void SFXOnOFF::OffClick()
{
    SettingOnOff::OffClick();
    if (AudioPlayer::Instance)
        AudioPlayer::Instance->sfxOnOFF = false;
}
