#pragma once

// Who a press on open room area is handed to. The cat stands above the
// camera and implements this, counting the press as a tap on itself.
class ScreenClickReceiver {
public:
    virtual ~ScreenClickReceiver() = default;
    virtual void ScreenClickEvent() = 0;
};
