#pragma once

#include "content/ContentEnums.h"
#include "platform/Component.h"

class AudioSource;

// A coin sound on its own source, played each time its object becomes
// visible. It does not follow the UI sound switch.
class DoubleCoinSound : public Component {
public:
    AudioClipEnum audioClipEnum = AudioClipEnum::CUSTOMER_COIN_SFX;
    AudioSource* audioSource = nullptr;

    void Awake() override;
    void RequiredReferences(ReferenceCheck& check) const override;
    void OnEnable() override;
};
