#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/ContentEnums.h"
#include "content/QuestSet.h"
#include "content/records/FurnitureState.h"
#include "platform/Math.h"

// The records of the save file, plain values that the save cycle hands to the
// components at load and gathers from them at save. The file's keys (typos
// included) are these field names in this order; the save cycle's reader and
// writer describe them once.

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
