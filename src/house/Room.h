#pragma once

#include <vector>

#include "content/ContentEnums.h"
#include "content/records/SaveData.h"
#include "house/Set.h"
#include "platform/Component.h"
#include "platform/Math.h"

class GameObject;
class TileDataManager;

// One room of the house with its sets of furniture slots, in opening order.
class Room : public Component {
public:
    RoomType roomType = RoomType::Room;
    // Saved.
    bool isActivated = false;
    // Drawn over the room while it is locked.
    GameObject* LockState = nullptr;
    std::vector<Set> setContainer;
    // Width and height in grid cells (z unused) of the block of the inactive
    // overlay that opens with the room, starting at the cell under the anchor.
    Vector3Int roomSize;
    GameObject* anchor = nullptr;
    TileDataManager* tileDataManager = nullptr;

    // Wires every set to its slots.
    void Awake() override;
    void RequiredReferences(ReferenceCheck& check) const override;

    // On unlock: the room opens and its overlay of inactive tiles goes.
    void Activate();
    void ActivateSet(int index);
    void ActivateSetAction(int index);
    void ApplyActivatedSaveData(const std::vector<SetState>& setStates);
    // Every set in order, under the room type the house lists the room by.
    RoomState Capture(RoomType listedType) const;

private:
    Set* FindSet(int32_t setNumber);
    void RemoveInactiveTile();
};
