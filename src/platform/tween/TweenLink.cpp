/*
 * Kills an object's tweens when the object's link component is destroyed, through its scene's
 * runner; without a runner, nothing happens.
 */
#include "platform/tween/TweenLink.h"

#include "platform/GameObject.h"
#include "platform/tween/TweenRunner.h"

TweenLink::~TweenLink()
{
    if (!gameObject)
        return;
    if (TweenRunner* runner = TweenRunner::Find(gameObject->scene()))
        runner->KillTarget(gameObject);
}

void TweenLink::Ensure(GameObject& target)
{
    if (!target.GetComponent<TweenLink>())
        target.AddComponent<TweenLink>();
}
