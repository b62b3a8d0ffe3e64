#pragma once

#include <string>

#include "content/ContentEnums.h"
#include "platform/Component.h"

class AnimationClip;
class AnimationPlayer;
class Button;

// A press animation and a click sound on a button. It reacts to the pointer
// going down, so it plays even when the button does not take clicks.
class ButtonAnimator : public Component {
public:
    // The position of the click clip in the player's clip list.
    int elementIndex = 0;
    AnimationPlayer* anim = nullptr;
    Button* button = nullptr;
    AudioClipEnum audioClipEnum = AudioClipEnum::BUTTON_CLICK_SFX;
    const AnimationClip* clickAnimation = nullptr;
    std::string clickAnimationName;

    void Awake() override;
    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const PointerEventData& data) override;

    void PlayClickAnimation();
    void PlayClickSFX();
};
