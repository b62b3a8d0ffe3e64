#pragma once

#include <string>
#include <vector>

#include "content/ContentEnums.h"

struct OnBoardingTextRow {
    OnBoardType Key = OnBoardType::CLICK;
    std::string OnBoardText;
};

// The cat's tutorial line for each step.
struct OnBoardingGuideTable {
    std::vector<OnBoardingTextRow> Table;

    // The first row with that key, or nullptr.
    const OnBoardingTextRow* Get(OnBoardType key) const;
};
