/*
 * Awake collects one clip name per player, and PlayAnim starts them together and then waits for
 * the first one's length.
 */
#include "ui/effect/HideAnimator.h"

#include "platform/GameObject.h"
#include "platform/anim/AnimationPlayer.h"
#include "ui/effect/ClipAtIndex.h"

void HideAnimator::Awake()
{
    for (AnimationPlayer* player : anims) {
        const AnimationClip* clip = ClipAtIndex(player, elementIndex, *gameObject);
        // A missing clip still adds an empty name, because PlayAnim uses the same index for both
        // lists.
        hideAnimationName.push_back(clip ? clip->name : std::string());
    }
    if (!anims.empty() && anims.front() && !hideAnimationName.front().empty())
        duration = anims.front()->ClipLength(hideAnimationName.front());
}

Sequence HideAnimator::PlayAnim()
{
    for (size_t index = 0; index < anims.size(); ++index) {
        if (anims[index] && !hideAnimationName[index].empty())
            anims[index]->Play(hideAnimationName[index]);
    }
    // With clips of 0.3 and 0.8 seconds the wait is 0.3; it is 0 when the first player has no
    // clip.
    co_await WaitSeconds(duration);
}
