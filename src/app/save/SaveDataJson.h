#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/records/SaveData.h"

// The save file is one JSON object; ordered_json keeps each record's keys in
// the order they are written.
using SaveJson = nlohmann::ordered_json;

// The whole file: one compact UTF-8 line, each record's keys in field order.
// Enumerations become their numbers; an item reference inside a saved quest
// becomes its item type number.
std::string SerializeSaveData(const SaveData& record);

// A missing key leaves the field at its construction default, a key the
// record lacks is ignored, an enumeration number that no member has is kept as
// that number. A number that does not fit its field (beyond 32 bits, a
// fraction in an integer) is brought to the nearest value that does, with
// one line in notes naming the field. Throws nlohmann::json::exception when
// the text is not JSON, a record is not an object, or a value has the wrong
// JSON type.
SaveData ParseSaveData(std::string_view text, std::vector<std::string>* notes = nullptr);

// The deepest real save is seven levels (the root, roomStates, a room, its
// setStates, a set, its challengeFurnitureStates, a slot); 64 leaves room for
// the records to grow, while a damaged or hostile file nested far deeper is
// refused before parsing instead of being built into a tree of that depth.
constexpr int MaxSaveNesting = 64;

// True when objects and arrays, counted outside strings, open more than
// levels deep. Cheap enough to run over the whole file before parsing.
bool NestsDeeperThan(std::string_view text, int levels);
