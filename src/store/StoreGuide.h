#pragma once

#include <vector>

#include "platform/Component.h"
#include "store/StoreType.h"

class PopupObject;
class RectTransform;
class StoreTapButton;

// Moves the store's panel to a section and keeps the tab of the section in
// view highlighted while the player scrolls.
class StoreGuide : public Component {
public:
    PopupObject* popup = nullptr;
    // Anchors of the sections inside the scrolled content.
    RectTransform* IngredientPosition = nullptr;
    RectTransform* LightningPosition = nullptr;
    RectTransform* contentRect = nullptr;
    RectTransform* viewportRect = nullptr;
    std::vector<StoreTapButton*> tabBtns;
    // Where a section's anchor sits, horizontally, once the panel is scrolled to it.
    static constexpr float padding = 1100;

    void RequiredReferences(ReferenceCheck& check) const override;
    void Update() override;

    void ShowType(StoreType type);
    // The item information popup's way into the store.
    void ShowSellingIngredient();
    void InitializeAnchor();
    void SetTargetAnchor(const RectTransform& rect);
    void OffOtherTab();
    // The section whose tab the scrolled position highlights.
    StoreType CurrentType() const;

private:
    StoreTapButton* FirstTab(StoreType type) const;
};
