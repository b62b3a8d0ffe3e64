#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

class CanvasGroup;
class RectTransform;

// A UI element the finger can drag around; let go, it springs back to where
// it started. While dragged it lets touches through to what lies beneath.
class DragDrop : public Component {
public:
    // The group on the same object and the element's rectangle when not set.
    CanvasGroup* canvasGroup = nullptr;
    RectTransform* rectTransform = nullptr;

    void Awake() override;
    bool HandlesPointer() const override { return true; }
    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;

private:
    Vector2 startPosition;
};
