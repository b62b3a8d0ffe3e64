#pragma once

// The analytics milestone of the first room finished, which the stage sends
// when a level-up asks for a set past the first room's last one. The
// analytics sender stands above the house and implements this.
class FinishedRoomMilestoneSink {
public:
    virtual ~FinishedRoomMilestoneSink() = default;
    virtual void TrackRepairAllFurnitureInRoom() = 0;
};
