/*
 * Fills one reward row for an item, experience, a workbench, a recipe or an item pool stage. Each
 * initializer takes the same path: category, sprite, text, name, size, then show. SetSprite must
 * come before ResizeImage, which measures the picture the image currently holds. Pictures and
 * words that the caller does not pass in are looked up through ItemLibrary::Instance.
 */
#include "player/UI_RewardItem.h"

#include "content/CraftTableTextTable.h"
#include "content/ItemTableSO.h"
#include "content/UIImageTableSO.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/render/SpriteManifest.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/ItemLibrary.h"

namespace {

// Can return null, so callers test the table before reading a sprite from it.
const UIImageTableSO* ImageTable()
{
    ItemLibrary* library = ItemLibrary::Instance;
    if (!library) {
        Log::Write("UI_RewardItem: no item library");
        return nullptr;
    }
    return library->ui_ImageTable;
}

// Library, table and item are tested in turn; a gap at any of them is logged and gives an empty
// name.
std::string ItemName(ItemType type)
{
    ItemLibrary* library = ItemLibrary::Instance;
    const ItemSO* item = library && library->itemTable ? library->itemTable->Get(type) : nullptr;
    if (!item) {
        Log::Write("UI_RewardItem: no " + std::string(EnumToName(type)) + " in the item table");
        return {};
    }
    return item->itemName;
}

} // namespace

void UI_RewardItem::Initialize(const ItemSO* itemSO, int amount)
{
    // Returning before Show leaves a row that was hidden beforehand hidden.
    if (!itemSO) {
        Log::Write("UI_RewardItem: no item to show");
        return;
    }
    itemCategory = itemSO->itemCategory;
    SetSprite(itemSO->sprite);
    SetText(std::to_string(amount));
    // The empty name makes SetName hide the label, so a coin row shows just picture and amount.
    SetName(itemCategory == ItemCategory::Coin ? std::string() : itemSO->itemName);
    ResizeImage(sprite);
    Show();
}

void UI_RewardItem::InitializeExpReward(int amount)
{
    itemCategory = ItemCategory::Level;
    SetSprite(RewardType::EXP);
    SetText(std::to_string(amount));
    SetName(ItemName(ItemType::EXP));
    ResizeImage(sprite);
    Show();
}

void UI_RewardItem::InitializeWorkBenchReward(CraftTableType type)
{
    itemCategory = ItemCategory::CraftTable;
    SetSprite(type);
    ItemLibrary* library = ItemLibrary::Instance;
    SetText(library ? library->craftTableTextTable->GetString(type) : std::string());
    // The row is reused, so a name left by an earlier reward has to be cleared.
    SetName({});
    ResizeImage(sprite);
    Show();
}

void UI_RewardItem::InitializeRecipeReward(const std::string& text)
{
    itemCategory = ItemCategory::CraftTable;
    SetSprite(RewardType::RECIPE);
    SetText(text);
    SetName({});
    ResizeImage(sprite);
    Show();
}

// Every pool stage reward reads as wool, whatever the stage: only opening the
// living room grants one. The word is the wool item's name in the item table.
void UI_RewardItem::InitializeItemPoolReward(ItemPoolStage stage)
{
    itemCategory = ItemCategory::Inventory;
    SetSprite(stage);
    SetText(ItemName(ItemType::Wool));
    SetName({});
    ResizeImage(sprite);
    Show();
}

void UI_RewardItem::Show()
{
    gameObject->SetActive(true);
}

void UI_RewardItem::Hide()
{
    gameObject->SetActive(false);
}

void UI_RewardItem::SetSprite(RewardType rewardType)
{
    // Only EXP and RECIPE choose a key here; for other values, or without a table, the previous
    // key stays and is applied again.
    const UIImageTableSO* table = ImageTable();
    if (table && rewardType == RewardType::EXP)
        sprite = table->expSprite;
    else if (table && rewardType == RewardType::RECIPE)
        sprite = table->RecipeSprite;
    if (image)
        image->sprite = sprite;
}

void UI_RewardItem::SetSprite(const std::string& spriteKey)
{
    sprite = spriteKey;
    if (image)
        image->sprite = sprite;
}

void UI_RewardItem::SetSprite(CraftTableType type)
{
    const UIImageTableSO* table = ImageTable();
    SetSprite(table ? table->GetWorkBenchImage(type) : std::string());
}

void UI_RewardItem::SetSprite(ItemPoolStage)
{
    const UIImageTableSO* table = ImageTable();
    SetSprite(table ? table->randomImage : std::string());
}

void UI_RewardItem::SetText(const std::string& text)
{
    if (amountText)
        amountText->text = text;
}

void UI_RewardItem::SetName(const std::string& name)
{
    if (!nameText)
        return;
    nameText->text = name;
    // Switched both ways, so a label hidden for one reward returns for the next that has a name.
    nameText->gameObject->SetActive(!name.empty());
}

void UI_RewardItem::ResizeImage(const std::string&)
{
    if (!image) {
        Log::Write("UI_RewardItem: " + gameObject->name + " has no image");
        return;
    }
    auto* rect = image->gameObject->GetComponent<RectTransform>();
    Vector2 native = SpriteManifest::SizeIn(image->sprite, SpriteSpace::UI);
    // The aspect below needs two positive sides; without them, or without a rect, the size stays
    // as it was.
    if (!rect || native.x <= 0 || native.y <= 0)
        return;
    image->SetNativeSize();
    // With the default 200 and 150, a 300 x 150 picture gets box 200 and aspect 2, so 200 x 100. A
    // 60 x 120 one gets box 150 and aspect 0.5, so it grows to 75 x 150. A longest side of exactly
    // 150 still takes the smaller box.
    float box = native.y > smallSpec || native.x > smallSpec ? bigSpec : smallSpec;
    float aspect = native.x / native.y;
    rect->SetSize(aspect > 1 ? Vector2 { box, box / aspect } : Vector2 { box * aspect, box });
}
