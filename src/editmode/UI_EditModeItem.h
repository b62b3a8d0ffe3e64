#pragma once

#include <memory>
#include <string>

#include "content/ItemSO.h"
#include "content/records/SaveData.h"
#include "platform/Component.h"
#include "platform/EventList.h"

class Button;
class Image;
class Text;
class UI_EditModeItemListView;

// One entry of the edit-mode item list: the item's picture and count; a tap
// takes one of it into the preview.
class UI_EditModeItem : public Component {
public:
    Button* button = nullptr;
    UI_EditModeItemListView* uI_EditModeItemListView = nullptr;
    std::shared_ptr<InventoryItem> modelInventoryItem;
    const ItemSO* itemSO = nullptr;
    int32_t amount = 0;
    Image* image = nullptr;
    Text* amountText = nullptr;

    void Awake() override;

    void Initialize(const std::string& sprite, int32_t amount, std::shared_ptr<InventoryItem> inventoryItem,
        UI_EditModeItemListView* ui_EditModeItemListView);
    // Fits the picture into a 100 x 100 box keeping its aspect.
    virtual void ResizeImage(const std::string& sprite);
    void UpdateEditModeItemView();
    void SelectItem();

private:
    Subscription clickListener;
};
