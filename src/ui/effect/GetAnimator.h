/*
 * Declares a component whose clip is looked up once in Awake and replayed by name on request.
 */
#pragma once

#include <string>

#include "content/ContentEnums.h"
#include "platform/Component.h"

class AnimationClip;
class AnimationPlayer;

// The "gain" animation and sound of a counter (coins, level).
class GetAnimator : public Component {
public:
    // Position of the clip in the player's clip list.
    int elementIndex = 0;
    AnimationPlayer* anim = nullptr;
    AudioClipEnum audioClipEnum = AudioClipEnum::CUSTOMER_COIN_SFX;
    // Null before Awake, and afterwards when no clip was found.
    const AnimationClip* clickAnimation = nullptr;
    std::string clickAnimationName;

    void Awake() override;

    void PlayAnimationWithSound();
    void PlayGetAnimation();
    void PlaySFX();
};
