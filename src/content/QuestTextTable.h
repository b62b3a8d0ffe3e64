#pragma once

#include <string>
#include <vector>

#include "content/ContentEnums.h"

// The verb phrase shown for quests of one behaviour.
struct QuestText {
    QuestBehavior questBehavior = QuestBehavior::Craft;
    std::string questText;
};

struct QuestTextTable {
    std::vector<QuestText> table;

    // The text of the first row of that behaviour; an empty text when the table lacks it.
    std::string GetString(QuestBehavior behavior) const;
};
