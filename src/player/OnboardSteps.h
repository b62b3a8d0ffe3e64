#pragma once

#include "content/ContentEnums.h"

// The tutorial steps as the coin counter begins one. The tutorial sequencer
// stands above the player and implements this; the counter's builder is given it.
class OnboardSteps {
public:
    virtual ~OnboardSteps() = default;
    virtual bool IsOnboardShouldActivate(OnBoardType type) const = 0;
    virtual bool IsCurrentOnBoarding(OnBoardType type) const = 0;
    virtual void StartOnBoardButton(OnBoardType type) = 0;
};
