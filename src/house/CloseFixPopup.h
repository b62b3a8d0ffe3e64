#pragma once

#include "ui/popup/ClosePopUp.h"

class OnboardSteps;

// The repair dialogue's close button. During the tutorial, closing it while
// the store step is due hands over the coins for the first purchase.
class CloseFixPopup : public ClosePopUp {
public:
    OnboardSteps* onBoardManager = nullptr;

    void Close() override;
};
