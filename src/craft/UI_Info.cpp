/*
 * Fills an item popup, picks the button that fits the item's supplier, places the bubble near a
 * screen point and shows it. ShowAndInitialize runs these steps in order. A click on the buy or
 * craft button hides the popup and passes control to the matching guide, while Update hides it
 * when a press begins outside the bubble.
 */
#include "craft/UI_Info.h"

#include <algorithm>

#include "content/ItemSO.h"
#include "craft/CraftGuide.h"
#include "platform/GameObject.h"
#include "platform/ReferenceCheck.h"
#include "platform/Utf8.h"
#include "platform/input/PointerInput.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "store/StoreGuide.h"

namespace {

void SetShown(Button* button, bool shown)
{
    button->gameObject->SetActive(shown);
}

// Moves a rectangle anchored at its parent's centre as little as needed to
// lie wholly inside the parent.
void KeepInside(RectTransform& rect, Vector2 area)
{
    const Vector2 size = rect.Size();
    Vector2& at = rect.anchoredPosition;
    const float left = at.x - size.x * rect.pivot.x;
    const float bottom = at.y - size.y * rect.pivot.y;
    // With area.x 1000, size.x 300, pivot 0.5 and at.x 450, left is 300 and the right edge 600, so
    // the second term takes off 100 and the edge lands on 500. At most one term is nonzero as long
    // as the rectangle is no larger than the area.
    at.x += std::max(0.0f, -area.x / 2 - left) - std::max(0.0f, left + size.x - area.x / 2);
    at.y += std::max(0.0f, -area.y / 2 - bottom) - std::max(0.0f, bottom + size.y - area.y / 2);
}

}

void UI_Info::Awake()
{
    buyListener = buyBtn->onClick.AddListener([this] { GoToStore(); });
    craftListener = craftBtn->onClick.AddListener([this] { GoToCraft(); });
}

void UI_Info::Update()
{
    const PointerInput& pointer = PointerInput::Instance();
    const bool pressedNow = pointer.IsPressed() && !wasPressed;
    // Stored before the early return, so that a held press counts once, on the frame it begins.
    wasPressed = pointer.IsPressed();
    if (!pressedNow)
        return;
    const Rect box = infoPopup->ScreenRect();
    const Vector2 at = pointer.Position();
    const bool inside = at.x >= box.x && at.x <= box.x + box.width && at.y >= box.y && at.y <= box.y + box.height;
    if (!inside)
        Hide();
}

void UI_Info::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("UI_Info.popupContainer", popupContainer);
    check.Require("UI_Info.infoPopup", infoPopup);
    check.Require("UI_Info.nameText", nameText);
    check.Require("UI_Info.buyBtn", buyBtn);
    check.Require("UI_Info.craftBtn", craftBtn);
    check.Require("UI_Info.craftGuide", craftGuide);
    check.Require("UI_Info.storeGuide", storeGuide);
}

void UI_Info::ShowAndInitialize(const ItemSO* item, Vector2 screenPosition)
{
    // Without an item the popup stays as it is, open or closed, with its earlier contents.
    if (!item)
        return;
    Initialize(item);
    SetPosition(screenPosition);
    Show();
}

void UI_Info::Initialize(const ItemSO* item)
{
    itemSO = item;
    SetText(item->itemName);
    SelectButton(item->supplierType);
}

void UI_Info::SetText(const std::string& name)
{
    nameText->text = name;
    // Counts characters rather than bytes: a Korean name of five syllables takes 15 bytes in UTF-8
    // but counts as 5 and gets size 70. Lengths 8 and 16 both fall into the middle size.
    size_t length = Utf8::CharacterCount(name);
    if (length > 16)
        nameText->fontSize = 40;
    else if (length < 8)
        nameText->fontSize = 70;
    else
        nameText->fontSize = 50;
}

void UI_Info::SelectButton(Supplier supplier)
{
    // Each case sets both buttons, because the popup is reused and the previous item may have left
    // the other one on.
    switch (supplier) {
    case Supplier::None:
        SetShown(buyBtn, false);
        SetShown(craftBtn, false);
        break;
    case Supplier::Store:
        SetShown(buyBtn, true);
        SetShown(craftBtn, false);
        break;
    case Supplier::Craft:
        SetShown(buyBtn, false);
        SetShown(craftBtn, true);
        break;
    }
}

void UI_Info::SetPosition(Vector2 screenPosition)
{
    GameObject* parent = infoPopup->gameObject->Parent();
    auto* parentRect = parent ? parent->GetComponent<RectTransform>() : nullptr;
    // anchoredPosition is relative to the parent, hence the conversion. Without a parent
    // RectTransform the raw screen point is used and nothing is clamped.
    infoPopup->anchoredPosition = parentRect ? parentRect->ScreenPointToLocalPoint(screenPosition) : screenPosition;
    if (parentRect)
        KeepInside(*infoPopup, parentRect->Size());
}

void UI_Info::Show()
{
    popupContainer->SetActive(true);
}

void UI_Info::Hide()
{
    popupContainer->SetActive(false);
}

void UI_Info::GoToStore()
{
    Hide();
    storeGuide->ShowSellingIngredient();
}

void UI_Info::GoToCraft()
{
    Hide();
    // Hide leaves itemSO set, so the item is still known here; it is null until the first
    // Initialize.
    if (itemSO)
        craftGuide->ShowCraft(itemSO);
}
