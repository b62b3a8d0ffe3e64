#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/ContentEnums.h"
#include "platform/Math.h"

// One item definition. Pictures are sprite keys of the art manifest: an item's
// own picture is keyed by its ItemType name ("Wood", "Room_Chair").
struct ItemSO {
    std::string sprite;
    ItemType itemType = ItemType::None;
    std::string itemName;
    ItemCategory itemCategory = ItemCategory::Inventory;
    InventoryCategory inventoryCartegory = InventoryCategory::None;
    Supplier supplierType = Supplier::Craft;
    int32_t amount = 0;
    // Alternative pictures of a dropped item, chosen by index, with their worth.
    std::vector<std::string> sprites;
    std::vector<int32_t> amounts;
    bool placeable = false;
    std::string BrokenSprite;
    // Footprint on the tile grid: x cells wide, y cells deep; z covers no cells.
    Vector3Int Size { 1, 1, 1 };
    TileType tileType = TileType::Floor;
    bool carpet = false;
};

// A variant with one more text that nothing reads; used exactly like ItemSO.
struct ItemSO2 : ItemSO {
    std::string something;
};
