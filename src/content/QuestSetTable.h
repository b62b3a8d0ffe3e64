#pragma once

#include <vector>

#include "content/QuestSet.h"

struct QuestSetTable {
    std::vector<const QuestSet*> Table;

    // The first set of that type, or nullptr.
    const QuestSet* Get(QuestSetType type) const;
};
