/*
 * Checks how CompareProgress judges two save records, one from before a relaunch and one from
 * after, and how on-screen texts are read as numbers. CompareProgress returns an empty text when
 * progress is the same, and otherwise a text naming the part that differs. The tests copy one
 * small record, change a single thing and look at that text. They fix both sides of the rule: real
 * losses and gains are reported, while changes a relaunch may cause are not.
 */
#include "playthrough/ResumeCheck.h"
#include "playthrough/ScreenLook.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// A save record as the driver's `state` gives it, cut to what the check reads.
nlohmann::json ResumeCheckRecord()
{
    // One row is open and one closed, and the buff is running, because the rules for new marks,
    // seconds and drops depend on those states.
    return nlohmann::json::parse(R"({
        "playerInfo": {"money": 140, "level": 2, "exp": 35},
        "inventoryItems": [{"itemType": 2000, "amount": 3}],
        "placementTable": [{"Key": {"x": 5, "y": -4, "z": 0}}],
        "itemStates": [{"itemType": 2000, "isNew": false, "Opend": true},
                       {"itemType": 2001, "isNew": false, "Opend": false}],
        "adInfo": {"duration": 120.4, "isAdBuffOn": true, "adCount": 0, "lastLoginTime": "오후 2:36:16"}
    })");
}

// One change to the record: pointer is the JSON pointer of the field and relaunched the value it
// has afterwards.
struct ResumeCase {
    const char* what;
    const char* pointer;
    nlohmann::json relaunched;
    const char* reportedPart; // empty: the relaunch holds the same progress
};

TEST(ResumeCheck, ReportsLostOrChangedProgressAndNothingThatOnlyTheRelaunchMoves)
{
    // The buff starts at 120.4 seconds. A fall to 118.9, 1.5 seconds less, passes as time spent
    // relaunching; a fall to 60.0 is a loss, and a rise to 175.0 is reported too. A new mark
    // counts only on an open row.
    const ResumeCase cases[] = {
        { "a lost piece of wood", "/inventoryItems/0/amount", 2, "inventoryItems" },
        { "coins counted twice", "/playerInfo/money", 280, "playerInfo" },
        { "a lifted piece's cells", "/placementTable/0/Key/x", 8, "placementTable" },
        { "an open row's new mark", "/itemStates/0/isNew", true, "itemStates" },
        { "a closed row's new mark", "/itemStates/1/isNew", true, "" },
        { "the login clock", "/adInfo/lastLoginTime", "오후 2:40:00", "" },
        { "the buff's seconds run during the relaunch", "/adInfo/duration", 118.9, "" },
        { "the buff's seconds given back", "/adInfo/duration", 175.0, "adInfo" },
        { "the buff's seconds lost", "/adInfo/duration", 60.0, "adInfo" },
        { "the buff switched off", "/adInfo/isAdBuffOn", false, "adInfo" },
    };
    for (const ResumeCase& change : cases) {
        const nlohmann::json before = ResumeCheckRecord();
        nlohmann::json after = before;
        after[nlohmann::json::json_pointer(change.pointer)] = change.relaunched;
        const std::string difference = CompareProgress(before, after);
        if (std::string(change.reportedPart).empty())
            EXPECT_EQ(difference, "") << change.what;
        else
            EXPECT_EQ(difference.rfind(change.reportedPart, 0), 0u) << change.what << ": " << difference;
    }
}

// A piece put back in edit mode goes to the end of the grid table: the same
// cells in another order are the same room, a cell gone is not.
TEST(ResumeCheck, TheGridTablesAreComparedAsSetsOfCells)
{
    nlohmann::json before = ResumeCheckRecord();
    before["placementTable"] = nlohmann::json::parse(
        R"([{"Key": {"x": 5, "y": -4, "z": 0}}, {"Key": {"x": 8, "y": -2, "z": 0}}])");
    nlohmann::json reordered = before;
    std::swap(reordered["placementTable"][0], reordered["placementTable"][1]);
    EXPECT_EQ(CompareProgress(before, reordered), "");
    nlohmann::json lost = before;
    // Removes one of the two cells, so the sets differ in content and not just in order.
    lost["placementTable"].erase(0);
    EXPECT_NE(CompareProgress(before, lost).find("placementTable"), std::string::npos);
}

TEST(ResumeCheck, ARunningBuffMayAddDropsDuringTheRelaunchButNotLoseOne)
{
    nlohmann::json before = ResumeCheckRecord();
    before["droppedItems"] = nlohmann::json::array({ { { "itemType", 1000 } } });
    nlohmann::json after = before;
    after["droppedItems"].push_back({ { "itemType", 1000 } });
    EXPECT_EQ(CompareProgress(before, after), "");
    // From two drops of type 1000, one is erased and the other becomes 2000. The count is again
    // one, as before the relaunch, but the 1000 is gone, so comparing counts alone would miss the
    // loss.
    after["droppedItems"].erase(0);
    after["droppedItems"][0]["itemType"] = 2000;
    EXPECT_EQ(CompareProgress(before, after).rfind("droppedItems", 0), 0u);
    // The same extra drop that passed with the buff on must be reported once it is off.
    before["adInfo"]["isAdBuffOn"] = false;
    after = before;
    after["droppedItems"].push_back({ { "itemType", 1000 } });
    EXPECT_EQ(CompareProgress(before, after).rfind("droppedItems", 0), 0u) << "no buff, no new drops";
}

TEST(ResumeCheck, ABuffThatHasRunOutMayKeepWhatItLastCounted)
{
    nlohmann::json before = ResumeCheckRecord();
    // The time left may end slightly below zero. Going from -0.016 to 0.0 is a rise, yet it is
    // accepted, unlike the rise to 175.0 above.
    before["adInfo"]["duration"] = -0.016;
    nlohmann::json after = before;
    after["adInfo"]["duration"] = 0.0;
    EXPECT_EQ(CompareProgress(before, after), "");
}

TEST(PlaythroughScreen, ReadsTheNumbersAPlayerReads)
{
    // Starting at -1, a value no text here holds, shows that the parser really wrote both numbers.
    int have = -1;
    int need = -1;
    EXPECT_TRUE(ParseFraction("3 / 5 ", have, need));
    EXPECT_EQ(have, 3);
    EXPECT_EQ(need, 5);
    // A comma groups thousands and does not end the number, so 1,500 reads as 1500.
    EXPECT_TRUE(ParseFraction("0/1,500", have, need));
    EXPECT_EQ(need, 1500);
    EXPECT_FALSE(ParseFraction("×2", have, need));
    // The second argument is returned when the text has no digits, as in the last check with 7;
    // otherwise the digits are taken from among the other characters.
    EXPECT_EQ(ParseNumber("동전 1500개를 내고 열어요", 0), 1500);
    EXPECT_EQ(ParseNumber("×2", 1), 2);
    EXPECT_EQ(ParseNumber("만들기", 7), 7);
}

}
