#pragma once

#include <cstdint>

#include "content/ItemSO.h"
#include "interior/ISortable.h"
#include "platform/Component.h"
#include "platform/Math.h"

class FurnitureEditMode;
class FurnitureEnterGauge;
class SpriteRenderer;
struct Transform;

// A piece of real furniture standing in the house: its picture with a tap
// area that stands on the object's position.
class Furniture : public Component, public ISortable {
public:
    const ItemSO* itemSO = nullptr;
    SpriteRenderer* spriteRenderer = nullptr;
    // The decoration id under which the player's decoration list records it.
    int32_t id = 0;
    // A press is in progress.
    bool pointerDowned = false;
    Transform* tf = nullptr;
    // Set by whoever makes the object: edit mode and its hold gauge.
    FurnitureEditMode* editMode = nullptr;
    FurnitureEnterGauge* enterArrow = nullptr;

    void Start() override;

    void Initialize(const ItemSO* item, int32_t decorationId);
    void Show();
    void Hide();
    void SetPosition(Vector3 position);
    void SetSort() override;
    void SetSortOrder();
    // The hold gauge is full: the object is picked up into edit mode.
    void EnterEditMode();

    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerClick(const PointerEventData& data) override;

private:
    void FitTapArea();
    bool EditModeIsOn() const;
    bool PickIntoPreview();
};
