#pragma once

#include "platform/EnumTable.h"

// The enumerations of the content tables. Their numbers are stored in the save
// file and must never change; the content files name the members instead.

// clang-format off
#define NYANGJIP_ITEM_TYPE(X) \
    X(None, 0) \
    X(Coin, 1000) \
    X(Gem, 1001) \
    X(Lighting, 1002) \
    X(EXP, 1003) \
    X(Wood, 2000) \
    X(Soil, 2001) \
    X(Wool, 2002) \
    X(Metal, 2003) \
    X(Board, 3000) \
    X(Stick, 3001) \
    X(Paper, 3002) \
    X(Brick, 3003) \
    X(Glass, 3004) \
    X(Sand, 3005) \
    X(Cushion, 3006) \
    X(Fabric, 3007) \
    X(Room_Chair, 4000) \
    X(Room_Desk, 4001) \
    X(Room_Drawer, 4002) \
    X(Room_Floor, 4003) \
    X(Room_Bed, 4004) \
    X(Room_Wall, 4005) \
    X(Room_FlowerPot, 4006) \
    X(Room_Light, 4007) \
    X(Room_Window, 4008) \
    X(Room_Dresser, 4009) \
    X(Room_Rug, 4010) \
    X(LivingRoom_Floor, 4100) \
    X(LivingRoom_FirePlace, 4101) \
    X(LivingRoom_FlowerPot, 4102) \
    X(LivingRoom_Sofa_S, 4103) \
    X(LivingRoom_Sofa_L, 4104) \
    X(LivingRoom_Table, 4105) \
    X(LivingRoom_Wall, 4106) \
    X(LivingRoom_Carpet, 4107) \
    X(LivingRoom_Clock, 4108) \
    X(LivingRoom_Shelf, 4109) \
    X(LivingRoom_Light, 4110) \
    X(Apple, 5000) \
    X(Recipe, 6000) \
    X(WorkBench, 6001) \
    X(Key, 6002) \
    X(Cat, 6003) \
    X(Girl, 6004)
// clang-format on
NYANGJIP_ENUM(ItemType, NYANGJIP_ITEM_TYPE)

#define NYANGJIP_ITEM_CATEGORY(X) X(Coin, 0) X(Gem, 1) X(Lightning, 2) X(Inventory, 3) X(Level, 4) X(CraftTable, 5)
NYANGJIP_ENUM(ItemCategory, NYANGJIP_ITEM_CATEGORY)

#define NYANGJIP_INVENTORY_CATEGORY(X) X(None, 0) X(Furniture, 1) X(Ingredient, 2)
NYANGJIP_ENUM(InventoryCategory, NYANGJIP_INVENTORY_CATEGORY)

#define NYANGJIP_SUPPLIER(X) X(None, 0) X(Store, 1) X(Craft, 2)
NYANGJIP_ENUM(Supplier, NYANGJIP_SUPPLIER)

#define NYANGJIP_ITEM_TIER(X) X(COMMON, 0) X(UNCOMMON, 1) X(RARE, 2) X(EPIC, 3)
NYANGJIP_ENUM(ItemTier, NYANGJIP_ITEM_TIER)

#define NYANGJIP_CRAFT_TABLE_TYPE(X) X(Wood_WorkBench, 0) X(Soil_WorkBench, 1) X(Wool_WorkBench, 2)
NYANGJIP_ENUM(CraftTableType, NYANGJIP_CRAFT_TABLE_TYPE)

#define NYANGJIP_TILE_TYPE(X) X(NoHouse, 0) X(Wall, 1) X(Floor, 2) X(Inactive, 3)
NYANGJIP_ENUM(TileType, NYANGJIP_TILE_TYPE)

// clang-format off
#define NYANGJIP_QUEST_SET_TYPE(X) \
    X(Quest_Room_1, 0) \
    X(Quest_Room_2, 1) \
    X(Quest_Room_3, 2) \
    X(Quest_Room_4, 3) \
    X(Quest_LivingRoom_1, 4) \
    X(Quest_LivingRoom_2, 5) \
    X(Quest_LivingRoom_3, 6)
// clang-format on
NYANGJIP_ENUM(QuestSetType, NYANGJIP_QUEST_SET_TYPE)

#define NYANGJIP_QUEST_TYPE(X) X(Main, 0) X(Sub, 1)
NYANGJIP_ENUM(QuestType, NYANGJIP_QUEST_TYPE)

// clang-format off
#define NYANGJIP_QUEST_BEHAVIOR(X) \
    X(Craft, 0) \
    X(Obtain, 1) \
    X(Deliver, 2) \
    X(Repair, 3) \
    X(Buy, 4) \
    X(Clean, 5) \
    X(AchieveLevel, 6) \
    X(Learn, 7) \
    X(ActiveRoom, 8) \
    X(ActiveWorkBench, 9)
// clang-format on
NYANGJIP_ENUM(QuestBehavior, NYANGJIP_QUEST_BEHAVIOR)

#define NYANGJIP_ROOM_TYPE(X) X(Room, 0) X(LivingRoom, 1)
NYANGJIP_ENUM(RoomType, NYANGJIP_ROOM_TYPE)

#define NYANGJIP_ITEM_POOL_STAGE(X) X(Wood, 0) X(Soil, 1) X(Wool, 2)
NYANGJIP_ENUM(ItemPoolStage, NYANGJIP_ITEM_POOL_STAGE)

#define NYANGJIP_DIALGOUE_TYPE(X) X(Prologue, 0)
NYANGJIP_ENUM(DialgoueType, NYANGJIP_DIALGOUE_TYPE)

#define NYANGJIP_CHARACTER(X) X(NONE, 0) X(Cat, 1) X(Girl, 2)
NYANGJIP_ENUM(Character, NYANGJIP_CHARACTER)

#define NYANGJIP_CAT_DIALOGUE_TYPE(X) X(GetCoin, 0)
NYANGJIP_ENUM(CatDialogueType, NYANGJIP_CAT_DIALOGUE_TYPE)

#define NYANGJIP_COLOR_ENUM(X) X(IMPOSSIBLE_RED, 0) X(NORMAL_BLACK, 1)
NYANGJIP_ENUM(ColorEnum, NYANGJIP_COLOR_ENUM)

// clang-format off
#define NYANGJIP_AUDIO_CLIP_ENUM(X) \
    X(CUSTOMER_COIN_SFX, 0) \
    X(BUTTON_CLICK_SFX, 1) \
    X(POPUP_OPEN_SFX, 2) \
    X(FARM_OPEN_SFX, 3)
// clang-format on
NYANGJIP_ENUM(AudioClipEnum, NYANGJIP_AUDIO_CLIP_ENUM)

// clang-format off
#define NYANGJIP_ON_BOARD_TYPE(X) \
    X(CLICK, 0) \
    X(CLEAN_ALARM, 1) \
    X(FIX_FURNITURE, 2) \
    X(CRAFT, 3) \
    X(STORE, 4) \
    X(QUEST, 5) \
    X(OnBoardEnd, 6) \
    X(UNLOCK_LIVINGROOM, 7)
// clang-format on
NYANGJIP_ENUM(OnBoardType, NYANGJIP_ON_BOARD_TYPE)

// Where a tutorial target stands: a button in the room or on the screen.
// clang-format off
#define NYANGJIP_ON_BOARD_LOCATION(X) \
    X(NONE, 0) \
    X(WORLD, 1) \
    X(UI, 2)
// clang-format on
NYANGJIP_ENUM(OnBoardLocation, NYANGJIP_ON_BOARD_LOCATION)

// clang-format off
#define NYANGJIP_WALL_TYPE(X) \
    X(None, 0) \
    X(Basic_Room_Wall, 1) \
    X(Basic_LivingRoom_Wall, 2) \
    X(Basic_Room_Wall_Corrider, 1000)
// clang-format on
NYANGJIP_ENUM(WallType, NYANGJIP_WALL_TYPE)

#define NYANGJIP_FLOOR_TYPE(X) X(None, 0) X(Basic_RoomFloor, 1) X(Basic_LivingRoomFloor, 2)
NYANGJIP_ENUM(FloorType, NYANGJIP_FLOOR_TYPE)
