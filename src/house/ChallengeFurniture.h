#pragma once

#include <cstdint>

#include "content/ItemSO.h"
#include "content/records/FurnitureState.h"
#include "content/records/SaveData.h"
#include "platform/Component.h"
#include "platform/EventList.h"

class BrokenFurniture;
class Button;
class GameObject;
class TrashManager;

// One furniture slot of a room: locked, then trash, then broken, then the
// real furniture. It owns its state and shows what the state calls for.
class ChallengeFurniture : public Component {
public:
    GameObject* lockCanvas = nullptr;
    Button* lockButton = nullptr;
    const ItemSO* furnitureSO = nullptr;
    // The scene gives the initial state; saved.
    FurnitureState currentState = FurnitureState::DeActivated;
    // The state the slot takes when its set opens.
    FurnitureState originState = FurnitureState::DeActivated;
    TrashManager* trashManager = nullptr;
    // Coins per trash object of this slot; handed to the trash manager at creation.
    int32_t trashCost = 0;
    BrokenFurniture* brokenFurniture = nullptr;
    // For designers; the game never raises it.
    EventList<> onFurniturePlaced;
    // Raised when the slot enters Placed; the set's completion check listens.
    EventList<> onFurniturePlacedForData;

    void Awake() override;
    void RequiredReferences(ReferenceCheck& check) const override;

    void SetState(FurnitureState newState);
    void ActionForState();
    void ShowLockState();
    void ShowCleanableState();
    void ShowRepairableState();
    void ShowPlacedState();
    void Hide();
    void HideLock();
    // The lock button: the notice with the level the slot's set needs.
    void ShowLockAlarm();
    void SetLevel(int level) { requiredLevel = level; }
    int RequiredLevel() const { return requiredLevel; }
    void SetLastTrasnIndex(int index);
    int GetLastTrashIndex() const;
    // The slot's state under the id its set knows it by.
    ChallengeFurnitureState Capture(int32_t id) const { return { id, currentState, GetLastTrashIndex() }; }
    // Shown at once in the saved state.
    void Restore(const ChallengeFurnitureState& state);

private:
    void HideLockNotice();

    // Copied from the slot's set at creation.
    int32_t requiredLevel = 0;

    Subscription lockListener;
};
