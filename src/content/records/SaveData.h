#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/ContentEnums.h"
#include "content/QuestSet.h"
#include "content/records/FurnitureState.h"
#include "platform/Math.h"

// The records of the save file. They are also what the save cycle hands to the
// components at load and gathers from them at save, so the field names (typos
// included) and their order are the file's keys and key order.

struct CraftTableState {
    CraftTableType craftType = CraftTableType::Wood_WorkBench;
    bool activated = false;
    // Product item types of the known recipes, in the order learned.
    std::vector<ItemType> recipeContainer;

    void Initialize(CraftTableType type, bool isActivated);
};

struct HouseWallAndFloorState {
    RoomType roomType = RoomType::Room;
    FloorType floor = FloorType::None;
    WallType wall = WallType::None;
};

struct ChallengeFurnitureState {
    int32_t id = 0;
    FurnitureState state = FurnitureState::DeActivated;
    int32_t lastTrahsIndex = 0;
};

struct SetState {
    int32_t setNumber = 0;
    std::vector<ChallengeFurnitureState> challengeFurnitureStates;
};

struct RoomState {
    RoomType roomType = RoomType::Room;
    std::vector<SetState> setStates;
    bool isActivated = false;
};

struct InventoryItem {
    bool placeable = false;
    ItemType itemType = ItemType::None;
    InventoryCategory inventoryCategory = InventoryCategory::None;
    int32_t amount = 0;

    InventoryItem() = default;
    InventoryItem(ItemType type, InventoryCategory category, int32_t count, bool canPlace);
    void UpdateAmount(int32_t change);
};

struct PlayerQuestState {
    int32_t idInSet = 0;
    int32_t currentAmount = 0;
    bool IsCompleted = false;
    // The quest definition. The file holds a copy written field by field, but
    // loading never reads it back: the tracker rebinds it from the quest set
    // table by idInSet, so after a read it is empty until then.
    const Quest* questSO = nullptr;
    bool newQuest = false;

    PlayerQuestState() = default;
    PlayerQuestState(int32_t id, const Quest* quest);
};

struct QuestSetState {
    QuestSetType questSetType = QuestSetType::Quest_Room_1;
    std::string name;
    bool cleared = false;
    // Shared with the quest tracker and the quest board, which hold on to entries.
    std::vector<std::shared_ptr<PlayerQuestState>> mainQuests;
    std::vector<std::shared_ptr<PlayerQuestState>> subQuests;

    QuestSetState() = default;
    QuestSetState(QuestSetType type, std::string setName);
};

struct PlayerDeco {
    int32_t id = 0;
    Vector3 position;
    ItemType itemType = ItemType::None;
};

struct PlacementData {
    Vector3Int Key;
    std::vector<Vector3Int> occupiedPositions;

    PlacementData() = default;
    PlacementData(std::vector<Vector3Int> positions, Vector3Int key);
};

struct DroppedItem {
    ItemType itemType = ItemType::None;
    int32_t index = -1;
    Vector3 position;
};

struct PlayerInfo {
    int32_t money = 0;
    int32_t gem = 0;
    int32_t level = 1;
    int32_t exp = 0;
    bool OnBoard1 = false;
    bool OnBoard2 = false;
    bool OnBoard3 = false;
    ItemPoolStage itemPoolStage = ItemPoolStage::Wood;
};

struct SellingItemState {
    ItemType itemType = ItemType::None;
    bool isNew = false;
    bool Opend = false;
};

struct OnBoardingState {
    OnBoardType type = OnBoardType::CLICK;
    bool cleared = false;
};

struct ADinfo {
    float duration = 0;
    bool isAdBuffOn = false;
    int32_t adCount = 0;
    // Written at every save, never read back.
    std::string lastLoginTime;

    void Initialize();
};

struct StageInfo {
    RoomType currentRoomType = RoomType::Room;
    int32_t setIndex = 0;
};

// The root record. A freshly constructed one is what a file without any key
// reads as. playerInfo is a plain value (its defaults are a level-1 player);
// questSetState stays empty until the new game or a file provides one.
struct SaveData {
    std::vector<CraftTableState> wokrBenchStates;
    std::vector<HouseWallAndFloorState> houseWallAndFloorStates;
    std::vector<RoomState> roomStates;
    std::vector<InventoryItem> inventoryItems;
    std::shared_ptr<QuestSetState> questSetState;
    std::vector<PlayerDeco> playerDecos;
    std::vector<PlacementData> placementTable;
    std::vector<PlacementData> carpetPlacementTable;
    std::vector<DroppedItem> droppedItems;
    PlayerInfo playerInfo;
    // Never used by the game: always written as "" and never read.
    std::string timeString;
    std::vector<SellingItemState> itemStates;
    std::vector<OnBoardingState> OnBoardingStates;
    // Never used by the game: always true.
    bool endingOn = true;
    ADinfo adInfo;
    StageInfo stageInfo;
};

using SaveJson = nlohmann::ordered_json;

// One record to its JSON object, keys in field order. Enumerations become their
// numbers; an item reference inside a saved quest becomes its item type number.
void to_json(SaveJson& json, const CraftTableState& record);
void to_json(SaveJson& json, const HouseWallAndFloorState& record);
void to_json(SaveJson& json, const ChallengeFurnitureState& record);
void to_json(SaveJson& json, const SetState& record);
void to_json(SaveJson& json, const RoomState& record);
void to_json(SaveJson& json, const InventoryItem& record);
void to_json(SaveJson& json, const PlayerQuestState& record);
void to_json(SaveJson& json, const QuestSetState& record);
void to_json(SaveJson& json, const PlayerDeco& record);
void to_json(SaveJson& json, const PlacementData& record);
void to_json(SaveJson& json, const DroppedItem& record);
void to_json(SaveJson& json, const PlayerInfo& record);
void to_json(SaveJson& json, const SellingItemState& record);
void to_json(SaveJson& json, const OnBoardingState& record);
void to_json(SaveJson& json, const ADinfo& record);
void to_json(SaveJson& json, const StageInfo& record);
void to_json(SaveJson& json, const SaveData& record);

// A JSON object into a record: a missing key leaves the field as it is (the
// construction default), a key the record lacks is ignored, an enumeration
// number that no member has is kept as that number. A value of the wrong JSON
// type throws nlohmann::json::exception.
void from_json(const SaveJson& json, CraftTableState& record);
void from_json(const SaveJson& json, HouseWallAndFloorState& record);
void from_json(const SaveJson& json, ChallengeFurnitureState& record);
void from_json(const SaveJson& json, SetState& record);
void from_json(const SaveJson& json, RoomState& record);
void from_json(const SaveJson& json, InventoryItem& record);
void from_json(const SaveJson& json, PlayerQuestState& record);
void from_json(const SaveJson& json, QuestSetState& record);
void from_json(const SaveJson& json, PlayerDeco& record);
void from_json(const SaveJson& json, PlacementData& record);
void from_json(const SaveJson& json, DroppedItem& record);
void from_json(const SaveJson& json, PlayerInfo& record);
void from_json(const SaveJson& json, SellingItemState& record);
void from_json(const SaveJson& json, OnBoardingState& record);
void from_json(const SaveJson& json, ADinfo& record);
void from_json(const SaveJson& json, StageInfo& record);
void from_json(const SaveJson& json, SaveData& record);

// The whole file: one compact UTF-8 line.
std::string SerializeSaveData(const SaveData& record);
// Throws nlohmann::json::exception when the text is not JSON, is not an
// object, or holds a value of the wrong type.
SaveData ParseSaveData(std::string_view text);
