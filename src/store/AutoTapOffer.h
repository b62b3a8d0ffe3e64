#pragma once

// What the store's auto section needs of the auto-tap buff. The buff comes
// after the store, so it implements this and the assembly hands it over.
class AutoTapOffer {
public:
    virtual ~AutoTapOffer() = default;
    // Puts the buff's offer in front of the player.
    virtual void OpenOffer() = 0;
    virtual bool IsRunning() const = 0;
    // Seconds left of the running buff.
    virtual float SecondsLeft() const = 0;
};
