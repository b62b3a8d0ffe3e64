/*
 * At each late update this looks over the grid's cells and keeps the notice active exactly while
 * no cell is, which includes a grid without cells.
 */
#include "player/UI_InventoryEmptyNotice.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/ReferenceCheck.h"
#include "platform/ui/Text.h"
#include "player/UI_Inventory.h"
#include "player/UI_InventoryItem.h"

void UI_InventoryEmptyNotice::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("UI_InventoryEmptyNotice.uI_Inventory", uI_Inventory);
    check.Require("UI_InventoryEmptyNotice.notice", notice);
}

void UI_InventoryEmptyNotice::LateUpdate()
{
    const auto& cells = uI_Inventory->UI_InventoryItems;
    const bool anyShown = std::any_of(cells.begin(), cells.end(),
        [](const UI_InventoryItem* cell) { return cell->gameObject->ActiveSelf(); });
    // SetActive is called only on a change, not every frame.
    if (notice->ActiveSelf() != !anyShown)
        notice->SetActive(!anyShown);
    // Cells that exist but are all hidden get the tab text.
    if (noticeText)
        noticeText->text = cells.empty() ? nothingHeldText : nothingInTabText;
}
