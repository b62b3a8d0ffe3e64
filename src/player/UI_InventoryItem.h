#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/Component.h"

class Image;
class Text;
class UI_Inventory;
struct InventoryItem;

// One cell of the inventory screen: the item's picture, its count and its
// name, for the pictures that look alike.
class UI_InventoryItem : public Component {
public:
    Image* image = nullptr;
    Text* amountText = nullptr;
    Text* nameText = nullptr;
    UI_Inventory* ui_inventory = nullptr;

    // The very entry of the inventory that the cell shows.
    const std::shared_ptr<InventoryItem>& modelInventoryItem() const { return model; }

    void Initialize(const std::string& sprite, int32_t amount, std::shared_ptr<InventoryItem> entry,
        UI_Inventory* screen);
    void UpdateInventoryItemView();
    void Show();
    void Hide();
    // Fits the picture into a 100 x 100 box keeping its aspect.
    void ResizeImage(const std::string& sprite);
    void SetName(const std::string& name);

private:
    std::shared_ptr<InventoryItem> model;
};
