#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"

class AnimationPlayer;

// Plays a hide clip on several players at once; the edit mode's close button
// waits for PlayAnim before it closes.
class HideAnimator : public Component {
public:
    int elementIndex = 0;
    std::vector<AnimationPlayer*> anims;
    // One clip name per player, taken at creation.
    std::vector<std::string> hideAnimationName;
    // Seconds: the length of the first player's hide clip.
    float duration = 0;

    void Awake() override;
    Sequence PlayAnim();
};
