/*
 * Places a trash piece on the grid at creation and later fades it out and hides it when its
 * manager asks.
 */
#include "house/TrashObject.h"

#include "house/HouseGrid.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/render/SpriteRenderer.h"

void TrashObject::Awake()
{
    fadeOutAnim = gameObject->GetComponent<AnimationPlayer>();
    // Snapping comes before SetSort, which derives the sorting order from the final y.
    gameObject->SetPosition(HouseGrid::Snap(tileDataManager, gameObject->Position()));
    SetSort();
}

Vector3 TrashObject::Position() const
{
    return gameObject->Position();
}

void TrashObject::Hide()
{
    gameObject->SetActive(false);
}

float TrashObject::StartFadeOutAnimaiton()
{
    if (!fadeOutAnim) {
        Log::Write("TrashObject: no fade-out animation on " + gameObject->name);
        // A length of zero lets the manager's cleaning sequence carry on without a clip to wait
        // for.
        return 0;
    }
    fadeOutAnim->Play(animationName);
    return fadeOutAnim->ClipLength(animationName);
}

void TrashObject::SetSort()
{
    if (auto* renderer = gameObject->GetComponent<SpriteRenderer>())
        renderer->sortingOrder = HouseGrid::SortOrderAt(gameObject->Position().y);
}
