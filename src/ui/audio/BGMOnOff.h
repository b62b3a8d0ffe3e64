/*
 * Extends the shared on/off setting with control of the music.
 */
#pragma once

#include "ui/audio/SettingOnOff.h"

// The music switch.
class BGMOnOff : public SettingOnOff {
public:
    void OnClick() override;
    void OffClick() override;
};
