/*
 * Re-centres the active children in a row every frame, first summing their widths and gaps, then
 * placing them from the left edge.
 */
#include "ui/views/CenteredRowLayout.h"

#include <vector>

#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"

void CenteredRowLayout::LateUpdate()
{
    Arrange();
}

void CenteredRowLayout::Arrange()
{
    std::vector<RectTransform*> shown;
    float width = 0;
    for (const auto& child : gameObject->Children()) {
        auto* rect = child->GetComponent<RectTransform>();
        if (!child->ActiveSelf() || !rect)
            continue;
        shown.push_back(rect);
        width += rect->sizeDelta.x;
    }
    if (shown.empty())
        return;
    // The return above keeps size() - 1 from wrapping round. Widths 100 and 200 with spacing 40
    // make 340, so the row starts at -170.
    width += spacing * static_cast<float>(shown.size() - 1);
    float left = -width / 2;
    for (RectTransform* rect : shown) {
        rect->anchorMin = rect->anchorMax = { 0.5f, 0.5f };
        // Adding width times pivot puts the left edge at left for any pivot: the 100-wide child
        // with pivot 0.5 lands at -120.
        rect->anchoredPosition.x = left + rect->sizeDelta.x * rect->pivot.x;
        left += rect->sizeDelta.x + spacing;
    }
}
