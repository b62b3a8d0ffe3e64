/*
 * Awake caches the clip and its name; callers then start the animation, the sound or both, and a
 * missing clip does not silence the sound.
 */
#include "ui/effect/GetAnimator.h"

#include "platform/GameObject.h"
#include "platform/anim/AnimationPlayer.h"
#include "ui/audio/AudioPlayer.h"
#include "ui/effect/ClipAtIndex.h"

void GetAnimator::Awake()
{
    clickAnimation = ClipAtIndex(anim, elementIndex, *gameObject);
    if (clickAnimation)
        clickAnimationName = clickAnimation->name;
}

void GetAnimator::PlayAnimationWithSound()
{
    PlayGetAnimation();
    PlaySFX();
}

void GetAnimator::PlayGetAnimation()
{
    // This test also covers a null anim, for which Awake finds no clip.
    if (clickAnimation)
        anim->Play(clickAnimationName);
}

void GetAnimator::PlaySFX()
{
    if (AudioPlayer::Instance)
        AudioPlayer::Instance->PlayUISound(audioClipEnum);
}
