#pragma once

#include <nlohmann/json.hpp>

#include <string>

// The progress a save holds, compared before a quit and after the relaunch:
// the parts a player would miss if they were lost or find twice if they were
// counted twice. Empty when nothing differs, else the first difference.
std::string CompareProgress(const nlohmann::json& before, const nlohmann::json& after);
