#pragma once

#include <string>
#include <vector>

#include "content/ContentEnums.h"

// One button a tutorial step points at. The key is the name of a UI object
// key; the tutorial's builder resolves it, since the keys belong to the UI.
struct OnBoardTargetRow {
    std::string key;
    OnBoardLocation onBoardLocation = OnBoardLocation::UI;
    bool circle = false;
    // Margin added to the target's width and height (UI units).
    float offset = 0;
};

// A tutorial step's objects: the tap exercise, or buttons pressed in order.
struct OnBoardStepRow {
    OnBoardType type = OnBoardType::CLICK;
    bool tapExercise = false;
    std::vector<OnBoardTargetRow> objects;
};

// The tutorial as laid out by the designers (onboarding.json).
struct OnBoardingSteps {
    // The designers' switch that skips the whole tutorial.
    bool DebugOnBoardPass = false;
    std::vector<OnBoardType> onboardOrder;
    // One row per step type, in the order the save file lists them.
    std::vector<OnBoardStepRow> steps;
};
