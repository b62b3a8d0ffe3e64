#pragma once

#include <string>

#include "interior/GridFootprint.h"
#include "platform/Component.h"
#include "platform/Math.h"

class AnimationPlayer;
class TileDataManager;

// One piece of trash of a furniture slot. It stands on the grid: at creation
// it snaps to its cell's corner and sorts by its height.
class TrashObject : public Component {
public:
    // A ground trash object occupies size cells of the furniture grid from
    // the start of a new game until it is cleaned.
    Vector3Int size { 1, 1, 1 };
    bool ground = true;
    // The name of the fade-out clip of its animation player.
    const std::string animationName = "ANI_Ingame_Clean_FadeOut";
    AnimationPlayer* fadeOutAnim = nullptr;
    // Not used for pricing: the slot's price is.
    int cost = 0;
    TileDataManager* tileDataManager = nullptr;

    void Awake() override;

    Vector3 Position() const;
    GridFootprint Footprint() const { return { false, Position(), size }; }
    void Hide();
    // Plays the fade-out and gives its length in seconds.
    float StartFadeOutAnimaiton();
    void SetSort();
    int GetCost() const { return cost; }
};
