#pragma once

#include "content/ContentEnums.h"
#include "platform/Component.h"
#include "platform/EventList.h"
#include "platform/Math.h"
#include "ui/popup/ItemInfoShower.h"

#include <string>

struct ItemSO;
class GameObject;
class RectTransform;
class Text;
class Button;
class CraftGuide;
class StoreGuide;

// The item information popup, opened from any ingredient row. Items sold in
// the store lead to the store, craftable ones straight into the crafting panel.
class UI_Info : public Component, public ItemInfoShower {
public:
    StoreGuide* storeGuide = nullptr;
    CraftGuide* craftGuide = nullptr;
    GameObject* popupContainer = nullptr;
    RectTransform* infoPopup = nullptr;
    const ItemSO* itemSO = nullptr;
    Text* nameText = nullptr;
    Text* contentText = nullptr;
    Button* buyBtn = nullptr;
    Button* craftBtn = nullptr;

    void Awake() override;
    void RequiredReferences(ReferenceCheck& check) const override;
    // A press that starts beside the bubble closes it and still reaches
    // what it was meant for, such as the close button of the panel below.
    void Update() override;
    void ShowAndInitialize(const ItemSO* item, Vector2 screenPosition) override;
    void Initialize(const ItemSO* item);
    void SetText(const std::string& name);
    void SelectButton(Supplier supplier);
    void SetPosition(Vector2 screenPosition);
    void Show();
    void Hide();
    void GoToStore();
    void GoToCraft();

private:
    bool wasPressed = false;
    Subscription buyListener;
    Subscription craftListener;
};
