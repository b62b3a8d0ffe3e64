#include "app/save/DataManager.h"

#include <cstdio>
#include <exception>
#include <string>

#include "app/save/SaveDataJson.h"
#include "buff/ADManager.h"
#include "cat/Cat.h"
#include "cat/CatItemHolder.h"
#include "cat/Girl.h"
#include "craft/CraftTracker.h"
#include "house/BrokenFurniture.h"
#include "house/ChallengeFurniture.h"
#include "house/House.h"
#include "house/Room.h"
#include "house/StageManager.h"
#include "house/TrashManager.h"
#include "house/TrashObject.h"
#include "house/WallAndFloor.h"
#include "editmode/EditModeBuilder.h"
#include "editmode/EditModeOnOffManager.h"
#include "interior/TileDataManager.h"
#include "onboarding/OnBoardManager.h"
#include "onboarding/OnBoardSet.h"
#include "platform/Application.h"
#include "platform/DateTime.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/storage/FileStorage.h"
#include "player/Inventory.h"
#include "player/Item.h"
#include "player/Player.h"
#include "player/PlayerResource.h"
#include "quest/PlayerQuestTracker.h"
#include "store/SellingItem.h"
#include "store/StoreManager.h"

DataManager* DataManager::instance = nullptr;

namespace {

// One log line per missing collaborator; the step that needs it is skipped.
template <typename T>
bool Present(const T* component, const char* name)
{
    if (component)
        return true;
    Log::Write(std::string("DataManager: no ") + name + ", its part of the state is skipped");
    return false;
}

std::string BrokenSaveName(const std::string& path)
{
    const DateTime now = DateTime::Now();
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", now.year, now.month, now.day, now.hour,
        now.minute, now.second);
    std::string name = path + ".broken-" + stamp;
    for (int copy = 2; FileStorage::Exists(name); ++copy)
        name = path + ".broken-" + stamp + "-" + std::to_string(copy);
    return name;
}

} // namespace

// Starts before the components that read the loaded state at their own start.
DataManager::DataManager()
{
    instance = this;
    startOrder = -100;
}

DataManager::~DataManager()
{
    if (instance == this)
        instance = nullptr;
}

void DataManager::Awake()
{
    path = Application::DataFilePath("save");
    pauseListener = Application::OnPause().AddListener([this] { SaveData(); });
    quitListener = Application::OnQuit().AddListener([this] { SaveData(); });
}

// An error raised while the state is handed out abandons the rest of the
// start, as an uncaught error abandons any callback, and play goes on.
void DataManager::Start()
{
    try {
        if (!IsNewPlayer()) {
            Log::Write("save ~ Yes Data");
            LoadData();
        } else {
            Log::Write("save ~ No data");
            CreateNewPlayerData();
        }
    } catch (const std::exception& error) {
        Log::Write(std::string("DataManager: start abandoned: ") + error.what());
    }
}

bool DataManager::IsNewPlayer() const
{
    return !FileStorage::Exists(path);
}

void DataManager::LoadData()
{
    const std::optional<std::string> text = FileStorage::ReadAllText(path);
    if (!text) {
        KeepBrokenSave("unreadable");
        return;
    }
    if (!ApplyFile(*text))
        return;
    LoadPlayerData();
    LoadStoreData();
    LoadRoomData();
    LoadOnboardData();
    LoadItemData();
}

// Nothing has been handed out when parsing fails, so the new game starts clean.
bool DataManager::ApplyFile(const std::string& text)
{
    try {
        saveData = ParseSaveData(text);
    } catch (const nlohmann::json::exception& error) {
        KeepBrokenSave(std::string("unreadable (") + error.what() + ")");
        return false;
    }
    return true;
}

void DataManager::KeepBrokenSave(const std::string& reason)
{
    const std::string kept = BrokenSaveName(path);
    if (FileStorage::Move(path, kept))
        Log::Write("save ~ " + reason + ", kept as " + kept + "; starting a new game");
    else
        Log::Write("save ~ " + reason + ", could not be kept aside; starting a new game");
    CreateNewPlayerData();
}

void DataManager::CreateNewPlayerData()
{
    saveData = ::SaveData {};
    InitializeSaveData();
}

// A pause that comes before the start has loaded the file would write the
// scene's unloaded state over the player's save, so it writes nothing.
void DataManager::SaveData()
{
    if (!HasStarted()) {
        Log::Write("save ~ skipped: the game has not started yet");
        return;
    }
    GatherSaveData();
    if (!FileStorage::ReplaceAtomically(path, SaveText()))
        Log::Write("save ~ not written; the next pause or quit writes the whole state again");
}

void DataManager::GatherSaveData()
{
    CopyPlayerData();
    SaveWorkBench();
    SaveRoomData();
    SaveStoreData();
    SaveOnBoardData();
    SaveItemData();
}

std::string DataManager::SaveText() const
{
    return SerializeSaveData(saveData);
}

Inventory* DataManager::inventory() const
{
    return Player::Instance ? Player::Instance->inventory : nullptr;
}

PlayerResource* DataManager::playerResource() const
{
    return Player::Instance ? Player::Instance->playerResource : nullptr;
}

PlayerQuestTracker* DataManager::playerQuestTracker() const
{
    return Player::Instance ? Player::Instance->playerQuestTracker : nullptr;
}

CraftTracker* DataManager::craftTracker() const
{
    return Player::Instance ? Player::Instance->craftTracker : nullptr;
}

EditModeBuilder* DataManager::editModeBuilder() const
{
    return EditModeOnOffManager::Instance ? EditModeOnOffManager::Instance->editModeBuilder : nullptr;
}

// Loading sets the balances directly: no money-changed notification.
void DataManager::LoadPlayerData()
{
    if (Inventory* items = inventory(); Present(items, "inventory"))
        items->LoadAndApply(saveData.inventoryItems);
    if (PlayerResource* resource = playerResource(); Present(resource, "player resource")) {
        resource->money = saveData.playerInfo.money;
        resource->gem = saveData.playerInfo.gem;
    }
    if (PlayerQuestTracker* tracker = playerQuestTracker(); Present(tracker, "quest tracker")) {
        tracker->currentQuestSetState = saveData.questSetState;
        tracker->Apply();
    }
    if (CraftTracker* crafts = craftTracker(); Present(crafts, "craft tracker"))
        crafts->LoadAndApply(saveData.wokrBenchStates);
    if (Present(stageManager, "stage manager")) {
        stageManager->currentRoomType = saveData.stageInfo.currentRoomType;
        stageManager->currenSetIndex = saveData.stageInfo.setIndex;
    }
    if (Present(adManager, "ad manager"))
        adManager->LoadAndApply(saveData.adInfo);
    if (Player* player = Player::Instance; Present(player, "player")) {
        player->LoadAndApply(saveData.playerInfo);
        player->playerFurnitures = saveData.playerDecos;
    }
    if (EditModeBuilder* builder = editModeBuilder(); Present(builder, "edit mode builder"))
        builder->LoadAndApply(saveData.placementTable, saveData.carpetPlacementTable);
}

void DataManager::LoadStoreData()
{
    if (Present(storeManager, "store manager"))
        storeManager->LoadAndApply(saveData.itemStates);
}

void DataManager::LoadRoomData()
{
    if (!Present(house, "house"))
        return;
    house->LoadAndApply(saveData.roomStates);
    house->LoadAndApplyWallAndFloor(saveData.houseWallAndFloorStates);
}

void DataManager::LoadOnboardData()
{
    if (Present(onBoardManager, "tutorial manager"))
        onBoardManager->LoadAndApply(saveData.OnBoardingStates);
}

void DataManager::LoadItemData()
{
    if (Present(catItemHolder, "cat item holder"))
        catItemHolder->LoadSaveFileAndApply(saveData.droppedItems);
}

void DataManager::CopyPlayerData()
{
    SaveAdData();
    if (const Inventory* items = inventory(); Present(items, "inventory"))
        saveData.inventoryItems = items->SaveRecords();
    if (const PlayerQuestTracker* tracker = playerQuestTracker(); Present(tracker, "quest tracker"))
        saveData.questSetState = tracker->currentQuestSetState;
    if (Present(stageManager, "stage manager"))
        saveData.stageInfo = { stageManager->currentRoomType, stageManager->currenSetIndex };
    if (const CraftTracker* crafts = craftTracker(); Present(crafts, "craft tracker"))
        saveData.wokrBenchStates = crafts->craftTableStates;
    // Gems keep their loaded value: nothing in the game changes them.
    if (const PlayerResource* resource = playerResource(); Present(resource, "player resource"))
        saveData.playerInfo.money = resource->money;
    if (const Player* player = Player::Instance; Present(player, "player")) {
        PlayerInfo& info = saveData.playerInfo;
        info.level = player->level;
        info.exp = player->exp;
        info.OnBoard1 = player->onboard1;
        info.OnBoard2 = player->onboard2;
        info.OnBoard3 = player->onboard3;
        info.itemPoolStage = player->itemPoolStage;
        saveData.playerDecos = player->playerFurnitures;
    }
    if (const EditModeBuilder* builder = editModeBuilder(); Present(builder, "edit mode builder")) {
        saveData.placementTable = builder->gridPlacementData.placementTable;
        saveData.carpetPlacementTable = builder->carpetGridPlacementData.placementTable;
    }
}

void DataManager::SaveAdData()
{
    saveData.adInfo.lastLoginTime = DateTime::Now().ToString();
    if (!Present(adManager, "ad manager"))
        return;
    saveData.adInfo.duration = adManager->currentTime;
    saveData.adInfo.isAdBuffOn = adManager->IsBuff;
    saveData.adInfo.adCount = adManager->currentAdCount;
}

void DataManager::SaveWorkBench()
{
    if (const CraftTracker* crafts = craftTracker(); Present(crafts, "craft tracker"))
        saveData.wokrBenchStates = crafts->craftTableStates;
}

void DataManager::SaveRoomData()
{
    if (!Present(house, "house"))
        return;
    saveData.roomStates = RoomStatesOfHouse(TrashProgress::Kept);
    saveData.houseWallAndFloorStates.clear();
    for (const HouseWallAndFloorInfo& info : house->wallAndFloorContainer) {
        if (Present(info.WallAndFloor, "wall and floor"))
            saveData.houseWallAndFloorStates.push_back({ info.roomType, info.WallAndFloor->floorType, info.WallAndFloor->wallType });
    }
}

// Every room in house order, opened or not, with every set and slot in order.
std::vector<RoomState> DataManager::RoomStatesOfHouse(TrashProgress trashProgress) const
{
    std::vector<RoomState> roomStates;
    for (const RoomInfo& info : house->roomContainer) {
        if (!Present(info.room, "room"))
            continue;
        RoomState roomState { info.roomType, {}, info.room->isActivated };
        for (const Set& set : info.room->setContainer) {
            SetState setState { set.setNumber, {} };
            for (const ChallengeFurnitureInfo& slot : set.furnitures) {
                if (!Present(slot.challengeFurniture, "furniture slot"))
                    continue;
                const int trashIndex = trashProgress == TrashProgress::Kept ? slot.challengeFurniture->GetLastTrashIndex() : 0;
                setState.challengeFurnitureStates.push_back({ slot.id, slot.challengeFurniture->currentState, trashIndex });
            }
            roomState.setStates.push_back(std::move(setState));
        }
        roomStates.push_back(std::move(roomState));
    }
    return roomStates;
}

void DataManager::SaveStoreData()
{
    if (!Present(storeManager, "store manager"))
        return;
    saveData.itemStates.clear();
    for (const SellingItemInfo& info : storeManager->sellingItemInfos) {
        if (Present(info.sellingItem, "store row"))
            saveData.itemStates.push_back({ info.itemType, info.sellingItem->IsNew, info.sellingItem->Opend });
    }
}

void DataManager::SaveOnBoardData()
{
    if (!Present(onBoardManager, "tutorial manager"))
        return;
    saveData.OnBoardingStates.clear();
    for (const OnBoardinfo& info : onBoardManager->onBoardInfo) {
        if (Present(info.onBoardset, "tutorial stage"))
            saveData.OnBoardingStates.push_back({ info.type, info.onBoardset->cleared });
    }
}

// Only items lying on the floor are active; pooled ones wait inactive.
void DataManager::SaveItemData()
{
    if (!Present(catItemHolder, "cat item holder"))
        return;
    saveData.droppedItems.clear();
    for (const Item* item : catItemHolder->GetItems()) {
        if (!item || !item->gameObject->ActiveInHierarchy() || !item->itemSO)
            continue;
        saveData.droppedItems.push_back({ item->itemSO->itemType, item->index, item->gameObject->Position() });
    }
}

void DataManager::InitializeSaveData()
{
    InitializeRoomSaveData();
    InitializePlayerSaveData();
    InitializeItemSaveData();
    InitializeStoreData();
    InitializeOnBoardData();
    InitiallizeAdInfo();
    InitializeTileData();
}

// The scene's own slot states become the first records; cleaning starts from
// the first trash object everywhere.
void DataManager::InitializeRoomSaveData()
{
    if (!Present(house, "house"))
        return;
    saveData.roomStates = RoomStatesOfHouse(TrashProgress::Reset);
    saveData.houseWallAndFloorStates.clear();
    for (const HouseWallAndFloorInfo& info : house->wallAndFloorContainer)
        saveData.houseWallAndFloorStates.push_back({ info.roomType, FloorType::None, WallType::None });
    house->LoadAndApply(saveData.roomStates);
    house->LoadAndApplyWallAndFloor(saveData.houseWallAndFloorStates);
}

// The Player component keeps its scene level, experience and flags: the
// first save copies them into playerInfo.
void DataManager::InitializePlayerSaveData()
{
    saveData.playerInfo = PlayerInfo {};
    if (Inventory* items = inventory(); Present(items, "inventory"))
        items->LoadAndApply(saveData.inventoryItems);
    if (PlayerResource* resource = playerResource(); Present(resource, "player resource")) {
        resource->money = 0;
        resource->gem = 0;
    }
    if (PlayerQuestTracker* tracker = playerQuestTracker(); Present(tracker, "quest tracker"))
        tracker->AddQuestSet(tracker->initialQuest);
    if (CraftTracker* crafts = craftTracker(); Present(crafts, "craft tracker"))
        crafts->ActivateCraft(CraftTableType::Wood_WorkBench);
    if (Present(stageManager, "stage manager")) {
        stageManager->currentRoomType = RoomType::Room;
        stageManager->currenSetIndex = 0;
    }
}

void DataManager::InitializeItemSaveData()
{
    saveData.droppedItems = {};
    if (Present(catItemHolder, "cat item holder"))
        catItemHolder->LoadSaveFileAndApply(saveData.droppedItems);
}

void DataManager::InitializeStoreData()
{
    if (!Present(storeManager, "store manager"))
        return;
    for (const SellingItemInfo& info : storeManager->sellingItemInfos) {
        if (Present(info.sellingItem, "store row"))
            saveData.itemStates.push_back({ info.itemType, true, info.sellingItem->Opend });
    }
    storeManager->LoadAndApply(saveData.itemStates);
}

void DataManager::InitializeOnBoardData()
{
    if (!Present(onBoardManager, "tutorial manager"))
        return;
    for (const OnBoardinfo& info : onBoardManager->onBoardInfo)
        saveData.OnBoardingStates.push_back({ info.type, false });
    onBoardManager->LoadAndApply(saveData.OnBoardingStates);
}

void DataManager::InitiallizeAdInfo()
{
    saveData.adInfo.Initialize();
    if (Present(adManager, "ad manager"))
        adManager->LoadAndApply(saveData.adInfo);
}

// Everything already standing in the house takes its cells on the grids:
// ordinary broken furniture (carpets on the carpet grid), ground trash, and
// the cat and the girl, who also become the decorations -1 and -2.
void DataManager::InitializeTileData()
{
    saveData.placementTable = {};
    EditModeBuilder* builder = editModeBuilder();
    if (!Present(builder, "edit mode builder") || !Present(house, "house"))
        return;
    for (const BrokenFurniture* broken : house->brokenFurnitures) {
        if (!Present(broken, "broken furniture") || broken->type != FurnitureType::Furniture)
            continue;
        if (!Present(broken->furnitureSO, "furniture definition"))
            continue;
        builder->InsertDataInGrid(broken->furnitureSO->carpet, broken->gameObject->Position(), broken->furnitureSO->Size);
    }
    for (const TrashManager* trash : house->trashes) {
        if (!Present(trash, "trash manager"))
            continue;
        for (const TrashObject* piece : trash->trashObejcts) {
            if (Present(piece, "trash object") && piece->ground)
                builder->InsertDataInGrid(false, piece->Position(), piece->size);
        }
    }
    if (Player* player = Player::Instance; Present(player, "player")) {
        if (Present(player->Cat, "cat"))
            ReserveFigure(player->Cat, player->Cat->itemSO, ItemType::Cat, -1);
        if (Present(player->girl, "girl"))
            ReserveFigure(player->girl, player->girl->itemSO, ItemType::Girl, -2);
    }
    saveData.placementTable = builder->gridPlacementData.placementTable;
}

// The figure's cell is the one under its scene position, at the cell's corner.
void DataManager::ReserveFigure(Component* figure, const ItemSO* itemSO, ItemType itemType, int id)
{
    const EditModeOnOffManager* editMode = EditModeOnOffManager::Instance;
    if (!Present(editMode->tileDataManager, "tile data manager") || !Present(itemSO, "figure definition"))
        return;
    const TileDataManager& tiles = *editMode->tileDataManager;
    const Vector3 position = tiles.CellInGameGridToWorld(tiles.WorldToCell(figure->gameObject->Position()));
    editMode->editModeBuilder->InsertDataInGrid(false, position, itemSO->Size);
    Player::Instance->AddConstDeco(position, itemType, id);
}
