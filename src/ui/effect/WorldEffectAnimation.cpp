#include "ui/effect/WorldEffectAnimation.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/pool/ObjectPool.h"
#include "platform/render/SpriteRenderer.h"

void WorldEffectAnimation::Awake()
{
    anim = gameObject->GetComponent<AnimationPlayer>();
    if (!anim) {
        Log::Write("WorldEffectAnimation: " + gameObject->name + " has no animation player");
        return;
    }
    animClip = anim->ClipAt(0);
    duration = animClip ? animClip->length : 0;
}

void WorldEffectAnimation::Initialize(Vector3 position, float multiple)
{
    gameObject->SetPosition(position);
    // The pool started the clip where the object was; clips move the object
    // relative to where they begin, so begin again at the new place.
    if (anim && animClip)
        anim->Play(animClip->name);
    StartSequence(HideSelf(multiple));
}

void WorldEffectAnimation::Initialize(Vector3 position, float multiple, const std::string& sprite)
{
    if (spriteRenderer)
        spriteRenderer->sprite = sprite;
    Initialize(position, multiple);
}

void WorldEffectAnimation::ReleaseObject()
{
    if (!Pool) {
        Log::Write("WorldEffectAnimation: " + gameObject->name + " has no pool to go back to");
        return;
    }
    Pool->Release(gameObject);
}

// multiple lengthens the stay, not the clip.
Sequence WorldEffectAnimation::HideSelf(float multiple)
{
    co_await WaitSeconds(duration * multiple);
    ReleaseObject();
}
