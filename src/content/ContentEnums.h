#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

// The enumerations of the content tables. Their numbers are stored in the save
// file and must never change; the content files name the members instead.

enum class ItemType : int32_t {
    None = 0,
    Coin = 1000, Gem = 1001, Lighting = 1002, EXP = 1003,
    Wood = 2000, Soil = 2001, Wool = 2002, Metal = 2003,
    Board = 3000, Stick = 3001, Paper = 3002, Brick = 3003, Glass = 3004, Sand = 3005, Cushion = 3006, Fabric = 3007,
    Room_Chair = 4000, Room_Desk = 4001, Room_Drawer = 4002, Room_Floor = 4003, Room_Bed = 4004, Room_Wall = 4005,
    Room_FlowerPot = 4006, Room_Light = 4007, Room_Window = 4008, Room_Dresser = 4009, Room_Rug = 4010,
    LivingRoom_Floor = 4100, LivingRoom_FirePlace = 4101, LivingRoom_FlowerPot = 4102, LivingRoom_Sofa_S = 4103,
    LivingRoom_Sofa_L = 4104, LivingRoom_Table = 4105, LivingRoom_Wall = 4106, LivingRoom_Carpet = 4107,
    LivingRoom_Clock = 4108, LivingRoom_Shelf = 4109, LivingRoom_Light = 4110,
    Apple = 5000,
    Recipe = 6000, WorkBench = 6001, Key = 6002, Cat = 6003, Girl = 6004,
};

enum class ItemCategory : int32_t { Coin = 0, Gem = 1, Lightning = 2, Inventory = 3, Level = 4, CraftTable = 5 };
enum class InventoryCategory : int32_t { None = 0, Furniture = 1, Ingredient = 2 };
enum class Supplier : int32_t { None = 0, Store = 1, Craft = 2 };
enum class ItemTier : int32_t { COMMON = 0, UNCOMMON = 1, RARE = 2, EPIC = 3 };
enum class CraftTableType : int32_t { Wood_WorkBench = 0, Soil_WorkBench = 1, Wool_WorkBench = 2 };
enum class TileType : int32_t { NoHouse = 0, Wall = 1, Floor = 2, Inactive = 3 };

enum class QuestSetType : int32_t {
    Quest_Room_1 = 0, Quest_Room_2 = 1, Quest_Room_3 = 2, Quest_Room_4 = 3,
    Quest_LivingRoom_1 = 4, Quest_LivingRoom_2 = 5, Quest_LivingRoom_3 = 6,
};
enum class QuestType : int32_t { Main = 0, Sub = 1 };
enum class QuestBehavior : int32_t {
    Craft = 0, Obtain = 1, Deliver = 2, Repair = 3, Buy = 4, Clean = 5,
    AchieveLevel = 6, Learn = 7, ActiveRoom = 8, ActiveWorkBench = 9,
};
enum class RoomType : int32_t { Room = 0, LivingRoom = 1 };
enum class ItemPoolStage : int32_t { Wood = 0, Soil = 1, Wool = 2 };

enum class DialgoueType : int32_t { Prologue = 0 };
enum class Character : int32_t { NONE = 0, Cat = 1, Girl = 2 };
enum class CatDialogueType : int32_t { GetCoin = 0 };
enum class ColorEnum : int32_t { IMPOSSIBLE_RED = 0, NORMAL_BLACK = 1 };
enum class AudioClipEnum : int32_t { CUSTOMER_COIN_SFX = 0, BUTTON_CLICK_SFX = 1, POPUP_OPEN_SFX = 2, FARM_OPEN_SFX = 3 };
enum class OnBoardType : int32_t {
    CLICK = 0, CLEAN_ALARM = 1, FIX_FURNITURE = 2, CRAFT = 3, STORE = 4, QUEST = 5, OnBoardEnd = 6, UNLOCK_LIVINGROOM = 7,
};
enum class WallType : int32_t { None = 0, Basic_Room_Wall = 1, Basic_LivingRoom_Wall = 2, Basic_Room_Wall_Corrider = 1000 };
enum class FloorType : int32_t { None = 0, Basic_RoomFloor = 1, Basic_LivingRoomFloor = 2 };

// Name tables: EnumTraits<E>::typeName and EnumTraits<E>::members, in declaration order.
template <typename E>
struct EnumTraits;

#define NYANGJIP_ENUM_MEMBER(E, m) std::pair<E, std::string_view> { E::m, #m }

template <>
struct EnumTraits<ItemType> {
    static constexpr std::string_view typeName = "ItemType";
    static constexpr auto members = std::to_array<std::pair<ItemType, std::string_view>>({
        NYANGJIP_ENUM_MEMBER(ItemType, None),
        NYANGJIP_ENUM_MEMBER(ItemType, Coin), NYANGJIP_ENUM_MEMBER(ItemType, Gem),
        NYANGJIP_ENUM_MEMBER(ItemType, Lighting), NYANGJIP_ENUM_MEMBER(ItemType, EXP),
        NYANGJIP_ENUM_MEMBER(ItemType, Wood), NYANGJIP_ENUM_MEMBER(ItemType, Soil),
        NYANGJIP_ENUM_MEMBER(ItemType, Wool), NYANGJIP_ENUM_MEMBER(ItemType, Metal),
        NYANGJIP_ENUM_MEMBER(ItemType, Board), NYANGJIP_ENUM_MEMBER(ItemType, Stick),
        NYANGJIP_ENUM_MEMBER(ItemType, Paper), NYANGJIP_ENUM_MEMBER(ItemType, Brick),
        NYANGJIP_ENUM_MEMBER(ItemType, Glass), NYANGJIP_ENUM_MEMBER(ItemType, Sand),
        NYANGJIP_ENUM_MEMBER(ItemType, Cushion), NYANGJIP_ENUM_MEMBER(ItemType, Fabric),
        NYANGJIP_ENUM_MEMBER(ItemType, Room_Chair), NYANGJIP_ENUM_MEMBER(ItemType, Room_Desk),
        NYANGJIP_ENUM_MEMBER(ItemType, Room_Drawer), NYANGJIP_ENUM_MEMBER(ItemType, Room_Floor),
        NYANGJIP_ENUM_MEMBER(ItemType, Room_Bed), NYANGJIP_ENUM_MEMBER(ItemType, Room_Wall),
        NYANGJIP_ENUM_MEMBER(ItemType, Room_FlowerPot), NYANGJIP_ENUM_MEMBER(ItemType, Room_Light),
        NYANGJIP_ENUM_MEMBER(ItemType, Room_Window), NYANGJIP_ENUM_MEMBER(ItemType, Room_Dresser),
        NYANGJIP_ENUM_MEMBER(ItemType, Room_Rug),
        NYANGJIP_ENUM_MEMBER(ItemType, LivingRoom_Floor), NYANGJIP_ENUM_MEMBER(ItemType, LivingRoom_FirePlace),
        NYANGJIP_ENUM_MEMBER(ItemType, LivingRoom_FlowerPot), NYANGJIP_ENUM_MEMBER(ItemType, LivingRoom_Sofa_S),
        NYANGJIP_ENUM_MEMBER(ItemType, LivingRoom_Sofa_L), NYANGJIP_ENUM_MEMBER(ItemType, LivingRoom_Table),
        NYANGJIP_ENUM_MEMBER(ItemType, LivingRoom_Wall), NYANGJIP_ENUM_MEMBER(ItemType, LivingRoom_Carpet),
        NYANGJIP_ENUM_MEMBER(ItemType, LivingRoom_Clock), NYANGJIP_ENUM_MEMBER(ItemType, LivingRoom_Shelf),
        NYANGJIP_ENUM_MEMBER(ItemType, LivingRoom_Light),
        NYANGJIP_ENUM_MEMBER(ItemType, Apple),
        NYANGJIP_ENUM_MEMBER(ItemType, Recipe), NYANGJIP_ENUM_MEMBER(ItemType, WorkBench),
        NYANGJIP_ENUM_MEMBER(ItemType, Key), NYANGJIP_ENUM_MEMBER(ItemType, Cat),
        NYANGJIP_ENUM_MEMBER(ItemType, Girl),
    });
};

template <>
struct EnumTraits<ItemCategory> {
    static constexpr std::string_view typeName = "ItemCategory";
    static constexpr auto members = std::to_array<std::pair<ItemCategory, std::string_view>>({
        NYANGJIP_ENUM_MEMBER(ItemCategory, Coin), NYANGJIP_ENUM_MEMBER(ItemCategory, Gem),
        NYANGJIP_ENUM_MEMBER(ItemCategory, Lightning), NYANGJIP_ENUM_MEMBER(ItemCategory, Inventory),
        NYANGJIP_ENUM_MEMBER(ItemCategory, Level), NYANGJIP_ENUM_MEMBER(ItemCategory, CraftTable),
    });
};

template <>
struct EnumTraits<InventoryCategory> {
    static constexpr std::string_view typeName = "InventoryCategory";
    static constexpr auto members = std::to_array<std::pair<InventoryCategory, std::string_view>>({
        NYANGJIP_ENUM_MEMBER(InventoryCategory, None), NYANGJIP_ENUM_MEMBER(InventoryCategory, Furniture),
        NYANGJIP_ENUM_MEMBER(InventoryCategory, Ingredient),
    });
};

template <>
struct EnumTraits<Supplier> {
    static constexpr std::string_view typeName = "Supplier";
    static constexpr auto members = std::to_array<std::pair<Supplier, std::string_view>>({
        NYANGJIP_ENUM_MEMBER(Supplier, None), NYANGJIP_ENUM_MEMBER(Supplier, Store),
        NYANGJIP_ENUM_MEMBER(Supplier, Craft),
    });
};

template <>
struct EnumTraits<ItemTier> {
    static constexpr std::string_view typeName = "ItemTier";
    static constexpr auto members = std::to_array<std::pair<ItemTier, std::string_view>>({
        NYANGJIP_ENUM_MEMBER(ItemTier, COMMON), NYANGJIP_ENUM_MEMBER(ItemTier, UNCOMMON),
        NYANGJIP_ENUM_MEMBER(ItemTier, RARE), NYANGJIP_ENUM_MEMBER(ItemTier, EPIC),
    });
};

template <>
struct EnumTraits<CraftTableType> {
    static constexpr std::string_view typeName = "CraftTableType";
    static constexpr auto members = std::to_array<std::pair<CraftTableType, std::string_view>>({
        NYANGJIP_ENUM_MEMBER(CraftTableType, Wood_WorkBench), NYANGJIP_ENUM_MEMBER(CraftTableType, Soil_WorkBench),
        NYANGJIP_ENUM_MEMBER(CraftTableType, Wool_WorkBench),
    });
};

template <>
struct EnumTraits<TileType> {
    static constexpr std::string_view typeName = "TileType";
    static constexpr auto members = std::to_array<std::pair<TileType, std::string_view>>({
        NYANGJIP_ENUM_MEMBER(TileType, NoHouse), NYANGJIP_ENUM_MEMBER(TileType, Wall),
        NYANGJIP_ENUM_MEMBER(TileType, Floor), NYANGJIP_ENUM_MEMBER(TileType, Inactive),
    });
};

template <>
struct EnumTraits<QuestSetType> {
    static constexpr std::string_view typeName = "QuestSetType";
    static constexpr auto members = std::to_array<std::pair<QuestSetType, std::string_view>>({
        NYANGJIP_ENUM_MEMBER(QuestSetType, Quest_Room_1), NYANGJIP_ENUM_MEMBER(QuestSetType, Quest_Room_2),
        NYANGJIP_ENUM_MEMBER(QuestSetType, Quest_Room_3), NYANGJIP_ENUM_MEMBER(QuestSetType, Quest_Room_4),
        NYANGJIP_ENUM_MEMBER(QuestSetType, Quest_LivingRoom_1), NYANGJIP_ENUM_MEMBER(QuestSetType, Quest_LivingRoom_2),
        NYANGJIP_ENUM_MEMBER(QuestSetType, Quest_LivingRoom_3),
    });
};

template <>
struct EnumTraits<QuestType> {
    static constexpr std::string_view typeName = "QuestType";
    static constexpr auto members = std::to_array<std::pair<QuestType, std::string_view>>({
        NYANGJIP_ENUM_MEMBER(QuestType, Main), NYANGJIP_ENUM_MEMBER(QuestType, Sub),
    });
};

template <>
struct EnumTraits<QuestBehavior> {
    static constexpr std::string_view typeName = "QuestBehavior";
    static constexpr auto members = std::to_array<std::pair<QuestBehavior, std::string_view>>({
        NYANGJIP_ENUM_MEMBER(QuestBehavior, Craft), NYANGJIP_ENUM_MEMBER(QuestBehavior, Obtain),
        NYANGJIP_ENUM_MEMBER(QuestBehavior, Deliver), NYANGJIP_ENUM_MEMBER(QuestBehavior, Repair),
        NYANGJIP_ENUM_MEMBER(QuestBehavior, Buy), NYANGJIP_ENUM_MEMBER(QuestBehavior, Clean),
        NYANGJIP_ENUM_MEMBER(QuestBehavior, AchieveLevel), NYANGJIP_ENUM_MEMBER(QuestBehavior, Learn),
        NYANGJIP_ENUM_MEMBER(QuestBehavior, ActiveRoom), NYANGJIP_ENUM_MEMBER(QuestBehavior, ActiveWorkBench),
    });
};

template <>
struct EnumTraits<RoomType> {
    static constexpr std::string_view typeName = "RoomType";
    static constexpr auto members = std::to_array<std::pair<RoomType, std::string_view>>({
        NYANGJIP_ENUM_MEMBER(RoomType, Room), NYANGJIP_ENUM_MEMBER(RoomType, LivingRoom),
    });
};

template <>
struct EnumTraits<ItemPoolStage> {
    static constexpr std::string_view typeName = "ItemPoolStage";
    static constexpr auto members = std::to_array<std::pair<ItemPoolStage, std::string_view>>({
        NYANGJIP_ENUM_MEMBER(ItemPoolStage, Wood), NYANGJIP_ENUM_MEMBER(ItemPoolStage, Soil),
        NYANGJIP_ENUM_MEMBER(ItemPoolStage, Wool),
    });
};

template <>
struct EnumTraits<DialgoueType> {
    static constexpr std::string_view typeName = "DialgoueType";
    static constexpr auto members = std::to_array<std::pair<DialgoueType, std::string_view>>({
        NYANGJIP_ENUM_MEMBER(DialgoueType, Prologue),
    });
};

template <>
struct EnumTraits<Character> {
    static constexpr std::string_view typeName = "Character";
    static constexpr auto members = std::to_array<std::pair<Character, std::string_view>>({
        NYANGJIP_ENUM_MEMBER(Character, NONE), NYANGJIP_ENUM_MEMBER(Character, Cat),
        NYANGJIP_ENUM_MEMBER(Character, Girl),
    });
};

template <>
struct EnumTraits<CatDialogueType> {
    static constexpr std::string_view typeName = "CatDialogueType";
    static constexpr auto members = std::to_array<std::pair<CatDialogueType, std::string_view>>({
        NYANGJIP_ENUM_MEMBER(CatDialogueType, GetCoin),
    });
};

template <>
struct EnumTraits<ColorEnum> {
    static constexpr std::string_view typeName = "ColorEnum";
    static constexpr auto members = std::to_array<std::pair<ColorEnum, std::string_view>>({
        NYANGJIP_ENUM_MEMBER(ColorEnum, IMPOSSIBLE_RED), NYANGJIP_ENUM_MEMBER(ColorEnum, NORMAL_BLACK),
    });
};

template <>
struct EnumTraits<AudioClipEnum> {
    static constexpr std::string_view typeName = "AudioClipEnum";
    static constexpr auto members = std::to_array<std::pair<AudioClipEnum, std::string_view>>({
        NYANGJIP_ENUM_MEMBER(AudioClipEnum, CUSTOMER_COIN_SFX), NYANGJIP_ENUM_MEMBER(AudioClipEnum, BUTTON_CLICK_SFX),
        NYANGJIP_ENUM_MEMBER(AudioClipEnum, POPUP_OPEN_SFX), NYANGJIP_ENUM_MEMBER(AudioClipEnum, FARM_OPEN_SFX),
    });
};

template <>
struct EnumTraits<OnBoardType> {
    static constexpr std::string_view typeName = "OnBoardType";
    static constexpr auto members = std::to_array<std::pair<OnBoardType, std::string_view>>({
        NYANGJIP_ENUM_MEMBER(OnBoardType, CLICK), NYANGJIP_ENUM_MEMBER(OnBoardType, CLEAN_ALARM),
        NYANGJIP_ENUM_MEMBER(OnBoardType, FIX_FURNITURE), NYANGJIP_ENUM_MEMBER(OnBoardType, CRAFT),
        NYANGJIP_ENUM_MEMBER(OnBoardType, STORE), NYANGJIP_ENUM_MEMBER(OnBoardType, QUEST),
        NYANGJIP_ENUM_MEMBER(OnBoardType, OnBoardEnd), NYANGJIP_ENUM_MEMBER(OnBoardType, UNLOCK_LIVINGROOM),
    });
};

template <>
struct EnumTraits<WallType> {
    static constexpr std::string_view typeName = "WallType";
    static constexpr auto members = std::to_array<std::pair<WallType, std::string_view>>({
        NYANGJIP_ENUM_MEMBER(WallType, None), NYANGJIP_ENUM_MEMBER(WallType, Basic_Room_Wall),
        NYANGJIP_ENUM_MEMBER(WallType, Basic_LivingRoom_Wall), NYANGJIP_ENUM_MEMBER(WallType, Basic_Room_Wall_Corrider),
    });
};

template <>
struct EnumTraits<FloorType> {
    static constexpr std::string_view typeName = "FloorType";
    static constexpr auto members = std::to_array<std::pair<FloorType, std::string_view>>({
        NYANGJIP_ENUM_MEMBER(FloorType, None), NYANGJIP_ENUM_MEMBER(FloorType, Basic_RoomFloor),
        NYANGJIP_ENUM_MEMBER(FloorType, Basic_LivingRoomFloor),
    });
};

#undef NYANGJIP_ENUM_MEMBER

// The member with that exact name, or nothing.
template <typename E>
constexpr std::optional<E> EnumFromName(std::string_view name)
{
    for (const auto& [value, memberName] : EnumTraits<E>::members) {
        if (memberName == name) {
            return value;
        }
    }
    return std::nullopt;
}

// The member's name, or an empty view for a number that names no member.
template <typename E>
constexpr std::string_view EnumToName(E value)
{
    for (const auto& [member, memberName] : EnumTraits<E>::members) {
        if (member == value) {
            return memberName;
        }
    }
    return {};
}

// The member with that number (as stored in the save file), or nothing.
template <typename E>
constexpr std::optional<E> EnumFromNumber(int32_t number)
{
    for (const auto& [member, memberName] : EnumTraits<E>::members) {
        if (static_cast<int32_t>(member) == number) {
            return member;
        }
    }
    return std::nullopt;
}
