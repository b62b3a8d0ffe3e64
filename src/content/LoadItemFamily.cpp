/*
 * Reads items.json into the database and provides the lookups through which other content refers
 * to items and recipes. LoadItemFamily turns each entry into an ItemSO, stores it and adds its
 * address to the item table. ItemNamed and RecipeNamed search such tables, so items must be loaded
 * before anything that names one, and recipes before anything that names a recipe. The number
 * readers and RewardItems are helpers shared with the other loaders. A bad value ends in Fail,
 * which throws, so code after a check can rely on what was checked.
 */
#include "content/ContentLoaders.h"

namespace {

// The two lists run in parallel, one amount for each sprite. The lengths are compared first, so a
// coin that gets past the second check has at least three amounts as well as three sprites.
void CheckDropPictures(const ContentEntry& entry, const ItemSO& item)
{
    if (item.sprites.size() != item.amounts.size()) {
        entry.Fail("amounts",
            "has " + std::to_string(item.amounts.size()) + " entries but \"sprites\" has "
                + std::to_string(item.sprites.size()));
    }
    // The cat drops coins with the indexes 0, 1 and 2 of these lists.
    if (item.itemType == ItemType::Coin && item.sprites.size() < 3) {
        entry.Fail("sprites", "the coin needs three larger sizes");
    }
}

// Fills in one item but leaves unknown fields to the caller, which rejects them once all the reads
// here are done.
ItemSO ReadItem(const ContentEntry& entry)
{
    ItemSO item;
    item.itemType = entry.Enum<ItemType>("itemType");
    // None is a member of the enumeration, so reading the name succeeds and the value has to be
    // refused separately.
    if (item.itemType == ItemType::None) {
        entry.Fail("itemType", "None is not an item");
    }
    item.sprite = entry.SpriteKey("sprite");
    item.itemName = entry.String("itemName");
    item.itemCategory = entry.Enum<ItemCategory>("itemCategory");
    item.inventoryCartegory = entry.Enum<InventoryCategory>("inventoryCartegory");
    item.supplierType = entry.Enum<Supplier>("supplierType");
    item.amount = entry.Has("amount") ? IntWithin(entry, "amount", 0, maxContentAmount) : 0;
    item.sprites = entry.Strings("sprites");
    for (size_t i = 0; i < item.sprites.size(); ++i) {
        entry.File().RequireSprite(entry.Label(), "sprites[" + std::to_string(i) + "]", item.sprites[i]);
    }
    const auto& amounts = entry.OptionalArray("amounts");
    for (size_t i = 0; i < amounts.size(); ++i) {
        if (!amounts[i].is_number_integer()) {
            entry.Fail("amounts", "expected an array of whole numbers, found " + JsonKind(amounts[i]) + " in it");
        }
        // The range is checked on 64 bits before narrowing. Cast directly to int32_t, 5000000000
        // would turn into 705032704, and the message would no longer show the number that stands
        // in the file.
        const auto amount = amounts[i].get<int64_t>();
        if (amount < 0 || amount > maxContentAmount) {
            entry.Fail("amounts[" + std::to_string(i) + "]",
                "must be from 0 to " + std::to_string(maxContentAmount) + ", found " + std::to_string(amount));
        }
        item.amounts.push_back(static_cast<int32_t>(amount));
    }
    CheckDropPictures(entry, item);
    item.placeable = entry.Bool("placeable", false);
    item.BrokenSprite = entry.SpriteKey("BrokenSprite", "");
    item.Size = entry.Cells("Size", { 1, 1, 1 });
    if (item.Size.x < 1 || item.Size.y < 1) {
        entry.Fail("Size", "x and y must be at least 1");
    }
    item.tileType = entry.Enum<TileType>("tileType", TileType::Floor);
    item.carpet = entry.Bool("carpet", false);
    return item;
}

}

void LoadItemFamily(const std::string& dir, ContentDatabase& content)
{
    const ContentFile file(dir, "items.json");
    const auto& list = file.List("items");
    file.RejectUnknownKeys();
    UniqueKeys<ItemType> types("items");
    for (size_t i = 0; i < list.size(); ++i) {
        const ContentEntry entry(file, list[i], ContentEntry::LabelOf(list[i], "items", i, "itemType"));
        ItemSO item = ReadItem(entry);
        entry.RejectUnknownFields();
        types.Add(entry, "itemType", item.itemType, i);
        content.items.push_back(std::move(item));
        // The table gets the address of the stored element, not of the local item, which has been
        // moved from. Stored items must therefore stay in place while the list grows.
        content.itemTable.Table.push_back(&content.items.back());
    }
}

// The field only says where an error is, because the name comes separately; callers can thus pass
// an element such as "furnitures[2]". The result refers to the item inside the database, and
// callers keep its address.
const ItemSO& ItemNamed(const ContentEntry& entry, std::string_view field, const ContentDatabase& content,
    const std::string& name)
{
    const ItemType type = entry.EnumNamed<ItemType>(field, name);
    const ItemSO* item = content.itemTable.Get(type);
    if (!item) {
        entry.Fail(field, "no item \"" + name + "\" is defined in items.json");
    }
    return *item;
}

const ItemSO& ItemField(const ContentEntry& entry, std::string_view field, const ContentDatabase& content)
{
    return ItemNamed(entry, field, content, entry.String(field));
}

// A recipe is found by the item it makes, so the text in the file is the product's name.
const RecipeSO& RecipeNamed(const ContentEntry& entry, std::string_view field, const ContentDatabase& content,
    const std::string& productName)
{
    const ItemType type = entry.EnumNamed<ItemType>(field, productName);
    const RecipeSO* recipe = content.recipeTable.Get(type);
    if (!recipe) {
        entry.Fail(field, "no recipe for \"" + productName + "\" is defined in recipes.json");
    }
    return *recipe;
}

const RecipeSO& RecipeField(const ContentEntry& entry, std::string_view field, const ContentDatabase& content)
{
    return RecipeNamed(entry, field, content, entry.String(field));
}

// Keeps the order of the names in the file and does not look for repeats.
std::vector<const RecipeSO*> RecipeList(const ContentEntry& entry, std::string_view field,
    const ContentDatabase& content)
{
    std::vector<const RecipeSO*> recipes;
    const auto& names = entry.Array(field);
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string element = std::string(field) + "[" + std::to_string(i) + "]";
        if (!names[i].is_string()) {
            entry.Fail(element, "expected a text, found " + JsonKind(names[i]));
        }
        recipes.push_back(&RecipeNamed(entry, element, content, names[i].get<std::string>()));
    }
    return recipes;
}

int32_t IntAtLeast(const ContentEntry& entry, std::string_view field, int32_t minimum)
{
    const int32_t number = entry.Int(field);
    if (number < minimum) {
        entry.Fail(field, "must be at least " + std::to_string(minimum) + ", found " + std::to_string(number));
    }
    return number;
}

// The fallback is returned as given, without being compared with the minimum.
int32_t IntAtLeast(const ContentEntry& entry, std::string_view field, int32_t minimum, int32_t fallback)
{
    return entry.Has(field) ? IntAtLeast(entry, field, minimum) : fallback;
}

// Both ends are allowed: with a range of 0 to 5, 5 passes and 6 fails. The lower end is tested
// first, by IntAtLeast.
int32_t IntWithin(const ContentEntry& entry, std::string_view field, int32_t minimum, int32_t maximum)
{
    const int32_t number = IntAtLeast(entry, field, minimum);
    if (number > maximum) {
        entry.Fail(field, "must be at most " + std::to_string(maximum) + ", found " + std::to_string(number));
    }
    return number;
}

std::vector<Reward_Item> RewardItems(const ContentEntry& entry, std::string_view field, const ContentDatabase& content)
{
    std::vector<Reward_Item> rewards;
    const auto& list = entry.OptionalArray(field);
    for (size_t i = 0; i < list.size(); ++i) {
        // Each element becomes an entry of its own, with the parent's label in front, so that an
        // error deep in a list still names the row it came from.
        const ContentEntry reward(entry.File(), list[i],
            entry.Label() + ", " + std::string(field) + "[" + std::to_string(i) + "]");
        rewards.push_back({ &ItemField(reward, "itemSO", content), IntWithin(reward, "amount", 1, maxContentAmount) });
        reward.RejectUnknownFields();
    }
    return rewards;
}
