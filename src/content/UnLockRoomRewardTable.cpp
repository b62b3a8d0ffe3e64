/*
 * Finds a room's rewards. For a missing row the result's roomType is Room, whatever room was asked
 * for.
 */
#include "content/UnLockRoomRewardTable.h"

#include "content/FirstMatch.h"

RoomReward UnLockRoomRewardTable::Get(RoomType roomType) const
{
    const auto* found = FirstMatch(Table, [roomType](const RoomReward& row) { return row.roomType == roomType; });
    return found ? *found : RoomReward {};
}
