#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

class RectTransform;

// A dragged area: moving the pointer moves the content's anchored position,
// kept so that the content covers the viewport (or stays at its start edge
// when it is smaller). Put a RectMask on the viewport to clip the content.
class ScrollRect : public Component {
public:
    RectTransform* content = nullptr;
    // The visible area; its own RectTransform when none is set.
    RectTransform* viewport = nullptr;
    bool horizontal = true;
    bool vertical = true;
    bool inertia = true;
    // The share of the speed kept after one second of gliding.
    float decelerationRate = 0.135f;

    Vector2 Velocity() const { return velocity; }
    void StopMovement() { velocity = {}; }
    // Moves the content to an anchored position, clamped.
    void SetContentPosition(Vector2 anchored);

    bool HandlesPointer() const override { return true; }
    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;
    void LateUpdate() override;

private:
    RectTransform* View() const;
    Vector2 Clamp(Vector2 anchored) const;

    Vector2 velocity;
    Vector2 dragStartContent;
    Vector2 dragStartLocal;
    Vector2 lastContent;
    bool dragging = false;
};
