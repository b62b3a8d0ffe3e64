/*
 * Checks the text form of a SaveData record in both directions: what SerializeSaveData writes and
 * what ParseSaveData makes of complete, partial, out-of-range and malformed text. FullRecord
 * supplies the populated record for the writing and round-trip tests, and the written text is
 * parsed again as SaveJson so that keys and values are checked as they stand in the output.
 * Reading is tolerant of missing and unknown keys and adjusts numbers that do not fit, but throws
 * when a value is of the wrong kind. The last test covers NestsDeeperThan, which works on raw text
 * without parsing it. The tests share no state, so their order does not matter.
 */
#include "app/save/SaveDataJson.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

// Returns the keys in iteration order, so the comparisons need a SaveJson that keeps the order of
// the text; a sorting object would put "activated" before "craftType". For an array, items()
// yields the indexes as keys.
std::vector<std::string> KeysOf(const SaveJson& object)
{
    std::vector<std::string> keys;
    for (const auto& item : object.items())
        keys.push_back(item.key());
    return keys;
}

// A record with one entry in every list, so that every nested record is written.
SaveData FullRecord(const Quest* quest)
{
    // The quest is handed on as a raw pointer, so callers keep it alive until the record has been
    // serialized. Null gives quests without a definition.
    SaveData record;
    CraftTableState bench;
    bench.Initialize(CraftTableType::Soil_WorkBench, true);
    bench.recipeContainer = { ItemType::Board, ItemType::Brick };
    record.wokrBenchStates = { bench };
    record.houseWallAndFloorStates = { { RoomType::LivingRoom, FloorType::Basic_LivingRoomFloor,
        WallType::Basic_Room_Wall_Corrider } };
    // One room holds one set, which holds one furniture slot, so a path through index 0 reaches
    // the deepest record.
    record.roomStates = { { RoomType::Room, { { 3, { { 2, FurnitureState::Broken, 4 } } } }, true } };
    record.inventoryItems = { InventoryItem(ItemType::Wood, InventoryCategory::Ingredient, 7, false) };
    record.questSetState = std::make_shared<QuestSetState>(QuestSetType::Quest_Room_2, "두 번째 방");
    auto main = std::make_shared<PlayerQuestState>(1, quest);
    main->currentAmount = 2;
    record.questSetState->mainQuests.push_back(main);
    record.questSetState->subQuests.push_back(std::make_shared<PlayerQuestState>(2, quest));
    record.playerDecos = { { -1, { 5, 0, 0 }, ItemType::Cat }, { 4, { 1.25f, 2.5f, 0 }, ItemType::Room_Chair } };
    // Two occupied cells, because the key-order test also looks at index 1.
    record.placementTable = { PlacementData({ { 4, 3, 0 }, { 4, 4, 0 } }, { 4, 3, 0 }) };
    record.carpetPlacementTable = { PlacementData({ { -1, 2, 0 } }, { -1, 2, 0 }) };
    // 3.3 and -0.7 have no exact binary form, so they come back unchanged only if floats are
    // written with enough digits.
    record.droppedItems = { { ItemType::Coin, 1, { 3.3f, -0.7f, -0.5f } } };
    record.playerInfo = { 120, 3, 4, 15, true, true, false, ItemPoolStage::Soil };
    record.itemStates = { { ItemType::Soil, true, false } };
    record.OnBoardingStates = { { OnBoardType::STORE, true } };
    record.adInfo = { 12.5f, true, 2, "2026-12-23 오후 3:04:05" };
    record.stageInfo = { RoomType::LivingRoom, 2 };
    return record;
}

// The key order of every record, as the file documents it.
TEST(SaveDataJsonTest, EveryRecordWritesItsKeysInTheDocumentedOrder)
{
    ItemSO wood;
    wood.itemType = ItemType::Wood;
    // The quest refers to the item by address, as target and as reward, so the item is declared
    // first and outlives it.
    Quest quest { 1, QuestType::Sub, QuestBehavior::Deliver, &wood, CraftTableType::Wool_WorkBench,
        RoomType::LivingRoom, 3, 10, { { &wood, 2 } } };
    const SaveJson json = SaveJson::parse(SerializeSaveData(FullRecord(&quest)));
    const std::vector<std::string> cell { "x", "y", "z" };
    struct Case {
        std::string pointer;
        std::vector<std::string> keys;
    };
    // The spellings are part of the save format. A key renamed on the reading side alone would
    // count as missing and quietly leave its field at the default.
    const std::vector<Case> cases {
        { "",
            { "wokrBenchStates", "houseWallAndFloorStates", "roomStates", "inventoryItems", "questSetState",
                "playerDecos", "placementTable", "carpetPlacementTable", "droppedItems", "playerInfo", "timeString",
                "itemStates", "OnBoardingStates", "endingOn", "adInfo", "stageInfo" } },
        { "/wokrBenchStates/0", { "craftType", "activated", "recipeContainer" } },
        { "/houseWallAndFloorStates/0", { "roomType", "floor", "wall" } },
        { "/roomStates/0", { "roomType", "setStates", "isActivated" } },
        { "/roomStates/0/setStates/0", { "setNumber", "challengeFurnitureStates" } },
        { "/roomStates/0/setStates/0/challengeFurnitureStates/0", { "id", "state", "lastTrahsIndex" } },
        { "/inventoryItems/0", { "placeable", "itemType", "inventoryCategory", "amount" } },
        { "/questSetState", { "questSetType", "name", "cleared", "mainQuests", "subQuests" } },
        { "/questSetState/mainQuests/0", { "idInSet", "currentAmount", "IsCompleted", "questSO", "newQuest" } },
        { "/questSetState/subQuests/0", { "idInSet", "currentAmount", "IsCompleted", "questSO", "newQuest" } },
        { "/questSetState/mainQuests/0/questSO",
            { "id", "type", "behavior", "targetSO", "workBenchType", "roomType", "required", "exp",
                "questReward_Items" } },
        { "/questSetState/mainQuests/0/questSO/questReward_Items/0", { "itemSO", "amount" } },
        { "/playerDecos/0", { "id", "position", "itemType" } },
        { "/playerDecos/0/position", cell },
        { "/placementTable/0", { "Key", "occupiedPositions" } },
        { "/placementTable/0/Key", cell },
        { "/placementTable/0/occupiedPositions/1", cell },
        { "/carpetPlacementTable/0", { "Key", "occupiedPositions" } },
        { "/droppedItems/0", { "itemType", "index", "position" } },
        { "/droppedItems/0/position", cell },
        { "/playerInfo", { "money", "gem", "level", "exp", "OnBoard1", "OnBoard2", "OnBoard3", "itemPoolStage" } },
        { "/itemStates/0", { "itemType", "isNew", "Opend" } },
        { "/OnBoardingStates/0", { "type", "cleared" } },
        { "/adInfo", { "duration", "isAdBuffOn", "adCount", "lastLoginTime" } },
        { "/stageInfo", { "currentRoomType", "setIndex" } },
    };
    // at() throws when a path does not exist, so an absent record fails the test. Comparing whole
    // lists catches a missing, an extra and a swapped key alike.
    for (const Case& entry : cases)
        EXPECT_EQ(KeysOf(json.at(SaveJson::json_pointer(entry.pointer))), entry.keys)
            << "record at '" << entry.pointer << "'";
}

TEST(SaveDataJsonTest, ValuesAreWrittenAsNumbersBoolsAndTextsOnOneLine)
{
    ItemSO wood;
    wood.itemType = ItemType::Wood;
    Quest quest { 1, QuestType::Sub, QuestBehavior::Deliver, &wood, CraftTableType::Wool_WorkBench,
        RoomType::LivingRoom, 3, 10, { { &wood, 2 } } };
    const std::string text = SerializeSaveData(FullRecord(&quest));
    // Neither check can be upset by the contents: JSON escapes a line break inside a text, and no
    // text in FullRecord has two spaces in a row.
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_EQ(text.find("  "), std::string::npos);
    const SaveJson json = SaveJson::parse(text);
    // Enums are written as their numbers, which these literals pin down. Renumbering an enum would
    // change the meaning of saves already written.
    EXPECT_EQ(json["wokrBenchStates"][0]["craftType"], 1);
    EXPECT_EQ(json["wokrBenchStates"][0]["recipeContainer"], SaveJson({ 3000, 3003 }));
    EXPECT_EQ(json["houseWallAndFloorStates"][0]["wall"], 1000);
    EXPECT_EQ(json["roomStates"][0]["setStates"][0]["challengeFurnitureStates"][0]["state"], 3);
    EXPECT_EQ(json["questSetState"]["name"], "두 번째 방");
    // The quest definition is written in place, but the items inside it shrink to their type
    // number: wood is 2000 both as target and as reward.
    const SaveJson& saved = json["questSetState"]["mainQuests"][0]["questSO"];
    EXPECT_EQ(saved["behavior"], 2);
    EXPECT_EQ(saved["targetSO"], 2000);
    EXPECT_EQ(saved["questReward_Items"][0]["itemSO"], 2000);
    // FullRecord does not set this flag; true is what a newly built quest state carries.
    EXPECT_EQ(json["questSetState"]["mainQuests"][0]["newQuest"], true);
    // A braced list of pairs that each start with a text becomes a JSON object, while the plain
    // number list above becomes an array.
    EXPECT_EQ(json["placementTable"][0]["Key"], SaveJson({ { "x", 4 }, { "y", 3 }, { "z", 0 } }));
    EXPECT_EQ(json["playerInfo"]["itemPoolStage"], 1);
    EXPECT_EQ(json["timeString"], "");
    EXPECT_EQ(json["endingOn"], true);
    EXPECT_EQ(json["adInfo"]["lastLoginTime"], "2026-12-23 오후 3:04:05");
    // The number is narrowed to float before comparing. A parsed double -0.7 is not equal to -0.7f
    // widened to double, though both give the same float.
    EXPECT_EQ(json["droppedItems"][0]["position"]["y"].get<float>(), -0.7f);
}

// Saved quests are not read back (the tracker rebinds them), so the round
// trip is exact for a record whose quests carry no definition.
TEST(SaveDataJsonTest, ReadingWhatWasWrittenGivesTheSameText)
{
    const std::string text = SerializeSaveData(FullRecord(nullptr));
    const SaveData read = ParseSaveData(text);
    // Comparing the two texts covers each written field at once, but would not notice a field that
    // is never written.
    EXPECT_EQ(SerializeSaveData(read), text);
    EXPECT_EQ(read.questSetState->mainQuests[0]->questSO, nullptr);
    EXPECT_EQ(read.adInfo.duration, 12.5f);
    EXPECT_EQ(read.droppedItems[0].position.x, 3.3f);
}

TEST(SaveDataJsonTest, MissingKeysKeepDefaultsUnknownKeysAreIgnoredAndUnknownNumbersKept)
{
    const SaveData read = ParseSaveData(
        R"({"future":{"a":1},"playerInfo":{"money":5,"bonus":3,"itemPoolStage":9},)"
        R"("roomStates":[{"roomType":1,"setStates":[{"challengeFurnitureStates":[{"state":42}]}]}],)"
        R"("wokrBenchStates":[{"craftType":7,"recipeContainer":[9999]}],"stageInfo":{}})");
    EXPECT_EQ(read.playerInfo.money, 5);
    EXPECT_EQ(read.playerInfo.level, 1);
    EXPECT_EQ(read.playerInfo.gem, 0);
    EXPECT_FALSE(read.playerInfo.OnBoard1);
    // A number is kept even if the enum has no name for it, so code that switches on a loaded enum
    // has to expect such values.
    EXPECT_EQ(static_cast<int>(read.playerInfo.itemPoolStage), 9);
    ASSERT_EQ(read.roomStates.size(), 1u);
    EXPECT_FALSE(read.roomStates[0].isActivated);
    const ChallengeFurnitureState& slot = read.roomStates[0].setStates.at(0).challengeFurnitureStates.at(0);
    EXPECT_EQ(static_cast<int>(slot.state), 42);
    EXPECT_EQ(slot.id, 0);
    EXPECT_EQ(static_cast<int>(read.wokrBenchStates[0].craftType), 7);
    EXPECT_FALSE(read.wokrBenchStates[0].activated);
    EXPECT_EQ(static_cast<int>(read.wokrBenchStates[0].recipeContainer.at(0)), 9999);
    // An absent key does not mean false: this flag defaults to true, unlike the OnBoard flags.
    EXPECT_TRUE(read.endingOn);
    // Without its key the quest set stays a null pointer, and serializing this same record below
    // needs the writer to accept that.
    EXPECT_EQ(read.questSetState, nullptr);
    EXPECT_TRUE(read.droppedItems.empty());
    EXPECT_EQ(read.stageInfo.setIndex, 0);
    const SaveJson rewritten = SaveJson::parse(SerializeSaveData(read));
    EXPECT_EQ(rewritten["playerInfo"]["itemPoolStage"], 9);
    // Unknown keys are not carried along, so loading and saving again drops them from the text.
    EXPECT_FALSE(rewritten["playerInfo"].contains("bonus"));
    EXPECT_FALSE(rewritten.contains("future"));
}

// Numbers the game cannot have written are brought to the nearest value that
// fits, each with a note naming where it was; numbers that fit pass silently.
TEST(SaveDataJsonTest, NumbersThatDoNotFitTheirFieldAreBroughtIntoItAndNamed)
{
    // The field under test is read as a double, which holds any int32 or float exactly, so one
    // type serves all cases.
    struct Case {
        std::string text;
        std::string note;
        std::function<double(const SaveData&)> read;
        double expected;
    };
    const auto money = [](const SaveData& record) { return record.playerInfo.money; };
    const std::vector<Case> cases {
        { R"({"playerInfo":{"money":2147483648}})", "playerInfo.money was 2147483648, read as 2147483647", money,
            2147483647 },
        { R"({"playerInfo":{"money":1e20}})", "playerInfo.money was 1e+20, read as 2147483647", money, 2147483647 },
        { R"({"playerInfo":{"money":-9999999999}})", "playerInfo.money was -9999999999, read as -2147483648", money,
            -2147483648.0 },
        { R"({"playerInfo":{"money":150.99}})", "playerInfo.money was 150.99, read as 150", money, 150 },
        { R"({"roomStates":[{},{"setStates":[{"challengeFurnitureStates":[{},{"state":4294967300}]}]}]})",
            "roomStates[1].setStates[0].challengeFurnitureStates[1].state was 4294967300, read as 2147483647",
            [](const SaveData& record) {
                // 4294967300 is 2^32 + 4. Cut down to 32 bits it would become 4 and pass for an
                // ordinary state, so the case demands the upper limit instead.
                return static_cast<int32_t>(record.roomStates[1].setStates[0].challengeFurnitureStates[1].state);
            },
            2147483647 },
        { R"({"droppedItems":[{"position":{"x":1e39}}]})", "droppedItems[0].position.x was 1e+39, read as 3.4028234",
            [](const SaveData& record) { return record.droppedItems[0].position.x; },
            std::numeric_limits<float>::max() },
        { R"({"playerInfo":{"money":-2147483648,"exp":2147483647},"adInfo":{"duration":3.0e38}})", "", money,
            -2147483648.0 },
    };
    for (const Case& entry : cases) {
        std::vector<std::string> notes;
        const SaveData read = ParseSaveData(entry.text, &notes);
        EXPECT_EQ(entry.read(read), entry.expected) << entry.text;
        if (entry.note.empty()) {
            // The message is only built when the check fails, so front() is not called on an empty
            // list.
            EXPECT_TRUE(notes.empty()) << entry.text << " -> " << notes.front();
            continue;
        }
        // Stops the whole test unless there is exactly one note, which also guards the index
        // below.
        ASSERT_EQ(notes.size(), 1u) << entry.text;
        // Only the start is compared, so the case for the largest float can leave out its
        // remaining digits and exponent.
        EXPECT_TRUE(notes[0].starts_with(entry.note)) << notes[0];
    }
}

TEST(SaveDataJsonTest, TextThatIsNotASaveRecordIsRejected)
{
    // The cut-off text fails in the parser. Others are well-formed JSON of the wrong kind, such as
    // a text for a number or an object for a list. Both sorts share one exception base, so a
    // single catch is enough for a caller.
    for (const char* text : { "", "{\"playerInfo\":", "[1,2]", "{\"playerInfo\":{\"level\":\"three\"}}",
             "{\"roomStates\":{}}", "{\"playerDecos\":[3]}" })
        EXPECT_THROW(ParseSaveData(text), nlohmann::json::exception) << text;
}

// Brackets count only outside strings, and an escaped quote does not end one.
TEST(SaveDataJsonTest, NestingIsCountedOutsideStrings)
{
    struct Case {
        const char* text;
        int levels;
        bool deeper;
    };
    // The limit is inclusive: "[[]]" has two levels and fits within 2 but not 1, and siblings do
    // not add up. In the case with two backslashes the first escapes the second, so the quote does
    // close the string and the brackets after it reach level 3. In the last case closers without
    // an opener must not push the count below zero: four of them followed by two openers still
    // make 2, which exceeds 1.
    const std::vector<Case> cases { { "[[]]", 2, false }, { "[[]]", 1, true }, { "[[],[],{}]", 2, false },
        { R"({"a":"[[[[\"[[[{{"})", 1, false }, { R"(["\\",[[]]])", 2, true }, { "]]]][[", 1, true } };
    for (const Case& c : cases)
        EXPECT_EQ(NestsDeeperThan(c.text, c.levels), c.deeper) << c.text << " within " << c.levels;
}

} // namespace
