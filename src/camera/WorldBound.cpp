/*
 * Copies the collider's box once, at creation, so moving or resizing the collider later leaves the
 * bounds unchanged.
 */
#include "camera/WorldBound.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/input/BoxCollider2D.h"

void WorldBound::Awake()
{
    auto* collider = gameObject->GetComponent<BoxCollider2D>();
    if (!collider) {
        Log::Write("WorldBound: " + gameObject->name + " has no collider, the house has no bounds");
        return;
    }
    bounds = collider->WorldBounds();
}
