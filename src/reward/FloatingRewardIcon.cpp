/*
 * Moves a pooled icon through one or two tweened stages: a rise, then, if asked for, a flight to
 * the counter of its item category. Initialize has to come before either Animate call, since it
 * sets the start point and the destination that the end of the rise consults. The callback that
 * closes the last stage hands the icon back through ReleaseObject.
 */
#include "reward/FloatingRewardIcon.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/pool/ObjectPool.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "state/GameManager.h"
#include "ui/UIManager.h"
#include "ui/views/PictureFitting.h"

namespace {

constexpr float StepSeconds = 1.0f;

// Without a GameManager both axes fall back to a linear curve, so the flight still works.
Ease AxisEase(bool horizontal)
{
    auto* settings = GameManager::Instance;
    if (!settings)
        return Ease::Linear;
    return horizontal ? settings->easeX : settings->easeY;
}

}

void FloatingRewardIcon::Awake()
{
    rectTransform = gameObject->GetComponent<RectTransform>();
}

void FloatingRewardIcon::Initialize(const std::string& sprite, ItemCategory itemCategory, Vector2 screenPosition)
{
    SetInitialPos(screenPosition);
    ResizeImage(sprite);
    SetDestRect(itemCategory);
}

void FloatingRewardIcon::SetInitialPos(Vector2 screenPosition)
{
    if (rectTransform)
        rectTransform->anchoredPosition = LocalPointOf(screenPosition);
}

void FloatingRewardIcon::ResizeImage(const std::string& sprite)
{
    if (image)
        FitPictureInBox(*image, sprite, iconBox);
}

void FloatingRewardIcon::SetDestRect(ItemCategory itemCategory)
{
    auto* hub = UIManager::Instance;
    // Assigned even when there is no hub, so a reused icon cannot keep the destination of its
    // previous flight.
    destination = hub ? hub->GetTargetRect(itemCategory) : nullptr;
    if (!destination)
        Log::Write("There is No RectTrasnform for itemCategory");
}

void FloatingRewardIcon::Animate_FLY()
{
    Rise(true);
}

void FloatingRewardIcon::Animate_UP()
{
    Rise(false);
}

void FloatingRewardIcon::ReleaseObject()
{
    // Tweens are stopped first, since one left running would go on moving the icon after the pool
    // had handed it out again.
    Tween::KillAll(gameObject);
    if (Pool)
        Pool->Release(gameObject);
    else
        gameObject->SetActive(false);
}

void FloatingRewardIcon::Rise(bool flyAfterwards)
{
    if (!rectTransform)
        return;
    RectTransform* rect = rectTransform;
    // With riseHeight 150, an icon at (40, 200) ends its rise at (40, 350).
    Vector2 end = rect->anchoredPosition + Vector2 { 0, riseHeight };
    Tween::DoJump(
        gameObject, [rect] { return rect->anchoredPosition; },
        [rect](Vector2 value) { rect->anchoredPosition = value; }, end, 1, 1, StepSeconds)
        .SetEase(Ease::Linear)
        .OnComplete([this, flyAfterwards] {
            // With no counter to fly to, the icon is released at the top of its rise.
            if (flyAfterwards && destination)
                FlyToDestination();
            else
                ReleaseObject();
        });
}

void FloatingRewardIcon::FlyToDestination()
{
    RectTransform* rect = rectTransform;
    // The counter's centre is measured when the rise ends and converted to the parent's units, the
    // same space the start point is in.
    Vector2 target = LocalPointOf(destination->ScreenRect().Center());
    // Separate tweens of equal length let each axis follow its own curve; the release hangs on
    // this one alone.
    Tween::DoFloat(
        gameObject, [rect] { return rect->anchoredPosition.x; }, [rect](float x) { rect->anchoredPosition.x = x; },
        target.x, StepSeconds)
        .SetEase(AxisEase(true))
        .OnComplete([this] { ReleaseObject(); });
    Tween::DoFloat(
        gameObject, [rect] { return rect->anchoredPosition.y; }, [rect](float y) { rect->anchoredPosition.y = y; },
        target.y, StepSeconds)
        .SetEase(AxisEase(false));
}

Vector2 FloatingRewardIcon::LocalPointOf(Vector2 screenPosition) const
{
    // The icon is anchored at its parent's pivot, so its anchored position is
    // the point in the parent's units relative to that pivot.
    GameObject* parent = gameObject->Parent();
    auto* parentRect = parent ? parent->GetComponent<RectTransform>() : nullptr;
    if (!parentRect)
        return screenPosition;
    return parentRect->ScreenPointToLocalPoint(screenPosition);
}
