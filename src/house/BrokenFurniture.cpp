/*
 * Takes a broken piece from its repair offer to its replacement. While the alarm is up, a sequence
 * keeps matching the button's picture to the inventory, and a click opens the dialogue with the
 * recipe that SetRecipe found. Repair builds and marks the slot Placed at once. WaitEffect then
 * plays the effects one after another, reveals what was built and deactivates this object.
 */
#include "house/BrokenFurniture.h"

#include "content/RecipeTableSO.h"
#include "house/ChallengeFurniture.h"
#include "house/ChallengeFurnitureBuilder.h"
#include "house/FloorBuilder.h"
#include "house/HouseGrid.h"
#include "house/UI_FurnitureBuild.h"
#include "house/WallBuilder.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ReferenceCheck.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "player/Inventory.h"
#include "player/ItemLibrary.h"
#include "player/OnboardSteps.h"
#include "player/Player.h"
#include "state/GameManager.h"
#include "ui/UIManager.h"
#include "ui/effect/WorldEffect.h"

void BrokenFurniture::Awake()
{
    clickListener = button->onClick.AddListener([this] { ShowUI(); });
    buttonImage = button->gameObject->GetComponentInChildren<SpriteRenderer>(true);
    if (const ItemLibrary* library = ItemLibrary::Instance) {
        on = library->fixOn;
        off = library->fixOff;
    }
    anim = gameObject->GetComponent<AnimationPlayer>();
    // Without a first clip the duration stays 0, so WaitEffect adds no fade time.
    if (anim && anim->ClipAt(0))
        fadeoutAnimDuration = anim->ClipAt(0)->length;
    position = gameObject->Position();
    // Floors and walls keep their exact position. Other pieces move to the grid, and position is
    // read again so that the effects play at the snapped spot.
    if (IsWallAndFloor())
        return;
    gameObject->SetPosition(HouseGrid::Snap(tileDataManager, position));
    position = gameObject->Position();
    // The sort order comes from y, so it is set after the snap has moved the piece.
    SetSort();
}

void BrokenFurniture::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("BrokenFurniture.button", button);
    check.Require("BrokenFurniture.buttonGo", buttonGo);
    check.Require("BrokenFurniture.alarm", alarm);
    check.Require("BrokenFurniture.builder", builder);
    check.Require("BrokenFurniture.targetFurniture", targetFurniture);
}

void BrokenFurniture::Initialize(const ItemSO* item)
{
    SetRecipe(item);
}

void BrokenFurniture::SetRecipe(const ItemSO* item)
{
    furnitureSO = item;
    const ItemLibrary* library = ItemLibrary::Instance;
    recipe = library ? library->recipTable->Get(item) : nullptr;
}

void BrokenFurniture::ShowUI()
{
    UI_FurnitureBuild* dialogue = UIManager::Instance ? UIManager::Instance->UI_FurnitureBuild : nullptr;
    // A piece whose item has no recipe cannot open the dialogue; the click is only logged.
    if (!dialogue || !recipe) {
        Log::Write("BrokenFurniture: no repair dialogue or no recipe for " + gameObject->name);
        return;
    }
    dialogue->Show(recipe, this);
}

bool BrokenFurniture::IsReadyToFix() const
{
    const Inventory* inventory = Player::Instance ? Player::Instance->inventory : nullptr;
    if (!inventory || !recipe)
        return false;
    for (const RecipeIngredient& ingredient : recipe->recipeIngredients) {
        // One shortage decides: with 3 required, holding 2 returns false at once and holding 3
        // passes. A recipe without ingredients counts as ready.
        if (inventory->GetNumberOfItem(ingredient.requestItem) < ingredient.requiredAmount)
            return false;
    }
    return true;
}

// No coins are taken: the recipe's coins are a threshold, not a price.
void BrokenFurniture::Repair()
{
    builder->Build(furnitureSO, recipe);
    // SetState can raise the slot's placed event, so listeners run after the build. It does not
    // touch the display, which leaves this piece visible for the effects.
    targetFurniture->SetState(FurnitureState::Placed);
    if (Player::Instance)
        Player::Instance->SaveOnBoard2();
    HideAlarm();
    StartSequence(WaitEffect());
}

void BrokenFurniture::Show()
{
    gameObject->SetActive(true);
    ShowAlarm();
}

void BrokenFurniture::Hide()
{
    HideAlarm();
    gameObject->SetActive(false);
}

void BrokenFurniture::ShowAlarm()
{
    alarm->SetActive(true);
    // Stopping the earlier run first leaves a single polling loop however often the alarm is
    // shown.
    StopSequence(checkMoneyRun);
    checkMoneyRun = StartSequence(CheckMoney());
}

void BrokenFurniture::HideAlarm()
{
    StopSequence(checkMoneyRun);
    checkMoneyRun = 0;
    alarm->SetActive(false);
}

std::optional<GridFootprint> BrokenFurniture::Footprint() const
{
    // This tests the type field, while IsWallAndFloor looks for an attached builder, so a slot's
    // type has to agree with its builder.
    if (type != FurnitureType::Furniture)
        return std::nullopt;
    if (!furnitureSO) {
        Log::Write("BrokenFurniture: no furniture definition, no cells taken");
        return std::nullopt;
    }
    return GridFootprint { furnitureSO->carpet, gameObject->Position(), furnitureSO->Size };
}

void BrokenFurniture::ShowOnlyFurniture()
{
    // Show also raises the alarm and starts the polling; HideAlarm ends both at once, which leaves
    // just the picture.
    Show();
    HideAlarm();
}

bool BrokenFurniture::IsWallAndFloor() const
{
    return gameObject->GetComponent<FloorBuilder>() || gameObject->GetComponent<WallBuilder>();
}

void BrokenFurniture::SetSort()
{
    if (auto* renderer = gameObject->GetComponent<SpriteRenderer>())
        renderer->sortingOrder = HouseGrid::SortOrderAt(gameObject->Position().y);
}

// The button stands in the world, so its own position is the answer.
Vector3 BrokenFurniture::GetButtonPos() const
{
    return buttonGo->Position();
}

Sequence BrokenFurniture::CheckMoney()
{
    while (true) {
        // Readiness is worked out anew on each pass, so a change in the inventory reaches the
        // button within about a second. The sprite is written only when it differs.
        const std::string& wanted = IsReadyToFix() ? on : off;
        if (buttonImage && buttonImage->sprite != wanted)
            buttonImage->sprite = wanted;
        co_await WaitSeconds(1);
    }
}

Sequence BrokenFurniture::WaitEffect()
{
    WorldEffect* effect = WorldEffect::Instance;
    // Each effect call returns the seconds to wait for it. Without an effect object the waits are
    // 0 and the remaining steps still run, so the repair completes.
    co_await WaitSeconds(effect ? effect->PlayFixGirlAnim(position, 3) : 0);
    if (!IsWallAndFloor()) {
        if (anim && anim->ClipAt(0))
            anim->Play(anim->ClipAt(0)->name);
        co_await WaitSeconds(fadeoutAnimDuration);
        const std::string sprite = furnitureSO ? furnitureSO->sprite : "";
        co_await WaitSeconds(effect ? effect->PlayFixedAnim(position, sprite, 1) : 0);
    }
    // For furniture this comes after the fade, so the broken and the real piece do not overlap at
    // full view.
    builder->ShowReal();
    co_await WaitSeconds(effect ? effect->PlaySparkleAnim(position, 1) : 0);
    StartCraftTutorialIfDue();
    gameObject->SetActive(false);
}

void BrokenFurniture::StartCraftTutorialIfDue()
{
    // Once onboarding is passed the step is never started; without a GameManager the onboarding
    // steps alone decide.
    if (GameManager::Instance && GameManager::Instance->OnBOardPass())
        return;
    if (onBoardManager && onBoardManager->IsOnboardShouldActivate(OnBoardType::CRAFT))
        onBoardManager->StartOnBoardButton(OnBoardType::CRAFT);
}
