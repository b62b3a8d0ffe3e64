#pragma once

#include <string>
#include <vector>

#include "content/ContentEnums.h"

struct WorkBenchName {
    CraftTableType type = CraftTableType::Wood_WorkBench;
    std::string name;
};

struct CraftTableTextTable {
    std::vector<WorkBenchName> table;

    // The name of the first entry of that type; an empty text when the table lacks the type.
    std::string GetString(CraftTableType type) const;
};
