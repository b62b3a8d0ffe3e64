#pragma once

#include "content/ContentEnums.h"
#include "platform/Component.h"
#include "platform/EventList.h"

#include <string>

struct RecipeSO;
class Image;
class Text;
class Button;
class CraftHub;

// One known recipe in a workbench's list: the product's picture, name and
// how many of it the player owns. A tap makes it the hub's target.
class CraftInventoryCell : public Component {
public:
    ItemType itemType = ItemType::None;
    const RecipeSO* recipeSO = nullptr;
    Image* image = nullptr;
    Text* AmountText = nullptr;
    Text* NameText = nullptr;
    Button* button = nullptr;
    CraftHub* craftHub = nullptr;
    static constexpr float bigSpec = 150;
    static constexpr float smallSpec = 100;
    // Available to designers; the game never raises it.
    EventList<> onClickCell;

    void Awake() override;
    void Initialize(ItemType type, CraftHub* hub, int amount);
    void UpdateAmount(int amount);
    void SetNameText(const std::string& name);
    void ResizeImage(const std::string& sprite);
    void Show();
    void Hide();
    void OnTap();
    InventoryCategory GetCategory() const;

private:
    Subscription clickListener;
};
