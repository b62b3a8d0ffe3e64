#pragma once

#include <string>
#include <vector>

#include "content/ContentEnums.h"

// One sound: its key and the path of its file, relative to the resource folder
// ("art/sounds/BUTTON_CLICK_SFX.wav").
struct SFXSO {
    AudioClipEnum audioClipEnum = AudioClipEnum::CUSTOMER_COIN_SFX;
    std::string audioClip;
};

struct SFXTable {
    std::vector<SFXSO> Table;

    // The first entry with that key, or nullptr.
    const SFXSO* Get(AudioClipEnum key) const;
};
