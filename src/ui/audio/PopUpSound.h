#pragma once

#include "content/ContentEnums.h"
#include "platform/Component.h"

// Plays a UI sound each time its object becomes visible; silent while UI
// sounds are switched off.
class PopUpSound : public Component {
public:
    AudioClipEnum audioClipEnum = AudioClipEnum::POPUP_OPEN_SFX;

    void OnEnable() override;
};
