#pragma once

#include "content/ItemSO.h"
#include "house/PlacedFigure.h"
#include "interior/ISortable.h"
#include "platform/Component.h"

class SpriteRenderer;

// The girl, a movable figure of the house: she stands on the tile grid and is
// picked up and moved in edit mode like the cat.
class Girl : public Component, public PlacedFigure, public ISortable {
public:
    // Her item definition (item type Girl).
    const ItemSO* itemSO = nullptr;
    // Taken from her own object at creation when not set.
    SpriteRenderer* spriteRenderer = nullptr;

    void Awake() override;
    void Start() override;

    // Moves her and sorts her picture by her new height.
    void SetPosition(Vector3 position) override;
    // Lower figures draw in front, by the same rule as the cat.
    void SetSort() override;

    bool HandlesPointer() const override { return true; }
    // Outside edit mode a tap on her does nothing.
    void OnPointerClick(const PointerEventData& data) override;
};
