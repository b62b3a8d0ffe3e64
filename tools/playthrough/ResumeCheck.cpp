#include "ResumeCheck.h"

namespace {

const char* const ProgressParts[] = { "playerInfo", "inventoryItems", "stageInfo", "roomStates", "questSetState",
    "wokrBenchStates", "playerDecos", "houseWallAndFloorStates", "itemStates" };

std::string Shortened(const nlohmann::json& value)
{
    std::string text = value.dump();
    return text.size() > 300 ? text.substr(0, 300) + "..." : text;
}

// The first place where the two differ, as a JSON pointer.
std::string FirstDifference(const nlohmann::json& before, const nlohmann::json& after)
{
    nlohmann::json patch = nlohmann::json::diff(before, after);
    if (patch.empty())
        return "";
    const nlohmann::json& change = patch[0];
    std::string where = change.value("path", "");
    std::string was = "(absent)";
    nlohmann::json::json_pointer pointer(where);
    if (before.contains(pointer))
        was = Shortened(before[pointer]);
    std::string now = after.contains(pointer) ? Shortened(after[pointer]) : "(absent)";
    return where + " was " + was + ", is " + now;
}

// A store row that is not open yet shows no mark, and opening it marks it new
// whatever was saved, so its saved mark is no progress of the player's.
nlohmann::json WithoutMarksOfClosedRows(nlohmann::json part)
{
    if (!part.is_array())
        return part;
    for (auto& row : part) {
        if (row.is_object() && row.contains("Opend") && row["Opend"] == false)
            row.erase("isNew");
    }
    return part;
}

}

std::string CompareProgress(const nlohmann::json& before, const nlohmann::json& after)
{
    for (const char* part : ProgressParts) {
        nlohmann::json was = before.value(part, nlohmann::json());
        nlohmann::json now = after.value(part, nlohmann::json());
        if (std::string(part) == "itemStates") {
            was = WithoutMarksOfClosedRows(was);
            now = WithoutMarksOfClosedRows(now);
        }
        std::string difference = FirstDifference(was, now);
        if (!difference.empty())
            return std::string(part) + difference;
    }
    return "";
}
