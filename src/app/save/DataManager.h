#pragma once

#include <string>
#include <vector>

#include "app/save/SaveDataRange.h"
#include "content/records/SaveData.h"
#include "platform/Component.h"
#include "platform/EventList.h"

class ADManager;
class CatItemHolder;
class CraftTracker;
class EditModeBuilder;
class House;
class Inventory;
class OnBoardManager;
class PlayerQuestTracker;
class PlayerResource;
class StageManager;
class StoreManager;

// Starts play from the save file or from a new game, and writes the whole
// state back when the application is paused or quits (nowhere else).
//
// The operation that gathers and writes is called SaveData, like the root
// record it writes. Inside this class the name SaveData therefore means the
// operation, and the record type is always spelled ::SaveData.
class DataManager : public Component {
public:
    static DataManager* instance;

    // The record that is loaded, handed out and written.
    ::SaveData saveData;
    House* house = nullptr;
    CatItemHolder* catItemHolder = nullptr;
    StoreManager* storeManager = nullptr;
    OnBoardManager* onBoardManager = nullptr;
    ADManager* adManager = nullptr;
    StageManager* stageManager = nullptr;
    // The data folder followed by "/save".
    std::string path;
    // Set when the save exists but we may not read it: it is probably fine,
    // so this session never writes its new game over it.
    bool saveLocked = false;
    // Set when the game was asked to end before the load had handed out everything.
    bool loadStopped = false;
    // Raised when a save could not be written; the next pause or quit tries again.
    EventList<> onSaveFailed;

    DataManager();
    ~DataManager() override;

    void Awake() override;
    void Start() override;

    bool IsNewPlayer() const;
    void LoadData();
    void CreateNewPlayerData();
    void SaveData();

    void LoadPlayerData();
    void LoadStoreData();
    void LoadRoomData();
    void LoadOnboardData();
    void LoadItemData();

    // The gather steps: each fills its part of the record from the components
    // and changes nothing in the game.
    void CopyPlayerData(::SaveData& record) const;
    void SaveAdData(::SaveData& record) const;
    void SaveWorkBench(::SaveData& record) const;
    void SaveRoomData(::SaveData& record) const;
    void SaveStoreData(::SaveData& record) const;
    void SaveOnBoardData(::SaveData& record) const;
    void SaveItemData(::SaveData& record) const;

    void InitializeSaveData();
    void InitializeRoomSaveData();
    void InitializePlayerSaveData();
    void InitializeItemSaveData();
    void InitializeStoreData();
    void InitializeOnBoardData();
    void InitiallizeAdInfo();
    void InitializeTileData();

    // The gather steps in order, into the record.
    void GatherSaveData(::SaveData& record) const;
    // The text a save would write now. It gathers into a copy of saveData, so
    // the driver's state command leaves the game as it was.
    std::string GatheredText() const;

    // Reached through the Player and EditModeOnOffManager singletons.
    Inventory* inventory() const;
    PlayerResource* playerResource() const;
    PlayerQuestTracker* playerQuestTracker() const;
    CraftTracker* craftTracker() const;
    EditModeBuilder* editModeBuilder() const;

private:
    bool ApplyFile(const std::string& text);
    void PutBackHeldPiece();
    void TidyLeftoverTemporary();
    bool StopRequested();
    void KeepOutOfRangeSave(const std::string& text, const std::vector<std::string>& notes);
    SaveLimits CurrentLimits() const;
    Vector3 FigureSpot(Vector3 scenePosition) const;
    void KeepBrokenSave(const std::string& reason);
    void ReserveFigure(Component* figure, const ItemSO* itemSO, ItemType itemType, int id);

    Subscription pauseListener;
    Subscription quitListener;
};
