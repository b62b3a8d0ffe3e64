#pragma once

#include <string>
#include <string_view>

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
// that number. Throws nlohmann::json::exception when the text is not JSON, a
// record is not an object, or a value has the wrong JSON type.
SaveData ParseSaveData(std::string_view text);
