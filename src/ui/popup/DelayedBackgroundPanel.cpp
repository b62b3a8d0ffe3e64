#include "ui/popup/DelayedBackgroundPanel.h"

// The panel keeps itself enabled and gates taps on show instead of disabling
// itself: a popup closed during the delay stops the delay with its object,
// and a disabled panel would then never be enabled again.
void DelayedBackgroundPanel::OnEnable()
{
    if (show)
        return;
    show = true;
    StartSequence(EndDelay());
}

void DelayedBackgroundPanel::OnDisable()
{
    show = false;
}

void DelayedBackgroundPanel::OnTap()
{
    if (show)
        return;
    BackgroundPanel::OnTap();
}

Sequence DelayedBackgroundPanel::EndDelay()
{
    co_await WaitSeconds(1.0f);
    show = false;
}
