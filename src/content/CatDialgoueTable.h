#pragma once

#include <string>
#include <vector>

#include "content/ContentEnums.h"

// Lines of the cat's speech bubble; a two-character "\n" in a line is a line break.
struct CatDialgoue {
    CatDialogueType type = CatDialogueType::GetCoin;
    std::vector<std::string> texts;
};

struct CatDialgoueTable {
    std::vector<CatDialgoue> dialgoueTable;

    // The lines of the first entry of that type, or nullptr.
    const std::vector<std::string>* Get(CatDialogueType type) const;
};
