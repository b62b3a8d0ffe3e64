#pragma once

#include "platform/Math.h"

#include <initializer_list>

class FurnitureSpawner;
class GameObject;
class Grid;
class House;
class RewardAcceter;
class Room;
class Scene;
class StageManager;
class Tilemap;
class RoomSetOpener;
class TileDataManager;
class UIManager;
struct ContentDatabase;
struct HouseLayout;
struct ItemSO;
struct RoomLayout;
struct UnLockRoomRewardTable;

// The render layer of the house's data maps, which no camera draws.
inline constexpr const char* GridDataLayer = "GridData";

struct HouseParts {
    // The root "House": the grid, the rooms and, once built, whoever lives there.
    GameObject* world = nullptr;
    Grid* grid = nullptr;
    Tilemap* construction = nullptr;
    Tilemap* inactive = nullptr;
    TileDataManager* tiles = nullptr;
    House* house = nullptr;
    FurnitureSpawner* spawner = nullptr;
    GameObject* furnitureHolder = nullptr;
    // The render layers a camera leaves out: the data maps.
    int hiddenLayers = 0;
};

// Builds the house as content/house.json lays it out: the grid with its
// construction and inactive maps (handed to tiles), the rooms with their walls
// and floors, sets and slots (each with its trash, broken piece, builder,
// world buttons and lock), and the lock covers. The rooms are added to stage.
// Call inside the scene's assembly.
HouseParts BuildHouse(Scene& scene, const ContentDatabase& content, const HouseLayout& layout, TileDataManager& tiles,
    StageManager& stage);

// One room of the layout, added to the built house and to stage. The
// layout's construction rows give the heights of its wall and floor.
Room* BuildRoom(HouseParts& house, const ContentDatabase& content, const HouseLayout& layout, const RoomLayout& room,
    StageManager& stage);

// Where an item standing on the anchor cell is placed: the bottom centre of its footprint.
Vector3 StandingPosition(const TileDataManager& tiles, Vector3Int anchor, const ItemSO& item);

// A piece of furniture as the house places one: its picture with the pivot at
// its feet, a collider and the Furniture component, drawn while editing.
void FurnitureTemplate(GameObject& object);

// The holder of placed furniture, with the spawner that puts the saved
// decorations back at start. Build it after the cat and the girl, so that it
// is the house's last child; they connect themselves to the spawner.
FurnitureSpawner* BuildFurnitureSpawner(HouseParts& house);

// The house's screens on the popup layer (lock notice with the layout's
// setLockText, cleaning popup, repair dialogue), wired into the UI hub and put
// beneath the shared popups that may open over them (each given by an object
// on the layer or inside one). Call inside the scene's assembly, after the UI
// object registry, so that it collects their keys.
void BuildHouseScreens(GameObject& popupLayer, UIManager& ui, const HouseLayout& layout,
    std::initializer_list<GameObject*> sharedPopups);

// Opening locked rooms: the new-area popup and the unlock popup on the popup
// layer (the hub learns the unlock popup), and an unlock button on the hud
// over the lock cover of every room the layout gives one. Call inside the
// scene's assembly, after BuildHouse.
void BuildRoomUnlocking(HouseParts& house, const HouseLayout& layout, GameObject& hud, GameObject& popupLayer,
    UIManager& ui, const UnLockRoomRewardTable& rewards, RewardAcceter& rewardAcceter, RoomSetOpener& stage);
