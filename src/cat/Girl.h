#pragma once

#include "content/ItemSO.h"
#include "house/PlacedFigure.h"
#include "interior/ISortable.h"
#include "platform/Component.h"

// The girl, a movable figure of the house.
class Girl : public Component, public PlacedFigure, public ISortable {
public:
    // Her item definition (item type Girl).
    const ItemSO* itemSO = nullptr;

    // Moves her and sorts her picture by her new height.
    void SetPosition(Vector3 position) override;
    // Lower figures draw in front, by the same rule as the cat.
    void SetSort() override;
};
