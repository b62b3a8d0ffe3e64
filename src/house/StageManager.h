#pragma once

#include <cstdint>
#include <vector>

#include "content/ContentEnums.h"
#include "content/records/SaveData.h"
#include "platform/Component.h"
#include "player/NextSetOpener.h"
#include "player/RoomSetOpener.h"

class FinishedRoomMilestoneSink;
class Room;

// The stage of the restoration: the room being worked on and the index of
// its current set.
class StageManager : public Component, public NextSetOpener, public RoomSetOpener {
public:
    static StageManager* Instance;

    RoomType currentRoomType = RoomType::Room;
    int32_t currenSetIndex = 0;
    // Lookups take the first room of the current room type.
    std::vector<Room*> rooms;
    // The analytics sender; without one (tests) the finished first room sends nothing.
    FinishedRoomMilestoneSink* analytics = nullptr;

    StageManager();
    ~StageManager() override;

    void LoadAndApply(const StageInfo& stageInfo);
    StageInfo Capture() const { return { currentRoomType, currenSetIndex }; }
    void Restore(const StageInfo& stageInfo) { LoadAndApply(stageInfo); }
    void InitSaveFile();
    void ResetIndex();
    // A set is complete: the index moves on and the next set of the current
    // room, if there is one, shows its locks.
    void LockAlarmOnNextSet();
    // The two phases of opening the set at the current index at a level-up:
    // when the popup opens the states change, when it is accepted they show.
    void ActivateNextSet() override;
    void ActivateNextSetActiopn() override;
    // The same for the first set of a room just unlocked.
    void ActivateNextRoomSet(RoomType roomType) override;
    void ActivateNextRoomSetAction() override;

private:
    Room* FindRoom(RoomType type) const;
    bool HasSet(const Room* room) const;
    void RevealTargetSet();

    // The room chosen by the last opening phase; the reveal phase uses it.
    Room* targetRoom = nullptr;
};
