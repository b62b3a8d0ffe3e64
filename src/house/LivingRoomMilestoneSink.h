#pragma once

// The analytics milestone of opening a room from the unlock popup. The
// analytics sender stands above the house and implements this; until it is
// connected the popup sends nothing.
class LivingRoomMilestoneSink {
public:
    virtual ~LivingRoomMilestoneSink() = default;
    virtual void TrackOpenLivingRoom() = 0;
};
