#pragma once

#include <deque>
#include <string>
#include <vector>

#include "../player/PlayerFixture.h"
#include "app/assembly/FeatureLinks.h"
#include "content/CorriderWallTableSO.h"
#include "content/FloorTableSO.h"
#include "content/ItemTableSO.h"
#include "content/RecipeTableSO.h"
#include "content/WallTableSO.h"
#include "house/BrokenFurniture.h"
#include "house/ChallengeFurniture.h"
#include "house/ChallengeFurnitureBuilder.h"
#include "house/FloorBuilder.h"
#include "house/Furniture.h"
#include "house/HouseViews.h"
#include "house/Room.h"
#include "house/StageManager.h"
#include "house/TrashManager.h"
#include "house/TrashObject.h"
#include "house/UI_CleanTrash.h"
#include "house/UI_FurnitureBuild.h"
#include "house/UI_SetLockAlarm.h"
#include "house/WallAndFloor.h"
#include "editmode/EditModeBuilder.h"
#include "editmode/EditModeOnOffManager.h"
#include "interior/TileDataManager.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Grid.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Tilemap.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "player/ItemLibrary.h"
#include "store/UI_NoCoinPopup.h"
#include "platform/ui/Text.h"
#include "ui/UIManager.h"
#include "ui/popup/PopupObject.h"

// A small house: the player hub, the item library with one recipe per slot
// item, the grid with its edit-mode builder, a camera, the UI hub with the
// house's screens, and a room whose sets and slots a test lays out. Time
// moves only through Step.
struct HouseFixture : PlayerFixture {
    struct SlotPlan {
        ItemSO* item = nullptr;
        FurnitureState currentState = FurnitureState::Trash;
        FurnitureState originState = FurnitureState::Trash;
        int trashCount = 0;
        int trashCost = 0;
        FloorType floorType = FloorType::None;
    };

    std::deque<RecipeSO> recipes;
    RecipeTableSO recipeTable;
    ItemTableSO itemTable;
    WallTableSO wallTable;
    FloorTableSO floorTable;
    CorriderWallTableSO corridorTable;
    std::deque<WallSO> walls;
    std::deque<FloorSO> floors;
    ItemLibrary* library = nullptr;
    EditModeBuilder* editModeBuilder = nullptr;
    UIManager* ui = nullptr;
    UI_NoCoinPopup* noCoin = nullptr;
    GameObject* noCoinObject = nullptr;
    StageManager* stage = nullptr;
    WallAndFloor* wallAndFloor = nullptr;
    GameObject* furnitureHolder = nullptr;

    HouseFixture()
    {
        scene.BeginAssembly();
        GameObject* hub = scene.CreateObject("Library");
        library = hub->AddComponent<ItemLibrary>();
        library->recipTable = &recipeTable;
        library->itemTable = &itemTable;
        library->wallTableSO = &wallTable;
        library->floorTableSO = &floorTable;
        library->corriderWallTableSO = &corridorTable;
        library->cleanOn = "clean_button_on";
        library->cleanOff = "clean_button_off";
        library->fixOn = "repair_button_on";
        library->fixOff = "repair_button_off";
        BuildGrid();
        scene.CreateObject("Camera")->AddComponent<Camera>()->orthographicSize = 3;
        stage = scene.CreateObject("Stage")->AddComponent<StageManager>();
        ui = scene.CreateObject("UI")->AddComponent<UIManager>();
        GameObject* canvas = scene.CreateObject("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        noCoinObject = canvas->CreateChild("NoCoin");
        noCoinObject->AddComponent<RectTransform>();
        noCoin = noCoinObject->AddComponent<UI_NoCoinPopup>();
        noCoin->popup = noCoinObject;
        noCoinObject->SetActive(false);
        ui->noCoinPopup = noCoin;
        ui->UI_CleanTrash = BuildCleanTrashPopup(*canvas);
        ui->UI_FurnitureBuild = BuildFurnitureBuildPopup(*canvas);
        ui->UI_SetLockAlarm = BuildSetLockAlarm(*canvas);
        scene.EndAssembly();
        craftTracker->ActivateCraft(CraftTableType::Wood_WorkBench);
    }

    void BuildGrid()
    {
        GameObject* gridObject = scene.CreateObject("Grid");
        auto* grid = gridObject->AddComponent<Grid>();
        GameObject* mapObject = gridObject->CreateChild("Construction");
        auto* map = mapObject->AddComponent<Tilemap>();
        map->layoutGrid = grid;
        GameObject* editObject = scene.CreateObject("EditMode");
        auto* editMode = editObject->AddComponent<EditModeOnOffManager>();
        editModeBuilder = editObject->AddComponent<EditModeBuilder>();
        auto* tiles = editObject->AddComponent<TileDataManager>();
        editMode->editModeBuilder = editModeBuilder;
        editMode->tileDataManager = tiles;
        editModeBuilder->contructionTilemap = map;
        tiles->gridLayout = grid;
        tiles->editModeBuilder = editModeBuilder;
        furnitureHolder = scene.CreateObject("Furnitures");
        editModeBuilder->furnitureTransform = furnitureHolder;
        editModeBuilder->furnitureTemplate = [](GameObject& object) {
            auto* renderer = object.AddComponent<SpriteRenderer>();
            object.AddComponent<BoxCollider2D>();
            object.AddComponent<Furniture>()->spriteRenderer = renderer;
        };
    }

    // A furniture item with its recipe of (ingredient, amount) and coins to hold.
    ItemSO* FurnitureItem(ItemType type, std::vector<RecipeIngredient> ingredients = {}, int requiredMoney = 0)
    {
        ItemSO* item = Item(type, ItemCategory::Inventory, InventoryCategory::Furniture, true);
        item->sprite = std::string(EnumToName(type));
        item->Size = { 2, 1, 1 };
        RecipeSO& recipe = recipes.emplace_back();
        recipe.ItemSo = item;
        recipe.recipeIngredients = std::move(ingredients);
        recipe.requiredMoney = requiredMoney;
        recipe.NoIngredient = recipe.recipeIngredients.empty();
        recipeTable.recipes.push_back(&recipe);
        itemTable.Table.push_back(item);
        return item;
    }

    // One room with the sets of slots given, slots standing 3 units apart.
    Room* BuildRoom(const std::vector<std::vector<SlotPlan>>& sets)
    {
        scene.BeginAssembly();
        GameObject* roomObject = scene.CreateObject("Room");
        auto* room = roomObject->AddComponent<Room>();
        room->isActivated = true;
        wallAndFloor = BuildWallAndFloor(*roomObject);
        float x = 0;
        int setNumber = 0;
        for (const auto& slots : sets) {
            Set set;
            set.setNumber = setNumber++;
            set.requiredLevel = set.setNumber + 2;
            int id = 0;
            for (const SlotPlan& plan : slots) {
                set.furnitures.push_back({ id++, BuildSlot(*roomObject, plan, { x, -2, 0 }) });
                x += 3;
            }
            room->setContainer.push_back(std::move(set));
        }
        stage->rooms.push_back(room);
        LinkFeatures(scene.Root());
        scene.EndAssembly();
        return room;
    }

    WallAndFloor* BuildWallAndFloor(GameObject& parent)
    {
        GameObject* object = parent.CreateChild("WallAndFloor");
        auto* styles = object->AddComponent<WallAndFloor>();
        styles->wall = object->CreateChild("Wall")->AddComponent<SpriteRenderer>();
        styles->floor = object->CreateChild("Floor")->AddComponent<SpriteRenderer>();
        styles->wall->sprite = "room_wall_shabby";
        styles->floor->sprite = "room_floor_shabby";
        return styles;
    }

    ChallengeFurniture* BuildSlot(GameObject& parent, const SlotPlan& plan, Vector3 position)
    {
        GameObject* object = parent.CreateChild("Slot_" + plan.item->itemName);
        auto* slot = object->AddComponent<ChallengeFurniture>();
        slot->furnitureSO = plan.item;
        slot->currentState = plan.currentState;
        slot->originState = plan.originState;
        slot->trashCost = plan.trashCost;

        GameObject* trashObject = object->CreateChild("Trash");
        auto* trash = trashObject->AddComponent<TrashManager>();
        trash->targetFurniture = slot;
        for (int index = 0; index < plan.trashCount; ++index) {
            GameObject* piece = trashObject->CreateChild("TrashObject" + std::to_string(index));
            piece->SetPosition(position + Vector3 { 0.5f * index, 0, 0 });
            piece->AddComponent<SpriteRenderer>()->sprite = "trash_1";
            auto* fade = piece->AddComponent<AnimationPlayer>();
            fade->playAutomatically = false;
            AnimationClip clip;
            clip.name = "ANI_Ingame_Clean_FadeOut";
            clip.length = 0.4f;
            fade->clips.push_back(clip);
            trash->trashObejcts.push_back(piece->AddComponent<TrashObject>());
        }
        GameObject* clean = trashObject->CreateChild("CleanButton");
        clean->AddComponent<SpriteRenderer>();
        trash->button = clean->AddComponent<Button>();
        trash->buttonObject = clean;
        trash->alarm = clean;
        trash->buttonYoffset = 0.5f;
        clean->SetActive(false);
        trashObject->SetActive(false);
        slot->trashManager = trash;

        GameObject* brokenObject = object->CreateChild("Broken");
        brokenObject->SetPosition(position);
        brokenObject->AddComponent<SpriteRenderer>()->sprite = plan.item->sprite;
        auto* fade = brokenObject->AddComponent<AnimationPlayer>();
        fade->playAutomatically = false;
        AnimationClip clip;
        clip.name = "Fade";
        clip.length = 0.5f;
        fade->clips.push_back(clip);
        auto* broken = brokenObject->AddComponent<BrokenFurniture>();
        broken->targetFurniture = slot;
        if (plan.floorType != FloorType::None) {
            auto* builder = brokenObject->AddComponent<FloorBuilder>();
            builder->wallAndFloor = wallAndFloor;
            builder->floorType = plan.floorType;
            broken->builder = builder;
            broken->type = FurnitureType::Floor;
        } else {
            broken->builder = brokenObject->AddComponent<ChallengeFurnitureBuilder>();
        }
        GameObject* repair = brokenObject->CreateChild("RepairButton");
        repair->AddComponent<SpriteRenderer>();
        broken->button = repair->AddComponent<Button>();
        broken->buttonGo = repair;
        broken->alarm = repair;
        repair->SetActive(false);
        brokenObject->SetActive(false);
        slot->brokenFurniture = broken;

        GameObject* lock = object->CreateChild("LockCanvas");
        GameObject* lockButton = lock->CreateChild("LockButton");
        lockButton->SetPosition(position);
        slot->lockButton = lockButton->AddComponent<Button>();
        slot->lockCanvas = lock;
        lock->SetActive(false);
        return slot;
    }

    // Advances game time in frames of 1/60 s.
    void Step(float seconds)
    {
        const int frames = static_cast<int>(seconds * 60 + 0.5f);
        for (int frame = 0; frame < frames; ++frame) {
            scene.Step(1.0f / 60);
            scene.FinishFrame();
        }
    }

    static ChallengeFurniture* Slot(Room& room, int set, int index)
    {
        return room.setContainer[set].furnitures[index].challengeFurniture;
    }
};
