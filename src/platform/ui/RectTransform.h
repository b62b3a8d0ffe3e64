#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

// A UI rectangle relative to its parent's rectangle. Like the engine it
// mirrors, UI units grow right and UP: anchors (0, 0) are the parent's
// bottom-left corner, (1, 1) its top-right. The object's localScale scales
// the rectangle about its pivot, and its children with it.
class RectTransform : public Component {
public:
    Vector2 anchorMin { 0.5f, 0.5f };
    Vector2 anchorMax { 0.5f, 0.5f };
    Vector2 pivot { 0.5f, 0.5f };
    // The pivot's offset from the anchor reference point, in parent units.
    Vector2 anchoredPosition;
    // The size beyond the anchors' span, in parent units.
    Vector2 sizeDelta { 100, 100 };

    // The rectangle's size in its own units.
    Vector2 Size() const;
    // The rectangle on screen, in pixels (y down).
    Rect ScreenRect() const;
    // Screen pixels per unit of this rectangle (canvas scale times every localScale down to here).
    Vector2 ScreenScale() const;
    // A screen point in this rectangle's units, relative to its pivot (y up).
    Vector2 ScreenPointToLocalPoint(Vector2 screen) const;

    // Anchors on the parent's corners with no size beyond them: fills the parent.
    void Stretch();
    void SetAnchors(Vector2 minimum, Vector2 maximum);
    // Changes sizeDelta so that the rectangle gets this size in its own units.
    void SetSize(Vector2 size);
};
