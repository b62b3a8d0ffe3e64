#pragma once

#include <cstdint>
#include <vector>

#include "camera/ScreenClickReceiver.h"
#include "cat/ItemSelector.h"
#include "content/CatProductionTable.h"
#include "content/ItemSO.h"
#include "house/PlacedFigure.h"
#include "interior/ISortable.h"
#include "platform/Component.h"
#include "platform/Math.h"

class CatAppearance;
class CatDialoguePlayer;
class CatItemHolder;
class CatVoice;
class ItemGauge;
class SpriteRenderer;

enum class CatState : int32_t { None = 0, CanMakable = 1, CannotMakable = 2 };

// The gauge units one item of a tier needs.
using ItemTime = ItemTierGauge;

// The cat that turns taps into dropped items: each tap fills its gauge, a full
// gauge drops the item drawn for it, and with too many items on the floor the
// cat sleeps until some are collected.
class Cat : public Component, public ScreenClickReceiver, public PlacedFigure, public ISortable {
public:
    std::vector<ItemTime> itemTimes;
    // The cat's own item definition (item type Cat).
    const ItemSO* itemSO = nullptr;
    CatItemHolder* catItemHolder = nullptr;
    // The content gives the initial value; loading always sets it.
    CatState catState = CatState::None;
    ItemSelector* itemSelector = nullptr;
    // The item the running gauge will produce.
    RandomItem randomItem;
    ItemGauge* itemGauge = nullptr;
    // Designer label "click 당 감소량": copied from the game-wide setting at creation.
    float reducedAmount = 0.5f;
    // Taken from the cat's own object at creation.
    SpriteRenderer* spriteRenderer = nullptr;
    CatAppearance* catAppearance = nullptr;
    // Items that may lie on the floor before the cat sleeps.
    int32_t MaxItemCount = 30;
    CatDialoguePlayer* catDialoguePlayer = nullptr;
    // Answers the player's own taps; the buff's and the tutorial's are silent.
    CatVoice* catVoice = nullptr;

    void Awake() override;
    void RequiredReferences(ReferenceCheck& check) const override;

    // One tap on the cat's behalf (its own tap, the background, the buff, the tutorial).
    void TouchAction();
    // A press on open room area counts as the player's tap on the cat.
    void ScreenClickEvent() override;
    void GaugeAction();
    void SelectingItem();
    void CreateItem();
    void SetStatus(CatState state);
    void SetPosition(Vector3 position) override;
    void SetSort() override;

    bool HandlesPointer() const override { return true; }
    // Outside edit mode the player's tap; in edit mode it picks the cat up.
    void OnPointerClick(const PointerEventData& data) override;

private:
    void PlayerTap();
};
