/*
 * Plays the first steps of the game in the full game scene, sending JSON commands to the driver
 * and checking the result in the game's own objects. SetUp opens a host without a window and loads
 * the scene; the one test then cleans and repairs a chair, repairs a floor, reads a lock notice
 * and picks the chair up. The parts run in sequence on one scene, so each depends on what the
 * earlier ones left. Time passes only through the step command.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "TempFolder.h"
#include "app/Driver.h"
#include "app/GameHost.h"
#include "app/assembly/GameSceneAssembly.h"
#include "content/ItemTableSO.h"
#include "house/BrokenFurniture.h"
#include "house/ChallengeFurniture.h"
#include "house/Furniture.h"
#include "house/House.h"
#include "house/Room.h"
#include "house/StageManager.h"
#include "house/TrashManager.h"
#include "house/WallAndFloor.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/render/Camera.h"
#include "player/Inventory.h"
#include "player/ItemLibrary.h"
#include "player/Player.h"
#include "player/PlayerResource.h"

namespace {

namespace fs = std::filesystem;

// The game scene, run headless through the driver
// as a player would: tap the clean button, pay, repair, tap a lock. When
// NYANGJIP_HOUSE_SHOTS names a folder, each step leaves a picture there.
class HouseSceneTest : public testing::Test {
protected:
    void SetUp() override
    {
        Log::SetEcho(false);
        AppOptions options;
        options.drive = true;
        options.headless = true;
        options.width = 1169;
        options.height = 540;
        // The run keeps its data in a temporary folder of its own.
        options.dataDir = data.Path().string();
        host = std::make_unique<GameHost>(options);
        std::string error;
        ASSERT_TRUE(host->Open(error)) << error;
        // The scene must be registered under its name before LoadScene can ask for it by that
        // name.
        host->RegisterScene(GameSceneAssembly::Name, GameSceneAssembly::BuildPassingTutorial);
        ASSERT_TRUE(host->LoadScene(GameSceneAssembly::Name));
        driver = std::make_unique<Driver>(*host);
        if (const char* folder = std::getenv("NYANGJIP_HOUSE_SHOTS"))
            shots = folder;
    }

    void TearDown() override
    {
        // The driver works on the host it was given by reference, so it has to go first.
        driver.reset();
        host.reset();
    }

    nlohmann::json Ok(const std::string& line)
    {
        nlohmann::json answer = nlohmann::json::parse(driver->Answer(line));
        // An EXPECT, since a method that returns a value cannot use ASSERT. A refused command is
        // reported with its answer and the test goes on; an answer without "ok" counts as refused.
        EXPECT_TRUE(answer.value("ok", false)) << line << " -> " << answer.dump();
        return answer;
    }

    void Step(float seconds) { Ok(R"({"cmd":"step","seconds":)" + std::to_string(seconds) + "}"); }

    void Shot(const std::string& name)
    {
        // Without the folder no screenshot command is sent, so the test must not depend on a
        // picture being taken.
        if (shots.empty())
            return;
        Ok(R"({"cmd":"screenshot","path":")" + (fs::path(shots) / (name + ".png")).string() + "\"}");
    }

    // The visible texts of the screen, as the driver lists them.
    std::string VisibleText()
    {
        std::string all;
        const nlohmann::json answer = Ok(R"({"cmd":"ui"})");
        for (const auto& object : answer["objects"])
            all += object.value("text", "") + "|";
        // The bar keeps neighbouring texts apart, so a search cannot match across two of them.
        // Objects without a text add just the bar.
        return all;
    }

    static Room& FirstRoom() { return *StageManager::Instance->rooms.front(); }

    TempFolder data { "house" };
    std::string shots;
    std::unique_ptr<GameHost> host;
    std::unique_ptr<Driver> driver;
};

TEST_F(HouseSceneTest, APlayerCleansTheChairsTrashRepairsItAndReadsALock)
{
    Step(1);
    Shot("01_room");
    ChallengeFurniture* chair = FirstRoom().setContainer[0].furnitures[0].challengeFurniture;
    ASSERT_EQ(chair->currentState, FurnitureState::Trash);
    Player::Instance->playerResource->money = 200;
    // Longer than the second the button may need to notice the new balance.
    Step(1.1f);

    Ok(R"({"cmd":"tap","key":"CLEAN_TRASH_BUTTON_IN_WORLD"})");
    Step(0.3f);
    Shot("02_clean_popup");
    EXPECT_NE(VisibleText().find("청소하기"), std::string::npos);
    for (int paid = 0; paid < 2; ++paid) {
        // The first round finds the popup already open from the tap above; the second has to open
        // it again.
        if (paid > 0)
            Ok(R"({"cmd":"tap","key":"CLEAN_TRASH_BUTTON_IN_WORLD"})");
        Ok(R"({"cmd":"tap","key":"CLEAN_TRASH_BUTTON_IN_UI"})");
        Step(0.3f);
        Shot("03_fade_" + std::to_string(paid));
        Step(0.75f);
        Shot("04_girl_cleaning_" + std::to_string(paid));
        // With the two shorter steps this makes 3.55 seconds, enough for the effect to end before
        // the next tap.
        Step(2.5f);
    }
    EXPECT_EQ(chair->currentState, FurnitureState::Broken);
    // The price is read from the slot because it comes from the real content; two payments were
    // made.
    EXPECT_EQ(Player::Instance->playerResource->money, 200 - 2 * chair->trashCost);
    Shot("05_broken_chair");

    const ItemSO* wood = ItemLibrary::Instance->itemTable->Get(ItemType::Wood);
    // The dialogue shows this as 3/1, three held for one needed. The repair takes one and leaves
    // 2.
    Player::Instance->inventory->PutItemInInventory(wood, 3);
    Step(1.1f);
    Ok(R"({"cmd":"tap","key":"FIX_FURNITURE_BUTTON_IN_WORLD"})");
    Step(0.4f);
    Shot("06_repair_dialogue");
    const std::string dialogue = VisibleText();
    EXPECT_NE(dialogue.find("가구 수리"), std::string::npos);
    EXPECT_NE(dialogue.find("3/1"), std::string::npos);
    Ok(R"({"cmd":"tap","key":"FIX_FURNITURE_FIX_BUTTON"})");
    Step(0.5f);
    Shot("07_girl_repairing");
    Step(1.8f);
    Shot("08_fixed_furniture");
    Step(3);
    Shot("09_repaired");
    EXPECT_EQ(Player::Instance->inventory->GetNumberOfItem(wood), 2);
    // The states are ordered, and Placed or a later one is accepted here.
    EXPECT_GE(chair->currentState, FurnitureState::Placed);

    // The floor slot, cleaned already, repaired: the shabby boards give way.
    ChallengeFurniture* floor = FirstRoom().setContainer[0].furnitures[2].challengeFurniture;
    // The state and the trash index are set directly to skip the cleaning. ActionForState comes
    // after both, so that the slot shows itself as broken with its trash gone.
    floor->SetState(FurnitureState::Broken);
    floor->SetLastTrasnIndex(3);
    floor->ActionForState();
    const ItemSO* board = ItemLibrary::Instance->itemTable->Get(ItemType::Board);
    Player::Instance->inventory->PutItemInInventory(board, 3);
    // Called directly instead of through the dialogue, yet it still takes its one board: 3 - 1 =
    // 2.
    floor->brokenFurniture->Repair();
    EXPECT_EQ(Player::Instance->inventory->GetNumberOfItem(board), 2);
    Step(0.2f);
    Shot("10_new_floor");
    Step(3);
    const WallAndFloor* styles = FirstRoom().gameObject->GetComponentInChildren<WallAndFloor>();
    ASSERT_NE(styles, nullptr);
    EXPECT_EQ(styles->floorType, FloorType::Basic_RoomFloor);

    FirstRoom().setContainer[1].MakeLockStateFurnitureInThisSet();
    Step(0.1f);
    Shot("11_locks");
    ChallengeFurniture* wall = FirstRoom().setContainer[1].furnitures[1].challengeFurniture;
    wall->ShowLockAlarm();
    Step(0.3f);
    Shot("12_lock_notice");
    // The notice carries the level the second set needs, 2, in place of {0}.
    EXPECT_NE(VisibleText().find("레벨 2\n필요"), std::string::npos);

    // Holding the repaired chair picks it up into edit mode.
    Furniture* realChair = nullptr;
    // Searches the whole scene, as the repaired chair is a separate object from its slot.
    // Furniture without an item is passed over before its type is read.
    for (Furniture* furniture : host->CurrentScene()->Root().GetComponentsInChildren<Furniture>())
        if (furniture->itemSO && furniture->itemSO->itemType == ItemType::Room_Chair)
            realChair = furniture;
    ASSERT_NE(realChair, nullptr);
    // The press command takes screen coordinates, so a point 0.3 units above the chair's position
    // is converted through the camera.
    Vector3 screen = Camera::main()->WorldToScreenPoint(realChair->gameObject->Position() + Vector3 { 0, 0.3f, 0 });
    Ok(R"({"cmd":"press","x":)" + std::to_string(screen.x) + R"(,"y":)" + std::to_string(screen.y) + "}");
    // At 0.4 seconds the hold must not have opened edit mode yet. The press lasts 0.9 seconds in
    // all before the release, and by then it must have been long enough.
    Step(0.4f);
    Shot("13_hold_gauge");
    EXPECT_FALSE(Ok(R"({"cmd":"state"})")["editMode"].get<bool>());
    Step(0.5f);
    Ok(R"({"cmd":"release"})");
    Step(0.2f);
    Shot("14_edit_mode");
    EXPECT_TRUE(Ok(R"({"cmd":"state"})")["editMode"].get<bool>());
    EXPECT_FALSE(realChair->gameObject->ActiveSelf()) << "picked up into the preview";
}

} // namespace
