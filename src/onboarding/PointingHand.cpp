#include "onboarding/PointingHand.h"

#include "platform/GameObject.h"
#include "platform/ReferenceCheck.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {

struct HandPose {
    const char* sprite;
    // Where the fingertip lies in the picture (0 to 1, y up).
    Vector2 fingertip;
};

// Below the target the hand points up, above it down; on the right half of
// the screen its body lies to the left of the finger.
constexpr HandPose UpFromRight { "hand_pointer", { 0.2f, 0.95f } };
constexpr HandPose UpFromLeft { "hand_up_left", { 0.8f, 0.95f } };
constexpr HandPose DownFromRight { "hand_down_right", { 0.2f, 0.05f } };
constexpr HandPose DownFromLeft { "hand_down_left", { 0.8f, 0.05f } };

}

void PointingHand::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("PointingHand.picture", picture);
}

void PointingHand::Aim(Vector2 fingertip, Vector2 area)
{
    const bool rightHalf = fingertip.x > 0;
    const bool standsLow = fingertip.y < -area.y / 6;
    const HandPose& pose = standsLow ? (rightHalf ? DownFromLeft : DownFromRight)
                                     : (rightHalf ? UpFromLeft : UpFromRight);
    picture->sprite = pose.sprite;
    auto* rect = gameObject->GetComponent<RectTransform>();
    rect->pivot = pose.fingertip;
    rect->anchoredPosition = fingertip;
}
