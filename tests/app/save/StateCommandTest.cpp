#include "app/assembly/HeadlessGame.h"

#include "app/save/DataManager.h"
#include "app/save/SaveDataJson.h"

namespace {

using StateCommandTest = HeadlessGame;

// The driver's answers are read without their key order, so the file is too.
nlohmann::json WithoutSaveTime(const std::string& save)
{
    nlohmann::json json = nlohmann::json::parse(save);
    json["adInfo"].erase("lastLoginTime");
    return json;
}

// The driver's state answer is the record a save would write, gathered
// without touching the save cycle's own record, so asking twice, or asking and
// then saving, sees and writes the same game.
TEST_F(StateCommandTest, AskingForTheStateLeavesTheGameAsItWas)
{
    Launch();
    Ok(R"({"cmd":"step","seconds":1})");
    ASSERT_NE(DataManager::instance, nullptr);
    const std::string recordBefore = SerializeSaveData(DataManager::instance->saveData);
    const nlohmann::json uiBefore = Ok(R"({"cmd":"ui"})");

    const nlohmann::json first = Ok(R"({"cmd":"state"})")["save"];
    const nlohmann::json second = Ok(R"({"cmd":"state"})")["save"];

    EXPECT_EQ(SerializeSaveData(DataManager::instance->saveData), recordBefore);
    EXPECT_EQ(Ok(R"({"cmd":"ui"})"), uiBefore);
    EXPECT_EQ(WithoutSaveTime(second.dump()), WithoutSaveTime(first.dump()));
    EXPECT_EQ(first["playerDecos"].size(), 2u) << "the answer is the gathered game, not the empty record";

    Ok(R"({"cmd":"pause"})");
    EXPECT_EQ(WithoutSaveTime(Saved().dump()), WithoutSaveTime(first.dump()));
}

} // namespace
