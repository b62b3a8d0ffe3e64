/*
 * Awake looks up the click clip once; each pointer press then plays it and requests the sound,
 * independently of each other.
 */
#include "ui/effect/ButtonAnimator.h"

#include "platform/GameObject.h"
#include "platform/anim/AnimationPlayer.h"
#include "ui/audio/AudioPlayer.h"
#include "ui/effect/ClipAtIndex.h"

void ButtonAnimator::Awake()
{
    clickAnimation = ClipAtIndex(anim, elementIndex, *gameObject);
    if (clickAnimation)
        clickAnimationName = clickAnimation->name;
}

void ButtonAnimator::OnPointerDown(const PointerEventData&)
{
    PlayClickAnimation();
    PlayClickSFX();
}

void ButtonAnimator::PlayClickAnimation()
{
    // A found clip implies that anim is not null, since ClipAtIndex gives none without a player.
    if (clickAnimation)
        anim->Play(clickAnimationName);
}

void ButtonAnimator::PlayClickSFX()
{
    if (AudioPlayer::Instance)
        AudioPlayer::Instance->PlayUISound(audioClipEnum);
}
