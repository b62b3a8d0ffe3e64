#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Math.h"
#include "ui/pool/Poolable.h"

class AnimationClip;
class AnimationPlayer;
class SpriteRenderer;

// One pooled world effect: it plays its first clip where it is placed and
// goes back to its pool after the clip's length times a multiple.
class WorldEffectAnimation : public Component, public Poolable {
public:
    // Seconds: the length of the first clip.
    float duration = 0;
    AnimationPlayer* anim = nullptr;
    const AnimationClip* animClip = nullptr;
    // Shows the sprite an effect is given; may be none.
    SpriteRenderer* spriteRenderer = nullptr;

    void Awake() override;

    void Initialize(Vector3 position, float multiple);
    void Initialize(Vector3 position, float multiple, const std::string& sprite);
    void ReleaseObject() override;
    float animDuration() const { return duration; }

private:
    Sequence HideSelf(float multiple);
};
