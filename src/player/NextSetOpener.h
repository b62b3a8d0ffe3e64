#pragma once

// The house's next furniture set, as the level-up popup opens it: made ready
// when the popup shows and made to appear when the player accepts. The stage
// manager stands above the player and implements this; the popup's builder is given it.
class NextSetOpener {
public:
    virtual ~NextSetOpener() = default;
    virtual void ActivateNextSet() = 0;
    virtual void ActivateNextSetActiopn() = 0;
};
