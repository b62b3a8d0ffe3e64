/*
 * Keeps the room and set the restoration has reached. A completed set advances the index and puts
 * the next set's slots into their locked state; opening that set comes later in two calls, the
 * first choosing targetRoom and changing states, the second revealing them. The reveal reads both
 * targetRoom and the index, so neither should change in between. An index equal to the number of
 * sets means the room has none left, which HasSet detects.
 */
#include "house/StageManager.h"

#include "house/FinishedRoomMilestoneSink.h"
#include "house/Room.h"
#include "platform/Log.h"

StageManager* StageManager::Instance = nullptr;

StageManager::StageManager()
{
    Instance = this;
}

StageManager::~StageManager()
{
    // Destroying an older manager must not clear the pointer to a newer one.
    if (Instance == this)
        Instance = nullptr;
}

void StageManager::LoadAndApply(const StageInfo& stageInfo)
{
    currentRoomType = stageInfo.currentRoomType;
    currenSetIndex = stageInfo.setIndex;
}

void StageManager::InitSaveFile()
{
    currentRoomType = RoomType::Room;
    currenSetIndex = 0;
}

void StageManager::ResetIndex()
{
    currenSetIndex = 0;
}

// Always the current room, whichever room the finished set belongs to.
void StageManager::LockAlarmOnNextSet()
{
    // Advances even when no room is found. In a room of three sets, finishing the last makes it 3,
    // HasSet fails and nothing is locked.
    ++currenSetIndex;
    Room* room = FindRoom(currentRoomType);
    if (!room) {
        Log::Write("StageManager: no room of the current stage");
        return;
    }
    if (HasSet(room))
        room->setContainer[currenSetIndex].MakeLockStateFurnitureInThisSet();
}

// Past the last set of the first room, the first room is finished.
void StageManager::ActivateNextSet()
{
    // Becomes null when no room matches, which also turns the later reveal into a no-op.
    targetRoom = FindRoom(currentRoomType);
    if (!targetRoom) {
        Log::Write("StageManager: no room of the current stage");
        return;
    }
    if (HasSet(targetRoom)) {
        targetRoom->ActivateSet(currenSetIndex);
        return;
    }
    if (currentRoomType == RoomType::Room && analytics)
        analytics->TrackRepairAllFurnitureInRoom();
}

void StageManager::ActivateNextSetActiopn()
{
    RevealTargetSet();
}

void StageManager::ActivateNextRoomSet(RoomType roomType)
{
    currentRoomType = roomType;
    // Reset along with the room because the reveal reads this index, not a fixed 0.
    currenSetIndex = 0;
    targetRoom = FindRoom(roomType);
    if (!targetRoom) {
        Log::Write("StageManager: no room of the unlocked type");
        return;
    }
    if (targetRoom->setContainer.empty()) {
        Log::Write("There is no set");
        return;
    }
    targetRoom->ActivateSet(0);
}

void StageManager::ActivateNextRoomSetAction()
{
    RevealTargetSet();
}

void StageManager::RevealTargetSet()
{
    if (targetRoom && HasSet(targetRoom))
        targetRoom->ActivateSetAction(currenSetIndex);
}

Room* StageManager::FindRoom(RoomType type) const
{
    for (Room* room : rooms) {
        if (room && room->roomType == type)
            return room;
    }
    return nullptr;
}

bool StageManager::HasSet(const Room* room) const
{
    // The size is cast to signed so that a negative index isn't converted to a huge unsigned
    // number in the comparison.
    return currenSetIndex >= 0 && currenSetIndex < static_cast<int32_t>(room->setContainer.size());
}
