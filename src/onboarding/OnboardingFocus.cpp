/*
 * Lays a dim with one hole over a tutorial target and passes a press in that hole on to the real
 * button. Focus stores the target and its button; Follow then runs at once and on each LateUpdate,
 * reading the target's place anew so that the hole stays on it. Both Show overloads end in the
 * SetRect that takes a center and a size, which places mask, press catcher, dim and hand. A press
 * advances the manager, clears the overlay, invokes the real button and then asks for the next
 * target.
 */
#include "onboarding/OnboardingFocus.h"

#include <algorithm>
#include <cmath>

#include "onboarding/OnBoardManager.h"
#include "onboarding/OnBoardObject.h"
#include "onboarding/PointingHand.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ReferenceCheck.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "ui/registry/UIObjectRegistry.h"

namespace {

// The dim reaches this far past the overlay's edges, so that it also covers
// the screen beside a canvas narrower than the screen.
constexpr float DimOverreach = 4000;

RectTransform* RectOfObject(GameObject* object)
{
    return object ? object->GetComponent<RectTransform>() : nullptr;
}

}

void OnboardingFocus::Awake()
{
    if (buttonOnBoarding)
        pressListener = buttonOnBoarding->onClick.AddListener([this] { RealbuttonEvent(); });
    if (!BlackBackGround)
        return;
    // Stops at whichever is shorter, the array or the list of children; LayDim does nothing unless
    // every piece was found.
    for (size_t i = 0; i < dim.size() && i < BlackBackGround->Children().size(); ++i)
        dim[i] = BlackBackGround->Children()[i]->GetComponent<RectTransform>();
}

void OnboardingFocus::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("OnboardingFocus.BlackBackGround", BlackBackGround);
    check.Require("OnboardingFocus.CirlcMask", CirlcMask);
    check.Require("OnboardingFocus.RectMask", RectMask);
    check.Require("OnboardingFocus.Mask", Mask);
    check.Require("OnboardingFocus.buttonOnBoarding", buttonOnBoarding);
    check.Require("OnboardingFocus.hand", hand);
}

void OnboardingFocus::FocusWorldButton(OnBoardObject* focused)
{
    Focus(focused);
}

void OnboardingFocus::FocusButton(OnBoardObject* focused)
{
    Focus(focused);
}

void OnboardingFocus::Focus(OnBoardObject* focused)
{
    // Has to be set before ShowOverlay, which reads the target's shape to choose between the round
    // and the rectangular mask.
    target = focused;
    focused->Show();
    SetRealButtonEvent(focused);
    ShowOverlay(focused->IsTargetShown());
    Follow();
}

// A target that is not on screen yet (a repair button whose slot still holds
// trash, for a player resuming there) leaves the house free until it shows.
void OnboardingFocus::ShowOverlay(bool shown)
{
    BlackBackGround->SetActive(shown);
    Mask->SetActive(shown);
    hand->gameObject->SetActive(shown);
    buttonOnBoarding->gameObject->SetActive(shown);
    CirlcMask->SetActive(shown && target->circle);
    RectMask->SetActive(shown && !target->circle);
}

void OnboardingFocus::Show(Vector2 screenPoint)
{
    auto* own = RectOfObject(gameObject);
    // A world target gives just a point, so its hole is a square of fixed size.
    SetRect(own->ScreenPointToLocalPoint(screenPoint), { WorldHoleSize, WorldHoleSize });
}

void OnboardingFocus::Show(Rect screenRect, float margin, bool round)
{
    SetRect(screenRect, margin, round);
}

void OnboardingFocus::SetRect(Rect screenRect, float margin, bool round)
{
    auto* own = RectOfObject(gameObject);
    const Vector2 scale = own->ScreenScale();
    // Pixels become UI units before the margin is added. At scale 2, a button of 200 by 100 pixels
    // with margin 20 gives 120 by 70; a round hole takes the larger side and becomes 120 by 120.
    Vector2 size { screenRect.width / scale.x + margin, screenRect.height / scale.y + margin };
    if (round)
        size.x = size.y = std::max(size.x, size.y);
    SetRect(own->ScreenPointToLocalPoint(screenRect.Center()), size);
}

// The hole and the four pieces of dim around it meet on whole screen pixels,
// so that no seam shows between them.
void OnboardingFocus::SetRect(Vector2 center, Vector2 size)
{
    RectTransform& own = *RectOfObject(gameObject);
    const Vector2 scale = own.ScreenScale();
    // Local coordinates run upward from the middle of the rectangle and pixels run downward, so y
    // changes sign. With the middle at (500, 1000), scale 2, center (100, 50) and size (80, 40),
    // the hole spans x 620 to 780 and y 860 to 940.
    const Vector2 middle = own.ScreenRect().Center();
    // Screen pixels, y down.
    const Rect hole = PixelRect(middle.x + (center.x - size.x / 2) * scale.x,
        middle.y - (center.y + size.y / 2) * scale.y, middle.x + (center.x + size.x / 2) * scale.x,
        middle.y - (center.y - size.y / 2) * scale.y);
    Place(*RectOfObject(Mask), hole);
    Place(*RectOfObject(buttonOnBoarding->gameObject), hole);
    LayDim(hole);
    // The hand aims inside the hole, off its center and toward the middle of the overlay
    // horizontally. A hole 100 wide at x 200 is touched at x 180. On an overlay 1800 high, a hole
    // centered below -300 is touched in its upper part, any other in its lower part.
    const bool standsLow = center.y < -own.Size().y / 6;
    hand->Aim({ center.x + (center.x > 0 ? -0.2f : 0.2f) * size.x, center.y + (standsLow ? 0.3f : -0.3f) * size.y },
        own.Size());
}

Rect OnboardingFocus::PixelRect(float left, float top, float right, float bottom)
{
    // Edges are rounded, not the width, so that neighbors sharing an edge agree on it. From 10.4
    // to 20.6 gives 10 to 21, a width of 11; rounding the width of 10.2 would end the piece at 20.
    const float x0 = std::round(left);
    const float y0 = std::round(top);
    return { x0, y0, std::round(right) - x0, std::round(bottom) - y0 };
}

void OnboardingFocus::Place(RectTransform& piece, Rect pixels) const
{
    RectTransform& own = *RectOfObject(gameObject);
    // The lower left corner has the larger pixel y but the smaller local y, which is why the
    // height is added here and not to the other corner.
    const Vector2 from = own.ScreenPointToLocalPoint({ pixels.x, pixels.y + pixels.height });
    const Vector2 to = own.ScreenPointToLocalPoint({ pixels.x + pixels.width, pixels.y });
    piece.anchoredPosition = { (from.x + to.x) / 2, (from.y + to.y) / 2 };
    // A hole reaching past the dim's outer edge would give a piece a negative size; it shrinks to
    // nothing instead.
    piece.sizeDelta = { std::max(0.0f, to.x - from.x), std::max(0.0f, to.y - from.y) };
}

// Four pieces around the hole: above and below across the whole width, left
// and right between them.
void OnboardingFocus::LayDim(Rect hole)
{
    if (std::any_of(dim.begin(), dim.end(), [](RectTransform* piece) { return !piece; }))
        return;
    const Rect screen = RectOfObject(gameObject)->ScreenRect();
    const float outerLeft = std::round(screen.x - DimOverreach);
    const float outerRight = std::round(screen.x + screen.width + DimOverreach);
    const float outerTop = std::round(screen.y - DimOverreach);
    const float outerBottom = std::round(screen.y + screen.height + DimOverreach);
    const float left = hole.x;
    const float right = hole.x + hole.width;
    const float top = hole.y;
    const float bottom = hole.y + hole.height;
    // For a screen of 1080 by 1920 at the origin and a hole of 200 by 100 at (400, 900), the top
    // piece is 4900 high, the left one 4400 wide and the right one 4480 wide.
    Place(*dim[0], { outerLeft, outerTop, outerRight - outerLeft, top - outerTop });
    Place(*dim[1], { outerLeft, bottom, outerRight - outerLeft, outerBottom - bottom });
    Place(*dim[2], { outerLeft, top, left - outerLeft, bottom - top });
    Place(*dim[3], { right, top, outerRight - right, bottom - top });
}

void OnboardingFocus::SetRealButtonEvent(OnBoardObject* focused)
{
    currentKey = focused->GetKey();
    // Emptied first, so that a failed lookup does not leave the previous target's button to be
    // pressed.
    RealButton = nullptr;
    if (!UIObjectRegistry::Instance) {
        Log::Write("OnboardingFocus: no registry to find the real button");
        return;
    }
    GameObject* real = UIObjectRegistry::Instance->Get(currentKey);
    RealButton = real->GetComponent<Button>();
    if (!RealButton)
        Log::Write(std::string("OnboardingFocus: ") + UIObjectKeyName(currentKey) + " carries no button");
}

// The step's bookkeeping comes first, so that a popup the real button opens
// or closes already finds the next step due.
void OnboardingFocus::RealbuttonEvent()
{
    OnBoardManager* manager = OnBoardManager::Instance;
    if (!manager) {
        Log::Write("OnboardingFocus: no tutorial to report the press to");
        return;
    }
    // Taken before the manager runs, so that the press reaches the button that was highlighted
    // when it was made.
    Button* real = RealButton;
    manager->CheckComplete();
    // Must precede the real button's action, which may focus a new target whose overlay a later
    // Clear would remove.
    Clear();
    if (real)
        real->onClick.Invoke();
    manager->ActivateNextOnBoard();
}

void OnboardingFocus::Clear()
{
    // Without a target Follow returns at once, so the next LateUpdate does not bring the overlay
    // back.
    target = nullptr;
    BlackBackGround->SetActive(false);
    buttonOnBoarding->gameObject->SetActive(false);
    Mask->SetActive(false);
    hand->gameObject->SetActive(false);
    CirlcMask->SetActive(false);
    RectMask->SetActive(false);
}

void OnboardingFocus::LateUpdate()
{
    Follow();
}

void OnboardingFocus::Follow()
{
    if (!target)
        return;
    const bool shown = target->IsTargetShown();
    // The mask's own state records what was shown last, so the overlay is switched just when the
    // target appears or disappears.
    if (shown != Mask->ActiveSelf())
        ShowOverlay(shown);
    if (!shown)
        return;
    if (target->onBoardLocation == OnBoardLocation::WORLD)
        Show(target->ScreenPosition());
    else
        Show(target->GetRect(), target->offset, target->circle);
}
