/*
 * Shows what a repair asks for and starts it when the player confirms. Show stores the recipe and
 * the broken piece, fills the texts, rows and picture, then opens the popup. Place reads the
 * results held by the rows, compares the coins, closes the popup and calls Repair on the stored
 * piece. The targets last until the component is disabled.
 */
#include "house/UI_FurnitureBuild.h"

#include <algorithm>
#include <string>

#include "house/BrokenFurniture.h"
#include "house/UI_FurnitureBuildItem.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ReferenceCheck.h"
#include "platform/render/SpriteManifest.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/Player.h"
#include "player/PlayerResource.h"
#include "state/DebugSwitches.h"
#include "ui/UIManager.h"
#include "ui/popup/PopupObject.h"
#include "ui/views/PictureFitting.h"

namespace {

// A picture larger than this on either side gets the big box.
constexpr float BigPictureLimit = 200;

} // namespace

void UI_FurnitureBuild::Awake()
{
    makeListener = MakeButton->onClick.AddListener([this] { Place(); });
}

void UI_FurnitureBuild::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("UI_FurnitureBuild.moneyText", moneyText);
    check.Require("UI_FurnitureBuild.popup", popup);
    check.Require("UI_FurnitureBuild.MakeButton", MakeButton);
    check.Require("UI_FurnitureBuild.furnitureImage", furnitureImage);
}

void UI_FurnitureBuild::OnDisable()
{
    Clean();
}

// Filling comes before opening, so the popup never opens with the previous recipe's contents.
void UI_FurnitureBuild::Show(const RecipeSO* recipe, BrokenFurniture* brokenFurniture)
{
    Initialize(recipe, brokenFurniture);
    popup->Show();
    if (UIManager::Instance)
        UIManager::Instance->SetFixopup(popup);
}

void UI_FurnitureBuild::Initialize(const RecipeSO* recipe, BrokenFurniture* brokenFurniture)
{
    targetRecipe = recipe;
    targetBrokenFurniture = brokenFurniture;
    UpdateText(recipe);
    InitalizeItems(recipe);
    sprite = recipe && recipe->ItemSo ? recipe->ItemSo->sprite : "";
    InitalizeFurnitureImage();
}

// Fills the dialogue again for the remembered pair, which makes the rows count the inventory anew.
void UI_FurnitureBuild::UpdateTarget()
{
    Initialize(targetRecipe, targetBrokenFurniture);
}

bool UI_FurnitureBuild::isEmptyTarget() const
{
    return !targetBrokenFurniture || !targetRecipe;
}

void UI_FurnitureBuild::UpdateText(const RecipeSO* recipe)
{
    // A null recipe is treated as costing nothing, so the note is shown instead of the coin line.
    requiredMoney = recipe ? recipe->requiredMoney : 0;
    moneyText->text = std::to_string(requiredMoney);
    if (nameText)
        nameText->text = recipe && recipe->ItemSo ? recipe->ItemSo->itemName : "";
    if (moneyRow)
        moneyRow->SetActive(requiredMoney > 0);
    if (noMoneyNote)
        noMoneyNote->SetActive(requiredMoney <= 0);
}

void UI_FurnitureBuild::InitalizeItems(const RecipeSO* recipe)
{
    // All rows are hidden first because the previous recipe may have used more of them, and
    // IsIngrdientEnough takes the first hidden row as the end.
    for (UI_FurnitureBuildItem* row : items)
        row->gameObject->SetActive(false);
    if (!recipe || items.empty())
        return;
    if (recipe->NoIngredient) {
        // The first row carries the message and marks itself satisfied, so the ingredient check
        // passes.
        items[0]->InitializeForNoIngredient();
        items[0]->gameObject->SetActive(true);
        return;
    }
    // With four rows and three ingredients, rows 0 to 2 are filled and row 3 stays hidden.
    const size_t shown = std::min(items.size(), recipe->recipeIngredients.size());
    for (size_t index = 0; index < shown; ++index) {
        items[index]->Initialize(recipe->recipeIngredients[index]);
        items[index]->gameObject->SetActive(true);
    }
}

void UI_FurnitureBuild::InitalizeFurnitureImage()
{
    const Vector2 native = SpriteManifest::SizeIn(sprite, SpriteSpace::UI);
    // One long side is enough: 250 by 100 takes the big box, while exactly 200 by 200 takes the
    // small one.
    const bool big = native.x > BigPictureLimit || native.y > BigPictureLimit;
    FitPictureInBox(*furnitureImage, sprite, big ? bigSpec : smallSpec);
}

// Short ingredients leave the dialogue open and do nothing; short coins open the coin popup and
// close this one. Coins are only compared here, not deducted. The free debug switch skips both
// checks.
void UI_FurnitureBuild::Place()
{
    if (!DebugSwitches::free) {
        if (!IsIngrdientEnough())
            return;
        if (!IsMoneyEnough()) {
            if (UIManager::Instance && UIManager::Instance->noCoinPopup)
                UIManager::Instance->noCoinPopup->Show(requiredMoney);
            Hide();
            return;
        }
    }
    Hide();
    // The piece is read after the popup has closed, so closing must not disable this component, or
    // Clean would have cleared the target.
    if (!targetBrokenFurniture) {
        Log::Write("UI_FurnitureBuild: no broken furniture to repair");
        return;
    }
    targetBrokenFurniture->Repair();
}

// Walks the rows up to the first hidden one.
bool UI_FurnitureBuild::IsIngrdientEnough() const
{
    // This relies on the rows being filled from the front without gaps. Each answer dates from the
    // row's last filling, not from the present inventory. No visible rows means enough.
    for (const UI_FurnitureBuildItem* row : items) {
        if (!row->gameObject->ActiveSelf())
            break;
        if (!row->GetSatisfied())
            return false;
    }
    return true;
}

bool UI_FurnitureBuild::IsMoneyEnough() const
{
    const PlayerResource* resource = Player::Instance ? Player::Instance->playerResource : nullptr;
    // Without a player the answer is false, even for a repair that costs nothing.
    return resource && resource->money >= requiredMoney;
}

bool UI_FurnitureBuild::ReadyToFix() const
{
    // Unlike Place, this ignores the free debug switch.
    return IsIngrdientEnough() && IsMoneyEnough();
}

void UI_FurnitureBuild::Hide()
{
    popup->ClosePopup();
}

void UI_FurnitureBuild::Clean()
{
    targetBrokenFurniture = nullptr;
    targetRecipe = nullptr;
}
