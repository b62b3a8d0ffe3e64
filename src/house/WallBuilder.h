#pragma once

#include "content/ContentEnums.h"
#include "house/ChallengeFurnitureBuilder.h"

class WallAndFloor;

// A wall slot's repair gives the room a new wall style; no furniture object.
class WallBuilder : public ChallengeFurnitureBuilder {
public:
    ::WallAndFloor* wallAndFloor = nullptr;
    WallType wallType = WallType::None;

    void Build(const ItemSO* furnitureSO, const RecipeSO* recipe) override;
    void RequiredReferences(ReferenceCheck& check) const override;
};
