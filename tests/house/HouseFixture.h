/*
 * Assembles a working house scene for the tests and gives them handles to its parts. The
 * constructor builds the shared pieces in one assembly; a test then makes items with
 * FurnitureItem, describes slots with them and passes the plans to BuildRoom, which turns them
 * into a RoomLayout for the game's own builder. Items must exist before the room, because a plan
 * points to its item and the builders read the recipe and item tables. Slot then fetches the built
 * slots, and Step runs the frames in which effects and button looks move on.
 */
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
#include "editmode/EditModeBuilder.h"
#include "editmode/EditModeOnOffManager.h"
#include "editmode/EditModeViews.h"
#include "house/BrokenFurniture.h"
#include "house/ChallengeFurniture.h"
#include "house/ChallengeFurnitureBuilder.h"
#include "house/FloorBuilder.h"
#include "house/Furniture.h"
#include "house/House.h"
#include "house/HouseBuilder.h"
#include "house/HouseLayout.h"
#include "house/HouseViews.h"
#include "house/Room.h"
#include "house/StageManager.h"
#include "house/TrashManager.h"
#include "house/TrashObject.h"
#include "house/UI_CleanTrash.h"
#include "house/UI_FurnitureBuild.h"
#include "house/UI_SetLockAlarm.h"
#include "house/WallAndFloor.h"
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
#include "platform/ui/Text.h"
#include "player/ItemLibrary.h"
#include "player/PlayerBuilder.h"
#include "store/StoreBuilder.h"
#include "store/UI_NoCoinPopup.h"
#include "ui/UIManager.h"
#include "ui/popup/PopupObject.h"

// A small house built by the game's builders over small content: the player
// hub, the item library with one recipe per slot item, the house with its
// grid and edit mode, a camera, the UI hub with the house's screens, and a
// room whose sets and slots a test lays out. Time moves only through Step.
struct HouseFixture : PlayerFixture {
    // What a test says about one slot. The defaults let it name just what matters: { desk,
    // State::Broken } is a broken furniture slot that started as Trash and has no trash pieces. A
    // floorType other than None makes it a floor slot.
    struct SlotPlan {
        ItemSO* item = nullptr;
        FurnitureState currentState = FurnitureState::Trash;
        FurnitureState originState = FurnitureState::Trash;
        int trashCount = 0;
        int trashCost = 0;
        FloorType floorType = FloorType::None;
    };

    // A deque and not a vector, because recipeTable keeps the address of each recipe. Adding to
    // the end of a deque leaves earlier elements where they are, while a growing vector would move
    // them and break those pointers.
    std::deque<RecipeSO> recipes;
    // These are references into content, so an entry a test adds reaches the same tables the
    // builders were given.
    RecipeTableSO& recipeTable = content.recipeTable;
    ItemTableSO& itemTable = content.itemTable;
    WallTableSO& wallTable = content.wallTable;
    FloorTableSO& floorTable = content.floorTable;
    CorriderWallTableSO& corridorTable = content.corriderWallTable;
    HouseLayout layout;
    HouseParts house;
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
        library = BuildItemLibrary(*scene.CreateObject("Library"), content);
        stage = scene.CreateObject("Stage")->AddComponent<StageManager>();
        // The edit mode managers come first because the house is built on their tiles. Connecting
        // the two has to wait until the house exists.
        EditModeParts editMode = BuildEditModeManagers(scene);
        editModeBuilder = editMode.builder;
        house = BuildHouse(scene, content, layout, *editMode.tiles, *stage);
        BuildFurnitureSpawner(house);
        furnitureHolder = house.furnitureHolder;
        ConnectEditModeToHouse(editMode, house);
        scene.CreateObject("Camera")->AddComponent<Camera>()->orthographicSize = 3;
        ui = scene.CreateObject("UI")->AddComponent<UIManager>();
        GameObject* canvas = scene.CreateObject("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        // Built ahead of the house's screens, which are handed this object below.
        noCoin = BuildNoCoinPopup(*canvas, *ui);
        noCoinObject = noCoin->gameObject;
        // {0} is where the level goes. The text is set before the screens are built, since they
        // are given this layout.
        layout.setLockText = "레벨 {0}\n필요";
        BuildHouseScreens(*canvas, *ui, layout, { noCoinObject });
        // The reward anchors the hub places in the world at its start.
        ui->coinHolderRect = canvas->CreateChild("Coins")->AddComponent<RectTransform>();
        ui->inventoryHolderRect = canvas->CreateChild("Inventory")->AddComponent<RectTransform>();
        scene.EndAssembly();
        craftTracker->ActivateCraft(CraftTableType::Wood_WorkBench);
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
        // Asks the recipe's own list, because the parameter has been moved from by now and no
        // longer tells whether there were ingredients.
        recipe.NoIngredient = recipe.recipeIngredients.empty();
        recipeTable.recipes.push_back(&recipe);
        itemTable.Table.push_back(item);
        return item;
    }

    // One open room with the sets of slots given, slots standing 3 units
    // apart on the row 2 units below the origin, each slot's trash lying
    // in a row from its anchor.
    Room* BuildRoom(const std::vector<std::vector<SlotPlan>>& sets)
    {
        RoomLayout room;
        room.isActivated = true;
        room.wallSprite = "room_wall_shabby";
        room.floorSprite = "room_floor_shabby";
        // Anchors count cells of half a unit: y -4 lies 2 units down, and 6 cells to the right are
        // 3 units. The third slot, for example, stands at cell x 12.
        Vector3Int anchor { 0, -4, 0 };
        int setNumber = 0;
        for (const auto& slots : sets) {
            SetLayout& set = room.sets.emplace_back();
            set.setNumber = setNumber++;
            // Set 0 needs level 2, set 1 level 3, and so on.
            set.requiredLevel = set.setNumber + 2;
            // Ids start again from 0 in each set, while the anchor runs on across the sets, so
            // slots of different sets do not stand on top of each other.
            int id = 0;
            for (const SlotPlan& plan : slots) {
                set.furnitures.push_back(SlotOf(plan, id++, anchor));
                anchor.x += 6;
            }
        }
        scene.BeginAssembly();
        // The leading :: is needed: inside this method the plain name means the fixture's own
        // BuildRoom, which hides the builder's function.
        Room* built = ::BuildRoom(house, content, layout, room, *stage);
        // Links over the whole scene, so whatever should be linked to the room must have been
        // created before this call.
        LinkFeatures(scene.Root());
        // The builder wires every reference the room's pieces require.
        for (const std::string& line : scene.MissingReferences())
            EXPECT_EQ(line.find("(on " + built->gameObject->Path()), std::string::npos) << line;
        scene.EndAssembly();
        // Follows the room built last; after a second BuildRoom it no longer refers to the first
        // room's walls and floor.
        wallAndFloor = house.house->wallAndFloorContainer.back().WallAndFloor;
        return built;
    }

    static SlotLayout SlotOf(const SlotPlan& plan, int id, Vector3Int anchor)
    {
        SlotLayout slot;
        slot.id = id;
        slot.item = plan.item;
        slot.anchor = anchor;
        slot.currentState = plan.currentState;
        slot.originState = plan.originState;
        slot.trashCost = plan.trashCost;
        // The floor type alone decides the kind of slot. With None the layout keeps its default
        // builder.
        if (plan.floorType != FloorType::None) {
            slot.builder = BuilderKind::Floor;
            slot.floorType = plan.floorType;
        }
        // Pieces lie one cell apart, starting on the anchor: a slot at x 6 with three pieces has
        // them at 6, 7 and 8. A count of 0 leaves the slot without trash.
        for (int index = 0; index < plan.trashCount; ++index)
            slot.trash.push_back({ { anchor.x + index, anchor.y, 0 }, "trash_1" });
        return slot;
    }

    // Advances game time in frames of 1/60 s.
    void Step(float seconds)
    {
        // The added half rounds to the nearest frame. Plain truncation could turn 1.0f / 60 into
        // no frame at all if the product came out just under 1; 1.05 seconds gives 63 frames.
        const int frames = static_cast<int>(seconds * 60 + 0.5f);
        for (int frame = 0; frame < frames; ++frame) {
            scene.Step(1.0f / 60);
            scene.FinishFrame();
        }
    }

    static ChallengeFurniture* Slot(Room& room, int set, int index)
    {
        // Both numbers are positions counted from 0 and are not checked, so they must lie within
        // the plans given to BuildRoom.
        return room.setContainer[set].furnitures[index].challengeFurniture;
    }
};
