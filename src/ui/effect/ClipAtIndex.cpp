/*
 * Looks up a clip for the animators' Awake methods, which keep the result, so a missing clip is
 * logged at lookup and not at each play. The owner serves only to name the object in the log.
 */
#include "ui/effect/ClipAtIndex.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/anim/AnimationPlayer.h"

const AnimationClip* ClipAtIndex(const AnimationPlayer* anim, int elementIndex, const GameObject& owner)
{
    if (!anim) {
        Log::Write("animator of " + owner.name + " has no animation player");
        return nullptr;
    }
    const AnimationClip* clip = anim->ClipAt(elementIndex);
    if (!clip)
        Log::Write("animator of " + owner.name + " has no clip at " + std::to_string(elementIndex));
    return clip;
}
