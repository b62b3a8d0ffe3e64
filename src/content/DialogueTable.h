#pragma once

#include <string>
#include <vector>

#include "content/ContentEnums.h"

// One line of a story dialogue: the speaker name shown, the line, whose portrait.
struct ScriptData {
    std::string name;
    std::string talk;
    Character character = Character::NONE;
};

struct DialogueSet {
    DialgoueType type = DialgoueType::Prologue;
    std::vector<ScriptData> scripts;
};

struct DialogueTable {
    std::vector<const DialogueSet*> dialogueSets;

    // The lines of the first set of that type, or nullptr when the table lacks it.
    const std::vector<ScriptData>* Get(DialgoueType type) const;
};
