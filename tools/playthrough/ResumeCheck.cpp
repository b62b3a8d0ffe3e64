#include "ResumeCheck.h"

#include <algorithm>

namespace {

const char* const ProgressParts[] = { "playerInfo", "inventoryItems", "stageInfo", "roomStates", "questSetState",
    "wokrBenchStates", "playerDecos", "placementTable", "carpetPlacementTable", "houseWallAndFloorStates", "itemStates",
    "droppedItems", "adInfo" };

std::string ShortenedJson(const nlohmann::json& value)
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
        was = ShortenedJson(before[pointer]);
    std::string now = after.contains(pointer) ? ShortenedJson(after[pointer]) : "(absent)";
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

// The grid tables hold which cells are taken; the order their entries were
// added in (a piece put back goes last) is no progress of the player's.
nlohmann::json InCellOrder(nlohmann::json part)
{
    if (part.is_array())
        std::sort(part.begin(), part.end(),
            [](const nlohmann::json& a, const nlohmann::json& b) { return a.dump() < b.dump(); });
    return part;
}

// Not the clock of the last login; the buff's seconds left are compared apart.
nlohmann::json WithoutTheLoginClock(nlohmann::json part)
{
    if (!part.is_object())
        return part;
    part.erase("lastLoginTime");
    part.erase("duration");
    return part;
}

// The relaunch runs the title and a moment of the house before the figures are
// read, and a running buff counts those seconds down; anything else is a fault.
constexpr double RelaunchSeconds = 3;

std::string CompareBuffSeconds(const nlohmann::json& before, const nlohmann::json& after)
{
    const double was = before.value("/adInfo/duration"_json_pointer, 0.0);
    const double now = after.value("/adInfo/duration"_json_pointer, 0.0);
    // A buff that has run out keeps whatever it last counted.
    if (!before.value("/adInfo/isAdBuffOn"_json_pointer, false) || (was <= 0 && now <= 0))
        return "";
    if (now <= was && now >= was - RelaunchSeconds)
        return "";
    return "adInfo/duration was " + std::to_string(was) + ", is " + std::to_string(now);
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
        // A running buff taps on through the relaunch's seconds, and the cat drops
        // what those taps earn: the drops left before must all still be there, first.
        const bool buffOn = before.value("/adInfo/isAdBuffOn"_json_pointer, false);
        if (std::string(part) == "droppedItems" && buffOn && was.is_array() && now.is_array()
            && now.size() > was.size())
            now.erase(now.begin() + static_cast<std::ptrdiff_t>(was.size()), now.end());
        if (std::string(part) == "placementTable" || std::string(part) == "carpetPlacementTable") {
            was = InCellOrder(was);
            now = InCellOrder(now);
        }
        if (std::string(part) == "adInfo") {
            was = WithoutTheLoginClock(was);
            now = WithoutTheLoginClock(now);
        }
        std::string difference = FirstDifference(was, now);
        if (!difference.empty())
            return std::string(part) + difference;
    }
    return CompareBuffSeconds(before, after);
}
