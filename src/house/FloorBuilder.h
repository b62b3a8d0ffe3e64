#pragma once

#include "content/ContentEnums.h"
#include "house/ChallengeFurnitureBuilder.h"

class WallAndFloor;

// A floor slot's repair gives the room a new floor style; no furniture object.
class FloorBuilder : public ChallengeFurnitureBuilder {
public:
    ::WallAndFloor* wallAndFloor = nullptr;
    FloorType floorType = FloorType::None;

    void Build(const ItemSO* furnitureSO, const RecipeSO* recipe) override;
    void RequiredReferences(ReferenceCheck& check) const override;
};
