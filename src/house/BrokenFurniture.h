#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "content/ItemSO.h"
#include "content/RecipeSO.h"
#include "interior/GridFootprint.h"
#include "platform/Component.h"
#include "platform/EventList.h"
#include "platform/Math.h"

class AnimationPlayer;
class Button;
class ChallengeFurniture;
class ChallengeFurnitureBuilder;
class GameObject;
class OnboardSteps;
class SpriteRenderer;
class TileDataManager;

enum class FurnitureType : int32_t { None = 0, Furniture = 1, Floor = 2, Wall = 3 };

// The broken piece of a furniture slot with its repair button, repaired with
// the ingredients of the furniture's recipe.
class BrokenFurniture : public Component {
public:
    const ItemSO* furnitureSO = nullptr;
    const RecipeSO* recipe = nullptr;
    Button* button = nullptr;
    // The button's picture, found on the button or under it at creation.
    SpriteRenderer* buttonImage = nullptr;
    std::string on;
    std::string off;
    GameObject* buttonGo = nullptr;
    // The repair button's display, shown while repair is offered.
    GameObject* alarm = nullptr;
    // Only ordinary furniture reserves grid cells for a new game.
    FurnitureType type = FurnitureType::Furniture;
    ChallengeFurnitureBuilder* builder = nullptr;
    AnimationPlayer* anim = nullptr;
    float fadeoutAnimDuration = 0;
    // Where the piece stands (snapped for ordinary furniture); every effect plays here.
    Vector3 position;
    ChallengeFurniture* targetFurniture = nullptr;
    OnboardSteps* onBoardManager = nullptr;
    TileDataManager* tileDataManager = nullptr;
    // For designers; the game never raises them.
    EventList<> onRepaired;
    EventList<> onRepairedForData;

    void Awake() override;
    void RequiredReferences(ReferenceCheck& check) const override;

    // The slot hands over its furniture; the recipe is the first one whose product it is.
    void Initialize(const ItemSO* item);
    void SetRecipe(const ItemSO* item);
    // The repair button: the repair dialogue for this piece.
    void ShowUI();
    // Every ingredient is in the inventory in its amount; coins do not count.
    bool IsReadyToFix() const;
    void Repair();
    void Show();
    void Hide();
    void ShowAlarm();
    void HideAlarm();
    // The cells an ordinary furniture piece takes from the start of a new game;
    // floors and walls take none.
    std::optional<GridFootprint> Footprint() const;
    void ShowOnlyFurniture();
    bool IsWallAndFloor() const;
    void SetSort();
    Vector3 GetButtonPos() const;
    const ItemSO* FurnitureSO() const { return furnitureSO; }
    void SetChallengeFurniture(ChallengeFurniture* furniture) { targetFurniture = furniture; }

    Sequence CheckMoney();
    Sequence WaitEffect();

private:
    void StartCraftTutorialIfDue();

    SequenceHandle checkMoneyRun = 0;
    Subscription clickListener;
};
