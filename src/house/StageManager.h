#pragma once

#include <cstdint>
#include <vector>

#include "content/ContentEnums.h"
#include "platform/Component.h"
#include "state/SaveData.h"

class Room;

// The stage of the restoration: the room being worked on and the index of
// its current set.
class StageManager : public Component {
public:
    static StageManager* Instance;

    RoomType currentRoomType = RoomType::Room;
    int32_t currenSetIndex = 0;
    // Lookups take the first room of the current room type.
    std::vector<Room*> rooms;

    StageManager();
    ~StageManager() override;

    void LoadAndApply(const StageInfo& stageInfo);
    void InitSaveFile();
    // The two phases of opening the set at the current index at a level-up:
    // when the popup opens the states change, when it is accepted they show.
    void ActivateNextSet();
    void ActivateNextSetActiopn();

private:
    Room* FindRoom(RoomType type) const;
    bool HasSet(const Room* room) const;

    Room* targetRoom = nullptr;
};
