/*
 * Links the panel's scroll position with the tabs. ShowType moves the content to a section, while
 * Update works the other way and derives the tab from the content's position each time, so the
 * position has the last word on the highlight.
 */
#include "store/StoreGuide.h"

#include "platform/GameObject.h"
#include "platform/ReferenceCheck.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "store/StoreTapButton.h"
#include "ui/popup/PopupObject.h"

void StoreGuide::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("StoreGuide.popup", popup);
    check.Require("StoreGuide.IngredientPosition", IngredientPosition);
    check.Require("StoreGuide.LightningPosition", LightningPosition);
    check.Require("StoreGuide.contentRect", contentRect);
    check.Require("StoreGuide.viewportRect", viewportRect);
}

void StoreGuide::Update()
{
    StoreTapButton* current = FirstTab(CurrentType());
    // This switches off the current tab too, so On has to follow it.
    OffOtherTab();
    if (current)
        current->On();
}

StoreType StoreGuide::CurrentType() const
{
    float x = contentRect->anchoredPosition.x;
    // With the Lightning anchor at 1500 the limit is 1100 - 1500 = -400: an x of -400 gives Auto,
    // -399 gives Ingredient. SetTargetAnchor computes the same difference, so <= counts a panel
    // moved exactly to the section as Auto.
    return x <= padding - LightningPosition->anchoredPosition.x ? StoreType::Auto : StoreType::Ingredient;
}

void StoreGuide::ShowType(StoreType type)
{
    OffOtherTab();
    if (StoreTapButton* tab = FirstTab(type))
        tab->On();
    SetTargetAnchor(type == StoreType::Auto ? *LightningPosition : *IngredientPosition);
}

void StoreGuide::ShowSellingIngredient()
{
    ShowType(StoreType::Ingredient);
    if (!popup->IsActive())
        popup->Show();
}

void StoreGuide::InitializeAnchor()
{
    SetTargetAnchor(*IngredientPosition);
}

void StoreGuide::SetTargetAnchor(const RectTransform& rect)
{
    contentRect->anchoredPosition.x = padding - rect.anchoredPosition.x;
    // A glide left over from the last drag would carry the panel off the section.
    if (auto* scroll = viewportRect->gameObject->GetComponent<ScrollRect>())
        scroll->StopMovement();
}

void StoreGuide::OffOtherTab()
{
    for (StoreTapButton* tab : tabBtns)
        tab->Off();
}

StoreTapButton* StoreGuide::FirstTab(StoreType type) const
{
    for (StoreTapButton* tab : tabBtns) {
        if (tab->type == type)
            return tab;
    }
    return nullptr;
}
