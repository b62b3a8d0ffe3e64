#pragma once

#include "content/ContentEnums.h"

// The tutorial steps as gameplay begins them (the coin counter, cleaning,
// repair, the quest board). The tutorial sequencer
// stands above the player and implements this; the counter's builder is given it.
class OnboardSteps {
public:
    virtual ~OnboardSteps() = default;
    virtual bool IsOnboardShouldActivate(OnBoardType type) const = 0;
    virtual bool IsCurrentOnBoarding(OnBoardType type) const = 0;
    virtual void StartOnBoardButton(OnBoardType type) = 0;
    virtual void StartOnBoardClick(OnBoardType type) = 0;
};
