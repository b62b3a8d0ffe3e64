/*
 * Turns a tap on a locked row into the unlock message: Awake remembers the row's item and hooks
 * the button, and ShowAlam hands text, item name and position to the popup.
 */
#include "store/OffSellingItem.h"

#include "platform/GameObject.h"
#include "platform/ReferenceCheck.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "store/SellingItem.h"
#include "store/StoreAlamPopup.h"
#include "ui/UIManager.h"

void OffSellingItem::Awake()
{
    if (sellingItem)
        targetItem = sellingItem->itemSO;
    clickListener = button->onClick.AddListener([this] { ShowAlam(); });
}

void OffSellingItem::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("OffSellingItem.sellingItem", sellingItem);
    check.Require("OffSellingItem.anchor", anchor);
    check.Require("OffSellingItem.storeAlamPopup", storeAlamPopup);
    check.Require("OffSellingItem.button", button);
}

void OffSellingItem::ShowAlam()
{
    const std::string name = targetItem ? targetItem->itemName : std::string();
    // The anchor is read at the tap, so the bubble follows a row that has moved since creation.
    storeAlamPopup->Show(alramText, name, UIManager::ScreenPositionOf(*anchor));
}
