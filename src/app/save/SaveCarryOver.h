#pragma once

#include <functional>

#include "content/records/SaveData.h"

// Saved progress that the current content cannot place (a room, set or slot
// the house no longer has, a store row, tutorial stage or wall style of a
// kind it lacks, an item on the floor of a type it does not know) finds
// nothing at load and would be missing from what the components give back.
// It is carried from the previous record into the gathered one unchanged,
// so that content put right later finds it again.
void CarryOverUnplaced(const SaveData& previous, SaveData& gathered, const std::function<bool(ItemType)>& knownItem);
