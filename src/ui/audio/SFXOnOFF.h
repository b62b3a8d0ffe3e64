#pragma once

#include "ui/audio/SettingOnOff.h"

// The UI sound switch.
class SFXOnOFF : public SettingOnOff {
public:
    void OnClick() override;
    void OffClick() override;
};
