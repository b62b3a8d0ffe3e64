#pragma once

#include <array>

#include "platform/Component.h"
#include "platform/EventList.h"
#include "platform/Math.h"
#include "ui/registry/UIObjectKey.h"

class Button;
class GameObject;
class OnBoardObject;
class PointingHand;
class RectTransform;

// The darkened screen with a hole over the button to press next. A press in
// the hole counts for the tutorial and then presses the real button.
class OnboardingFocus : public Component {
public:
    // The dim around the hole.
    GameObject* BlackBackGround = nullptr;
    // The hole's soft edge, round or rectangular, inside Mask.
    GameObject* CirlcMask = nullptr;
    GameObject* RectMask = nullptr;
    GameObject* Mask = nullptr;
    // Laid over the target; catches the press meant for it.
    Button* buttonOnBoarding = nullptr;
    // The target's real button, pressed on the player's behalf.
    Button* RealButton = nullptr;
    UIObjectKey currentKey = UIObjectKey::None;
    // Points at the hole from the side facing the middle of the screen.
    PointingHand* hand = nullptr;

    void Awake() override;
    void LateUpdate() override;
    void RequiredReferences(ReferenceCheck& check) const override;

    void FocusWorldButton(OnBoardObject* target);
    void FocusButton(OnBoardObject* target);
    // A world target: a square of WorldHoleSize UI units about a screen point.
    void Show(Vector2 screenPoint);
    // A screen target: its rectangle on screen (pixels) grown by margin UI units.
    void Show(Rect screenRect, float margin, bool round);
    void SetRealButtonEvent(OnBoardObject* target);
    void RealbuttonEvent();
    void Clear();
    // Places the hole, in the overlay's own units about its middle.
    void SetRect(Vector2 center, Vector2 size);
    void SetRect(Rect screenRect, float margin, bool round);

    static constexpr float WorldHoleSize = 220;

private:
    void Focus(OnBoardObject* target);
    void ShowOverlay(bool shown);
    // Moves the hole with the target: world buttons move with the camera and
    // popups grow into place as they open.
    void Follow();
    void LayDim(Rect hole);
    // A rectangle of whole screen pixels from its edges.
    static Rect PixelRect(float left, float top, float right, float bottom);
    // Sets a piece under this overlay to cover a rectangle of screen pixels.
    void Place(RectTransform& piece, Rect pixels) const;

    OnBoardObject* target = nullptr;
    std::array<RectTransform*, 4> dim {};
    Subscription pressListener;
};
