#include "app/save/DataManager.h"

#include <cstdio>
#include <exception>
#include <string>

#include "app/save/SaveCarryOver.h"
#include "app/save/SaveDataJson.h"
#include "app/save/SaveDataRange.h"
#include "app/save/TerminationRequest.h"
#include "buff/ADManager.h"
#include "cat/Cat.h"
#include "cat/CatItemHolder.h"
#include "cat/Girl.h"
#include "content/ItemTableSO.h"
#include "craft/CraftTracker.h"
#include "editmode/EditModeBuilder.h"
#include "editmode/EditModeOnOffManager.h"
#include "editmode/EditModePreview.h"
#include "house/House.h"
#include "house/StageManager.h"
#include "interior/GridFootprint.h"
#include "interior/TileDataManager.h"
#include "onboarding/OnBoardManager.h"
#include "platform/Application.h"
#include "platform/DateTime.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/render/Tilemap.h"
#include "platform/storage/FileStorage.h"
#include "player/Inventory.h"
#include "player/ItemLibrary.h"
#include "player/Player.h"
#include "player/PlayerResource.h"
#include "quest/PlayerQuestTracker.h"
#include "state/GameManager.h"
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

// A dated name beside the save that no file has yet: path.<kind>-<stamp>.
std::string KeptSaveName(const std::string& path, const std::string& kind)
{
    const DateTime now = DateTime::Now();
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", now.year, now.month, now.day, now.hour, now.minute,
        now.second);
    std::string name = path + "." + kind + "-" + stamp;
    for (int copy = 2; FileStorage::Exists(name); ++copy)
        name = path + "." + kind + "-" + stamp + "-" + std::to_string(copy);
    return name;
}

// Decorations and floor items may stand a little beyond the painted tiles
// (a figure's cell corner, an item flung by the cat), never far.
constexpr int CellMargin = 4;
constexpr float WorldMargin = 4;

// Without an item library nothing can be placed, so everything is known: no
// floor item is carried twice.
bool KnownItem(ItemType type)
{
    const ItemLibrary* library = ItemLibrary::Instance;
    return !library || !library->itemTable || library->itemTable->Get(type);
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
        TidyLeftoverTemporary();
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

// A save killed before its rename leaves save.tmp behind. The rename is the
// last step and replaces the save at once, so beside a save the temporary is
// never newer than a whole copy: it goes. Without a save it may be the only
// copy: the first save ever, killed between its flush and its rename. A torn
// one never holds a whole JSON object, so one that parses takes the save's
// place, and one that does not is kept aside like any broken save.
void DataManager::TidyLeftoverTemporary()
{
    const std::string temporary = FileStorage::TemporaryPathFor(path);
    if (!FileStorage::IsRegularFile(temporary))
        return;
    if (FileStorage::Exists(path)) {
        if (FileStorage::Remove(temporary))
            Log::Write("save ~ removed " + temporary + " left by a save that did not finish");
        return;
    }
    const std::optional<std::string> text = FileStorage::ReadAllText(temporary);
    bool whole = false;
    if (text && !NestsDeeperThan(*text, MaxSaveNesting)) {
        try {
            ParseSaveData(*text);
            whole = true;
        } catch (const nlohmann::json::exception&) {
        }
    }
    if (whole && FileStorage::Move(temporary, path)) {
        Log::Write("save ~ " + temporary + " was the only whole copy of the save and takes its place");
        return;
    }
    const std::string kept = KeptSaveName(path, "broken");
    if (FileStorage::Move(temporary, kept))
        Log::Write("save ~ " + temporary + " was left torn by a save that did not finish, kept as " + kept);
}

bool DataManager::IsNewPlayer() const
{
    return !FileStorage::Exists(path);
}

void DataManager::LoadData()
{
    // Opening a FIFO or a device waits for a writer that may never come, and
    // a folder has no text: all are unreadable. Renaming never opens them, so
    // they are kept aside like any broken save and the next save writes a
    // regular file in their place.
    if (!FileStorage::IsRegularFile(path)) {
        KeepBrokenSave("not a regular file");
        return;
    }
    if (!FileStorage::IsReadable(path)) {
        Log::Write("save ~ no permission to read " + path + "; starting a new game that is not saved over it");
        saveLocked = true;
        CreateNewPlayerData();
        return;
    }
    const std::optional<std::string> text = FileStorage::ReadAllText(path);
    if (!text) {
        KeepBrokenSave("unreadable");
        return;
    }
    if (StopRequested() || !ApplyFile(*text))
        return;
    for (void (DataManager::*step)() : { &DataManager::LoadPlayerData, &DataManager::LoadStoreData,
             &DataManager::LoadRoomData, &DataManager::LoadOnboardData, &DataManager::LoadItemData }) {
        if (StopRequested())
            return;
        (this->*step)();
    }
}

// A stop asked for in the middle of a load leaves the components half loaded;
// saving them would write that half over the player's whole save.
bool DataManager::StopRequested()
{
    if (!TerminationRequest::Requested())
        return false;
    Log::Write("save ~ load stopped: the game is asked to end; the save is left as it was");
    loadStopped = true;
    return true;
}

// Nothing has been handed out when parsing fails, so the new game starts clean.
bool DataManager::ApplyFile(const std::string& text)
{
    if (NestsDeeperThan(text, MaxSaveNesting)) {
        KeepBrokenSave("unreadable (nested deeper than " + std::to_string(MaxSaveNesting) + " levels)");
        return false;
    }
    std::vector<std::string> notes;
    try {
        saveData = ParseSaveData(text, &notes);
    } catch (const nlohmann::json::exception& error) {
        KeepBrokenSave(std::string("unreadable (") + error.what() + ")");
        return false;
    }
    BringIntoRange(saveData, CurrentLimits(), notes);
    if (!notes.empty())
        KeepOutOfRangeSave(text, notes);
    return true;
}

// The corrected record is played and saved over the file at the next pause,
// so the file as it was is kept beside it, once, for whoever wants to look.
void DataManager::KeepOutOfRangeSave(const std::string& text, const std::vector<std::string>& notes)
{
    for (const std::string& note : notes)
        Log::Write("save ~ out of range: " + note);
    const std::string kept = KeptSaveName(path, "out-of-range");
    if (FileStorage::ReplaceAtomically(kept, text))
        Log::Write("save ~ " + std::to_string(notes.size())
            + " values brought into range; the file as it was is kept as " + kept);
    else
        Log::Write("save ~ " + std::to_string(notes.size())
            + " values brought into range; the file as it was could not be kept");
}

SaveLimits DataManager::CurrentLimits() const
{
    SaveLimits limits;
    if (const GameManager* game = GameManager::Instance)
        limits.maxLevel = game->MAX_LEVEL;
    if (catItemHolder && catItemHolder->cat)
        limits.maxDroppedItems = catItemHolder->cat->MaxItemCount;
    // The designer sets the buff in minutes; the load turns it into seconds.
    if (adManager) {
        limits.maxBuffSeconds = adManager->buffTime * 60;
        limits.maxAdCount = adManager->adCountPerDay;
    }
    const EditModeBuilder* builder = editModeBuilder();
    if (builder && builder->contructionTilemap && builder->contructionTilemap->TileCount() > 0) {
        const Tilemap& tiles = *builder->contructionTilemap;
        Vector3Int low = tiles.Tiles().begin()->first;
        Vector3Int high = low;
        for (const auto& [cell, tile] : tiles.Tiles()) {
            low = { std::min(low.x, cell.x), std::min(low.y, cell.y), std::min(low.z, cell.z) };
            high = { std::max(high.x, cell.x), std::max(high.y, cell.y), std::max(high.z, cell.z) };
        }
        limits.minCell = Vector3Int { low.x - CellMargin, low.y - CellMargin, low.z };
        limits.maxCell = Vector3Int { high.x + CellMargin, high.y + CellMargin, high.z };
        const Bounds2D world = tiles.Bounds();
        limits.minWorld = Vector2 { world.min.x - WorldMargin, world.min.y - WorldMargin };
        limits.maxWorld = Vector2 { world.max.x + WorldMargin, world.max.y + WorldMargin };
    }
    if (const Player* player = Player::Instance) {
        if (player->Cat)
            limits.catPosition = FigureSpot(player->Cat->gameObject->Position());
        if (player->girl)
            limits.girlPosition = FigureSpot(player->girl->gameObject->Position());
    }
    return limits;
}

// A figure's decoration holds the corner of the cell it stands on, as a new game records it.
Vector3 DataManager::FigureSpot(Vector3 scenePosition) const
{
    const EditModeOnOffManager* editMode = EditModeOnOffManager::Instance;
    if (!editMode || !editMode->tileDataManager)
        return scenePosition;
    const TileDataManager& tiles = *editMode->tileDataManager;
    return tiles.CellInGameGridToWorld(tiles.WorldToCell(scenePosition));
}

void DataManager::KeepBrokenSave(const std::string& reason)
{
    const std::string kept = KeptSaveName(path, "broken");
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
    if (loadStopped) {
        Log::Write("save ~ skipped: the load was stopped, so the save is not written over");
        return;
    }
    if (saveLocked) {
        Log::Write("save ~ skipped: the save could not be read, so it is not written over");
        return;
    }
    PutBackHeldPiece();
    const ::SaveData previous = saveData;
    GatherSaveData(saveData);
    CarryOverUnplaced(previous, saveData, KnownItem);
    if (FileStorage::ReplaceAtomically(path, SerializeSaveData(saveData)))
        return;
    Log::Write("save ~ not written; the next pause or quit writes the whole state again");
    onSaveFailed.Invoke();
}

// A piece held in edit mode has left its cells, and an item taken from the
// inventory has left the inventory: saved so, a relaunch lets another piece
// onto those cells or counts the item spent. The hold is cancelled first,
// which puts the piece back at its origin or the item back in the inventory.
void DataManager::PutBackHeldPiece()
{
    const EditModeOnOffManager* editMode = EditModeOnOffManager::Instance;
    if (!editMode || !editMode->editModePreview || editMode->editModePreview->Cleared())
        return;
    Log::Write("save ~ the piece held in edit mode is put back before saving");
    editMode->editModePreview->HidePreviewWhenCanceled();
}

void DataManager::GatherSaveData(::SaveData& record) const
{
    CopyPlayerData(record);
    SaveWorkBench(record);
    SaveRoomData(record);
    SaveStoreData(record);
    SaveOnBoardData(record);
    SaveItemData(record);
}

std::string DataManager::GatheredText() const
{
    ::SaveData record = saveData;
    GatherSaveData(record);
    CarryOverUnplaced(saveData, record, KnownItem);
    return SerializeSaveData(record);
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
        items->Restore(saveData.inventoryItems);
    if (PlayerResource* resource = playerResource(); Present(resource, "player resource"))
        resource->Restore(saveData.playerInfo);
    if (PlayerQuestTracker* tracker = playerQuestTracker(); Present(tracker, "quest tracker"))
        tracker->Restore(saveData.questSetState);
    if (CraftTracker* crafts = craftTracker(); Present(crafts, "craft tracker"))
        crafts->Restore(saveData.wokrBenchStates);
    if (Present(stageManager, "stage manager"))
        stageManager->Restore(saveData.stageInfo);
    if (Present(adManager, "ad manager"))
        adManager->Restore(saveData.adInfo);
    if (Player* player = Player::Instance; Present(player, "player"))
        player->Restore(saveData.playerInfo, saveData.playerDecos);
    if (EditModeBuilder* builder = editModeBuilder(); Present(builder, "edit mode builder"))
        builder->Restore(saveData.placementTable, saveData.carpetPlacementTable);
}

void DataManager::LoadStoreData()
{
    if (Present(storeManager, "store manager"))
        storeManager->Restore(saveData.itemStates);
}

void DataManager::LoadRoomData()
{
    if (Present(house, "house"))
        house->Restore(saveData.roomStates, saveData.houseWallAndFloorStates);
}

void DataManager::LoadOnboardData()
{
    if (Present(onBoardManager, "tutorial manager"))
        onBoardManager->Restore(saveData.OnBoardingStates);
}

void DataManager::LoadItemData()
{
    if (Present(catItemHolder, "cat item holder"))
        catItemHolder->Restore(saveData.droppedItems);
}

void DataManager::CopyPlayerData(::SaveData& record) const
{
    SaveAdData(record);
    if (const Inventory* items = inventory(); Present(items, "inventory"))
        record.inventoryItems = items->Capture();
    if (const PlayerQuestTracker* tracker = playerQuestTracker(); Present(tracker, "quest tracker"))
        record.questSetState = tracker->Capture();
    if (Present(stageManager, "stage manager"))
        record.stageInfo = stageManager->Capture();
    if (const CraftTracker* crafts = craftTracker(); Present(crafts, "craft tracker"))
        record.wokrBenchStates = crafts->Capture();
    if (const PlayerResource* resource = playerResource(); Present(resource, "player resource"))
        resource->Capture(record.playerInfo);
    if (const Player* player = Player::Instance; Present(player, "player"))
        player->Capture(record.playerInfo, record.playerDecos);
    if (const EditModeBuilder* builder = editModeBuilder(); Present(builder, "edit mode builder"))
        builder->Capture(record.placementTable, record.carpetPlacementTable);
}

void DataManager::SaveAdData(::SaveData& record) const
{
    if (Present(adManager, "ad manager"))
        record.adInfo = adManager->Capture();
    record.adInfo.lastLoginTime = DateTime::Now().ToString();
}

void DataManager::SaveWorkBench(::SaveData& record) const
{
    if (const CraftTracker* crafts = craftTracker(); Present(crafts, "craft tracker"))
        record.wokrBenchStates = crafts->Capture();
}

void DataManager::SaveRoomData(::SaveData& record) const
{
    if (Present(house, "house"))
        house->Capture(record.roomStates, record.houseWallAndFloorStates);
}

void DataManager::SaveStoreData(::SaveData& record) const
{
    if (Present(storeManager, "store manager"))
        record.itemStates = storeManager->Capture();
}

void DataManager::SaveOnBoardData(::SaveData& record) const
{
    if (Present(onBoardManager, "tutorial manager"))
        record.OnBoardingStates = onBoardManager->Capture();
}

void DataManager::SaveItemData(::SaveData& record) const
{
    if (Present(catItemHolder, "cat item holder"))
        record.droppedItems = catItemHolder->Capture();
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
// the first trash object everywhere, and the scene's walls and floors stay.
void DataManager::InitializeRoomSaveData()
{
    if (!Present(house, "house"))
        return;
    house->Capture(saveData.roomStates, saveData.houseWallAndFloorStates);
    for (RoomState& room : saveData.roomStates) {
        for (SetState& set : room.setStates) {
            for (ChallengeFurnitureState& slot : set.challengeFurnitureStates)
                slot.lastTrahsIndex = 0;
        }
    }
    for (HouseWallAndFloorState& styles : saveData.houseWallAndFloorStates) {
        styles.floor = FloorType::None;
        styles.wall = WallType::None;
    }
    house->Restore(saveData.roomStates, saveData.houseWallAndFloorStates);
}

// The Player component keeps its scene level, experience and flags: the
// first save copies them into playerInfo.
void DataManager::InitializePlayerSaveData()
{
    saveData.playerInfo = PlayerInfo {};
    if (Inventory* items = inventory(); Present(items, "inventory"))
        items->Restore(saveData.inventoryItems);
    if (PlayerResource* resource = playerResource(); Present(resource, "player resource"))
        resource->Restore(saveData.playerInfo);
    if (PlayerQuestTracker* tracker = playerQuestTracker(); Present(tracker, "quest tracker"))
        tracker->LoadAndApply(nullptr, true);
    if (CraftTracker* crafts = craftTracker(); Present(crafts, "craft tracker"))
        crafts->ActivateCraft(CraftTableType::Wood_WorkBench);
    if (Present(stageManager, "stage manager"))
        stageManager->InitSaveFile();
}

void DataManager::InitializeItemSaveData()
{
    saveData.droppedItems = {};
    if (Present(catItemHolder, "cat item holder"))
        catItemHolder->Restore(saveData.droppedItems);
}

// Every row starts with its new marker; whether it is open is the scene's.
void DataManager::InitializeStoreData()
{
    if (!Present(storeManager, "store manager"))
        return;
    for (SellingItemState state : storeManager->Capture()) {
        state.isNew = true;
        saveData.itemStates.push_back(state);
    }
    storeManager->Restore(saveData.itemStates);
}

void DataManager::InitializeOnBoardData()
{
    if (!Present(onBoardManager, "tutorial manager"))
        return;
    for (OnBoardingState state : onBoardManager->Capture()) {
        state.cleared = false;
        saveData.OnBoardingStates.push_back(state);
    }
    onBoardManager->Restore(saveData.OnBoardingStates);
}

void DataManager::InitiallizeAdInfo()
{
    saveData.adInfo.Initialize();
    if (Present(adManager, "ad manager"))
        adManager->Restore(saveData.adInfo);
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
    for (const GridFootprint& footprint : house->StandingFootprints())
        builder->InsertDataInGrid(footprint.carpet, footprint.position, footprint.size);
    if (Player* player = Player::Instance; Present(player, "player")) {
        if (Present(player->Cat, "cat"))
            ReserveFigure(player->Cat, player->Cat->itemSO, ItemType::Cat, -1);
        if (Present(player->girl, "girl"))
            ReserveFigure(player->girl, player->girl->itemSO, ItemType::Girl, -2);
    }
    // The carpet grid's list reaches the record at the first save.
    std::vector<PlacementData> carpetPlacements;
    builder->Capture(saveData.placementTable, carpetPlacements);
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
