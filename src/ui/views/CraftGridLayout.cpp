/*
 * Each frame, places the active children in fixed-size cells and sets the object's own height to
 * the rows used.
 */
#include "ui/views/CraftGridLayout.h"

#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"

void CraftGridLayout::LateUpdate()
{
    Arrange();
}

void CraftGridLayout::Arrange()
{
    auto* own = gameObject->GetComponent<RectTransform>();
    // The code below divides by columns, so zero or less leaves everything untouched.
    if (!own || columns <= 0)
        return;
    int index = 0;
    for (const auto& child : gameObject->Children()) {
        if (!child->ActiveSelf())
            continue;
        auto* rect = child->GetComponent<RectTransform>();
        if (!rect)
            continue;
        // index counts placed cells only. With the default sizes, index 5 gives row 1, column 1,
        // at (244, -274).
        int row = index / columns;
        int column = index % columns;
        rect->SetAnchors({ 0, 1 }, { 0, 1 });
        rect->pivot = { 0, 1 };
        rect->sizeDelta = cellSize;
        rect->anchoredPosition = { column * (cellSize.x + spacing.x), -row * (cellSize.y + spacing.y) };
        ++index;
    }
    // Rounds up: 5 cells in 4 columns take 2 rows, 524 high, and no cells give height 0.
    int rows = (index + columns - 1) / columns;
    float height = rows * cellSize.y + (rows > 0 ? (rows - 1) * spacing.y : 0);
    own->sizeDelta.y = height;
}
