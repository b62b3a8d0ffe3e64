#pragma once

#include "UiSceneFixture.h"

#include "content/SFXTable.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "ui/audio/AudioPlayer.h"

#include <string>

// A scene with the audio player wired to the game's own sounds.
class AudioFixture : public UiSceneFixture {
protected:
    AudioFixture()
    {
        for (const char* name : { "CUSTOMER_COIN_SFX", "BUTTON_CLICK_SFX", "POPUP_OPEN_SFX", "FARM_OPEN_SFX" })
            sounds.Table.push_back(
                { static_cast<AudioClipEnum>(sounds.Table.size()), std::string("art/sounds/") + name + ".wav" });
        GameObject* holder = scene.CreateObject("AudioPlayer");
        player = holder->AddComponent<AudioPlayer>();
        player->table = &sounds;
        GameObject* music = scene.CreateObject("BGM", holder);
        player->BGM_Audio = music->AddComponent<AudioSource>();
        player->BGM_Audio->clip = AudioClip::LoadSound("music");
        player->BGM_Audio->loop = true;
        player->UIAudio = scene.CreateObject("UI", holder)->AddComponent<AudioSource>();
    }

    // The name of the UI sound last started, or an empty text.
    std::string LastUISound() const { return player->UIAudio->clip ? player->UIAudio->clip->Name() : std::string(); }

    SFXTable sounds;
    AudioPlayer* player = nullptr;
};
