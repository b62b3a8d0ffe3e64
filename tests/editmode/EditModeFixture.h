#pragma once

#include <deque>
#include <string>

#include "content/ContentDatabase.h"
#include "content/ItemSO.h"
#include "editmode/EditModeBuilder.h"
#include "editmode/EditModeOnOffManager.h"
#include "editmode/EditModePreview.h"
#include "editmode/EditModeViews.h"
#include "editmode/UI_EditButtons.h"
#include "editmode/UI_EditModeItemListView.h"
#include "editmode/UI_EditModeMenuButton.h"
#include "house/Furniture.h"
#include "house/HouseBuilder.h"
#include "house/HouseLayout.h"
#include "house/StageManager.h"
#include "interior/TileDataManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Grid.h"
#include "platform/render/RenderLayers.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Tilemap.h"
#include "platform/ui/Button.h"
#include "player/Inventory.h"
#include "player/Player.h"
#include "player/PlayerBuilder.h"
#include "state/GameManager.h"
#include "state/GameManagerBuilder.h"

// A small house for edit mode: half-unit cells from the origin, a floor of
// rows 0 to 3 and a wall of rows 4 and 5 over columns 0 to 9, of which
// columns 8 and 9 still belong to a locked room. A camera looks at it; the
// house, edit mode and its preview are built by the game's builders, the edit
// buttons are wired as the scene wires them.
struct EditModeFixture {
    Scene scene;
    ContentDatabase content;
    HouseLayout layout;
    std::deque<ItemSO> items;
    GameManager* gameManager = nullptr;
    Player* player = nullptr;
    Inventory* inventory = nullptr;
    Camera* camera = nullptr;
    Tilemap* construction = nullptr;
    Tilemap* inactive = nullptr;
    Tilemap* previewTiles = nullptr;
    EditModeOnOffManager* editMode = nullptr;
    EditModeBuilder* builder = nullptr;
    TileDataManager* tiles = nullptr;
    EditModePreview* preview = nullptr;
    UI_EditButtons* buttons = nullptr;

    EditModeFixture()
    {
        Log::SetEcho(false);
        Log::Clear();
        Screen::Set(800, 400);
        scene.BeginAssembly();
        gameManager = BuildGameManager(*scene.CreateObject("GameManager"), content.levelExpTable, TutorialStages::Play);
        PlayerHub hub = BuildPlayerHub(scene, *gameManager, content.levelExpTable);
        player = hub.player;
        inventory = hub.inventory;
        GameObject* cameraObject = scene.CreateObject("Camera");
        cameraObject->transform.localPosition = { 2.5f, 1.5f, -10 };
        camera = cameraObject->AddComponent<Camera>();
        camera->orthographicSize = 2;
        BuildGrid();
        BuildPreview();
        BuildScreens();
        scene.EndAssembly();
        Frame();
    }

    void Frame()
    {
        scene.Step(1.0f / 60);
        scene.FinishFrame();
    }

    const ItemSO* Item(ItemType type, Vector3Int size, bool carpet = false, TileType tileType = TileType::Floor)
    {
        ItemSO& item = items.emplace_back();
        item.itemType = type;
        item.itemName = std::string(EnumToName(type));
        item.sprite = item.itemName;
        item.Size = size;
        item.carpet = carpet;
        item.tileType = tileType;
        item.placeable = true;
        return &item;
    }

    // A placed piece as the house makes one: recorded as a decoration and on its grid.
    Furniture* Place(const ItemSO* item, Vector3Int anchor)
    {
        Vector3 position = tiles->CellInGameGridToWorld(anchor);
        if (item->Size.x & 1)
            position.x += 0.25f;
        GameObject* object = scene.CreateObject(item->itemName);
        object->layer = RenderLayers::EditMode;
        object->SetPosition(position);
        object->AddComponent<SpriteRenderer>()->pivot = { 0.5f, 0 };
        object->AddComponent<BoxCollider2D>();
        auto* furniture = object->AddComponent<Furniture>();
        furniture->Initialize(item, player->AddDeco(position, item->itemType));
        builder->InsertDataInGrid(item->carpet, position, item->Size);
        return furniture;
    }

    // Picks a placed piece in edit mode, as a tap on it does.
    void Pick(Furniture& furniture)
    {
        preview->InitializeForPlacedItem(furniture.itemSO, furniture.gameObject, furniture.gameObject->Position(),
            furniture.id);
        preview->ShowPreview();
        furniture.gameObject->SetActive(false);
    }

    // The screen point of a cell's centre.
    Vector2 ScreenOf(Vector3Int cell) const
    {
        Vector3 screen = camera->WorldToScreenPoint(construction->GetCellCenterWorld(cell));
        return { screen.x, screen.y };
    }

private:
    void BuildGrid()
    {
        layout.construction.rows = { "WWWWWWWWWW", "WWWWWWWWWW", "FFFFFFFFFF", "FFFFFFFFFF", "FFFFFFFFFF",
            "FFFFFFFFFF" };
        layout.inactive.rows = std::vector<std::string>(6, "........II");
        EditModeParts parts = BuildEditModeManagers(scene);
        editMode = parts.manager;
        builder = parts.builder;
        tiles = parts.tiles;
        auto* stage = scene.CreateObject("Stage")->AddComponent<StageManager>();
        world = BuildHouse(scene, content, layout, *tiles, *stage);
        BuildFurnitureSpawner(world);
        ConnectEditModeToHouse(parts, world);
        construction = world.construction;
        inactive = world.inactive;
    }

    void BuildPreview()
    {
        EditModeWorld built = BuildEditModeWorld(*world.world, *editMode);
        preview = built.preview;
        previewTiles = built.previewTilemap;
        buttons = scene.CreateObject("EditButtons")->AddComponent<UI_EditButtons>();
        buttons->editModePreview = preview;
        buttons->editModeBuilder = builder;
        buttons->cancelBtn = buttons->gameObject->CreateChild("Cancel")->AddComponent<Button>();
        buttons->rotationBtn = buttons->gameObject->CreateChild("Mirror")->AddComponent<Button>();
        buttons->storeBtn = buttons->gameObject->CreateChild("Store")->AddComponent<Button>();
        buttons->confirmBtn = buttons->gameObject->CreateChild("Place")->AddComponent<Button>();
        editMode->ui_EditButtons = buttons;
    }

    // The normal screen, the edit screen with its menu button and an item
    // list without entries; tests that look at them put their own in place.
    void BuildScreens()
    {
        GameObject* general = scene.CreateObject("GeneralUI");
        GameObject* editScreen = scene.CreateObject("EditUI");
        editScreen->SetActive(false);
        auto* menu = general->AddComponent<UI_EditModeMenuButton>();
        menu->button = general->AddComponent<Button>();
        menu->GeneralUIGroup = general;
        menu->EditModeUIGroup = editScreen;
        menu->editModeOnOffManager = editMode;
        editMode->uI_EditModeMenuButton = menu;
        auto* list = editScreen->AddComponent<UI_EditModeItemListView>();
        list->player = player;
        list->itemContainer = editScreen;
        editMode->uI_EditModeItemListView = list;
    }

    HouseParts world;
};
