/*
 * Shows one recipe as a picture, a name and an owned count, and hands the recipe to the craft hub
 * when tapped. Initialize looks the recipe up in the item library and must run before a tap or
 * GetCategory can give a result. Later count changes come in through UpdateAmount alone.
 */
#include "craft/CraftInventoryCell.h"

#include "content/RecipeSO.h"
#include "craft/CraftHub.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/render/SpriteManifest.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/ItemLibrary.h"
#include "ui/views/PictureFitting.h"

void CraftInventoryCell::Awake()
{
    if (button)
        clickListener = button->onClick.AddListener([this] { OnTap(); });
}

void CraftInventoryCell::Initialize(ItemType type, CraftHub* hub, int amount)
{
    itemType = type;
    craftHub = hub;
    auto* library = ItemLibrary::Instance;
    recipeSO = library ? library->recipTable->Get(type) : nullptr;
    // itemType is already stored, so a cell left without a recipe is still matched by type for
    // amount updates, but its picture and name stay unset.
    if (!recipeSO || !recipeSO->ItemSo) {
        Log::Write("no recipe for " + std::string(EnumToName(type)));
        return;
    }
    ResizeImage(recipeSO->ItemSo->sprite);
    UpdateAmount(amount);
    SetNameText(recipeSO->ItemSo->itemName);
}

void CraftInventoryCell::UpdateAmount(int amount)
{
    if (AmountText)
        AmountText->text = std::to_string(amount);
}

void CraftInventoryCell::SetNameText(const std::string& name)
{
    if (NameText)
        NameText->text = name;
}

void CraftInventoryCell::ResizeImage(const std::string& sprite)
{
    if (!image)
        return;
    Vector2 native = SpriteManifest::SizeIn(sprite, SpriteSpace::UI);
    // One side over 200 is enough for the larger box: 201 by 50 gets 150, while exactly 200 by 200
    // gets 100.
    float box = native.x > 200 || native.y > 200 ? bigSpec : smallSpec;
    FitPictureInBox(*image, sprite, box);
}

void CraftInventoryCell::Show()
{
    gameObject->SetActive(true);
}

void CraftInventoryCell::Hide()
{
    gameObject->SetActive(false);
}

void CraftInventoryCell::OnTap()
{
    if (!craftHub || !recipeSO)
        return;
    craftHub->InitializeCraftTarget(recipeSO);
}

InventoryCategory CraftInventoryCell::GetCategory() const
{
    if (!recipeSO || !recipeSO->ItemSo)
        return InventoryCategory::None;
    return recipeSO->ItemSo->inventoryCartegory;
}
