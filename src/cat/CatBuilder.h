#pragma once

#include "platform/Math.h"

class Cat;
class CatAppearance;
class CatCliickTracker;
class CatHealth;
class CatDialoguePlayer;
class CatItemHolder;
class CatTimer;
class CatVoice;
class GameObject;
class ItemGauge;
class ItemPoolMaker;
class ItemSelector;
class FurnitureSpawner;
class Girl;
class Player;
class Scene;
struct ContentDatabase;
struct HouseLayout;
struct HouseParts;

struct CatParts {
    Cat* cat = nullptr;
    ItemGauge* itemGauge = nullptr;
    ItemSelector* itemSelector = nullptr;
    CatItemHolder* catItemHolder = nullptr;
    ItemPoolMaker* itemPoolMaker = nullptr;
    CatAppearance* catAppearance = nullptr;
    CatDialoguePlayer* catDialoguePlayer = nullptr;
    CatVoice* catVoice = nullptr;
    // Hidden and never started by the game; built with the gauge.
    CatTimer* catTimer = nullptr;
    // Built from the content but not started, fed or loaded by the game.
    CatHealth* catHealth = nullptr;
    CatCliickTracker* catCliickTracker = nullptr;
};

// Where the cat's items land: a box around the holder, in world units.
inline constexpr Vector2 CatItemRange { 2.4f, 0.7f };

// Builds the cat at position (its feet) under parent: its sprite "Cat" with
// the pivot at the bottom centre, its collider, the gauge, the random draw,
// the animations, the holder of dropped items and its pool of 50 items. The
// content gives the gauge sizes, the item limit and the first ingredient.
// The gauge, the speech bubble and the production timer go under uiParent, a rectangle of the
// screen canvas whose pivot is where their positions are measured from
// (null leaves them out; the cat then works without them). Call it inside the
// scene's assembly; the item table must be reachable through ItemLibrary
// when items drop.
CatParts BuildCat(Scene& scene, GameObject* parent, const ContentDatabase& content, Vector3 position,
    GameObject* uiParent);

// The house's two residents at their cells of the house layout, standing
// among the furniture: the cat (with its gauge and bubble under uiParent) and
// the girl. Both are drawn and can be picked up while editing; the cat's
// dropped items are not. Call inside the scene's assembly, after the house.
struct HouseResidents {
    CatParts cat;
    Girl* girl = nullptr;
};
HouseResidents BuildResidents(Scene& scene, const HouseParts& house, const ContentDatabase& content,
    const HouseLayout& layout, GameObject* uiParent);

// Hands the cat and the girl to the spawner that moves them to their saved
// places and to the player, who saves where they stand.
void ConnectResidents(const HouseResidents& residents, FurnitureSpawner& spawner, Player& player);
