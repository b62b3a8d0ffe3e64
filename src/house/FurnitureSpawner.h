#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"

class FurnitureEditMode;
class FurnitureEnterGauge;
class PlacedFigure;
class TileDataManager;

// Puts the player's saved decorations back into the house at start: the cat
// and the girl move to their places, every other decoration becomes a
// furniture object. Starts after the save cycle has loaded the list.
class FurnitureSpawner : public Component {
public:
    Prefab furnitureTemplate;
    GameObject* FurnitureHolder = nullptr;
    PlacedFigure* cat = nullptr;
    PlacedFigure* girl = nullptr;
    TileDataManager* tileDataManager = nullptr;
    // Handed to every furniture object spawned.
    FurnitureEditMode* editMode = nullptr;
    FurnitureEnterGauge* enterArrow = nullptr;

    FurnitureSpawner() { startOrder = 10; }

    void Start() override;
    void RequiredReferences(ReferenceCheck& check) const override;
};
