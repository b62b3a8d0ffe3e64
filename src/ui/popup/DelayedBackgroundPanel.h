#pragma once

#include "ui/popup/BackgroundPanel.h"

// A background panel that ignores taps for the first second after its popup
// opens, so that the tap which opened the popup cannot close it again.
class DelayedBackgroundPanel : public BackgroundPanel {
public:
    // A delay is running; taps are ignored meanwhile.
    bool show = false;

    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnTap() override;

private:
    Sequence EndDelay();
};
