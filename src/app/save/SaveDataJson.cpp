#include "app/save/SaveDataJson.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

// One key of a record and the member that holds its value.
template <typename Record, typename Member>
struct Field {
    const char* key;
    Member Record::*member;
};

template <typename Record, typename Member>
constexpr Field<Record, Member> Key(const char* key, Member Record::*member)
{
    return { key, member };
}

// The one description of a record in the file: its keys in the file's order
// and the members they hold. Writing and reading both walk it; the member's
// type says how its value is written.
template <typename Record>
struct Description;

template <typename T>
concept Described = requires
{
    Description<T>::fields;
};

template <>
struct Description<CraftTableState> {
    static constexpr auto fields = std::make_tuple(Key("craftType", &CraftTableState::craftType),
        Key("activated", &CraftTableState::activated), Key("recipeContainer", &CraftTableState::recipeContainer));
};

template <>
struct Description<HouseWallAndFloorState> {
    static constexpr auto fields = std::make_tuple(Key("roomType", &HouseWallAndFloorState::roomType),
        Key("floor", &HouseWallAndFloorState::floor), Key("wall", &HouseWallAndFloorState::wall));
};

template <>
struct Description<ChallengeFurnitureState> {
    static constexpr auto fields = std::make_tuple(Key("id", &ChallengeFurnitureState::id),
        Key("state", &ChallengeFurnitureState::state), Key("lastTrahsIndex", &ChallengeFurnitureState::lastTrahsIndex));
};

template <>
struct Description<SetState> {
    static constexpr auto fields = std::make_tuple(Key("setNumber", &SetState::setNumber),
        Key("challengeFurnitureStates", &SetState::challengeFurnitureStates));
};

template <>
struct Description<RoomState> {
    static constexpr auto fields = std::make_tuple(Key("roomType", &RoomState::roomType),
        Key("setStates", &RoomState::setStates), Key("isActivated", &RoomState::isActivated));
};

template <>
struct Description<InventoryItem> {
    static constexpr auto fields = std::make_tuple(Key("placeable", &InventoryItem::placeable),
        Key("itemType", &InventoryItem::itemType), Key("inventoryCategory", &InventoryItem::inventoryCategory),
        Key("amount", &InventoryItem::amount));
};

// The saved quest definition is written but never read back: the quest
// tracker rebinds it from the quest set table after a load.
template <>
struct Description<PlayerQuestState> {
    static constexpr auto fields = std::make_tuple(Key("idInSet", &PlayerQuestState::idInSet),
        Key("currentAmount", &PlayerQuestState::currentAmount), Key("IsCompleted", &PlayerQuestState::IsCompleted),
        Key("questSO", &PlayerQuestState::questSO), Key("newQuest", &PlayerQuestState::newQuest));
};

template <>
struct Description<Quest> {
    static constexpr auto fields = std::make_tuple(Key("id", &Quest::id), Key("type", &Quest::type),
        Key("behavior", &Quest::behavior), Key("targetSO", &Quest::targetSO),
        Key("workBenchType", &Quest::workBenchType), Key("roomType", &Quest::roomType),
        Key("required", &Quest::required), Key("exp", &Quest::exp),
        Key("questReward_Items", &Quest::questReward_Items));
};

template <>
struct Description<Reward_Item> {
    static constexpr auto fields = std::make_tuple(Key("itemSO", &Reward_Item::itemSO),
        Key("amount", &Reward_Item::amount));
};

template <>
struct Description<QuestSetState> {
    static constexpr auto fields = std::make_tuple(Key("questSetType", &QuestSetState::questSetType),
        Key("name", &QuestSetState::name), Key("cleared", &QuestSetState::cleared),
        Key("mainQuests", &QuestSetState::mainQuests), Key("subQuests", &QuestSetState::subQuests));
};

// World positions (floats) and grid cells (integers) share their keys.
template <typename Vector>
    requires std::is_same_v<Vector, Vector3> || std::is_same_v<Vector, Vector3Int>
struct Description<Vector> {
    static constexpr auto fields = std::make_tuple(Key("x", &Vector::x), Key("y", &Vector::y), Key("z", &Vector::z));
};

template <>
struct Description<PlayerDeco> {
    static constexpr auto fields = std::make_tuple(Key("id", &PlayerDeco::id), Key("position", &PlayerDeco::position),
        Key("itemType", &PlayerDeco::itemType));
};

template <>
struct Description<PlacementData> {
    static constexpr auto fields = std::make_tuple(Key("Key", &PlacementData::Key),
        Key("occupiedPositions", &PlacementData::occupiedPositions));
};

template <>
struct Description<DroppedItem> {
    static constexpr auto fields = std::make_tuple(Key("itemType", &DroppedItem::itemType),
        Key("index", &DroppedItem::index), Key("position", &DroppedItem::position));
};

template <>
struct Description<PlayerInfo> {
    static constexpr auto fields = std::make_tuple(Key("money", &PlayerInfo::money), Key("gem", &PlayerInfo::gem),
        Key("level", &PlayerInfo::level), Key("exp", &PlayerInfo::exp), Key("OnBoard1", &PlayerInfo::OnBoard1),
        Key("OnBoard2", &PlayerInfo::OnBoard2), Key("OnBoard3", &PlayerInfo::OnBoard3),
        Key("itemPoolStage", &PlayerInfo::itemPoolStage));
};

template <>
struct Description<SellingItemState> {
    static constexpr auto fields = std::make_tuple(Key("itemType", &SellingItemState::itemType),
        Key("isNew", &SellingItemState::isNew), Key("Opend", &SellingItemState::Opend));
};

template <>
struct Description<OnBoardingState> {
    static constexpr auto fields = std::make_tuple(Key("type", &OnBoardingState::type),
        Key("cleared", &OnBoardingState::cleared));
};

template <>
struct Description<ADinfo> {
    static constexpr auto fields = std::make_tuple(Key("duration", &ADinfo::duration),
        Key("isAdBuffOn", &ADinfo::isAdBuffOn), Key("adCount", &ADinfo::adCount),
        Key("lastLoginTime", &ADinfo::lastLoginTime));
};

template <>
struct Description<StageInfo> {
    static constexpr auto fields = std::make_tuple(Key("currentRoomType", &StageInfo::currentRoomType),
        Key("setIndex", &StageInfo::setIndex));
};

// A save taken after start always has a quest set state; before that the key
// holds null, which reads back as no quest set state.
template <>
struct Description<SaveData> {
    static constexpr auto fields = std::make_tuple(Key("wokrBenchStates", &SaveData::wokrBenchStates),
        Key("houseWallAndFloorStates", &SaveData::houseWallAndFloorStates), Key("roomStates", &SaveData::roomStates),
        Key("inventoryItems", &SaveData::inventoryItems), Key("questSetState", &SaveData::questSetState),
        Key("playerDecos", &SaveData::playerDecos), Key("placementTable", &SaveData::placementTable),
        Key("carpetPlacementTable", &SaveData::carpetPlacementTable), Key("droppedItems", &SaveData::droppedItems),
        Key("playerInfo", &SaveData::playerInfo), Key("timeString", &SaveData::timeString),
        Key("itemStates", &SaveData::itemStates), Key("OnBoardingStates", &SaveData::OnBoardingStates),
        Key("endingOn", &SaveData::endingOn), Key("adInfo", &SaveData::adInfo), Key("stageInfo", &SaveData::stageInfo));
};

template <typename T>
constexpr bool IsShared = false;
template <typename T>
constexpr bool IsShared<std::shared_ptr<T>> = true;

template <typename T>
constexpr bool IsList = false;
template <typename T>
constexpr bool IsList<std::vector<T>> = true;

// Writing.

template <typename T>
SaveJson ToJson(const T& value);

// The fields are appended in order without a lookup (the keys of a record
// are distinct), into storage reserved for all of them.
template <typename Record>
SaveJson WriteRecord(const Record& record)
{
    SaveJson json(SaveJson::value_t::object);
    auto& object = json.get_ref<SaveJson::object_t&>();
    std::apply(
        [&](const auto&... field) {
            object.reserve(sizeof...(field));
            (object.emplace_back(field.key, ToJson(record.*field.member)), ...);
        },
        Description<Record>::fields);
    return json;
}

// A list entry is always a record, even one that a shared list left empty.
template <typename T>
SaveJson EntryToJson(const T& entry)
{
    return ToJson(entry);
}

template <typename T>
SaveJson EntryToJson(const std::shared_ptr<T>& entry)
{
    return WriteRecord(entry ? *entry : T {});
}

template <typename T>
SaveJson ToJson(const T& value)
{
    if constexpr (std::is_enum_v<T>) {
        return static_cast<int32_t>(value);
    } else if constexpr (std::is_same_v<T, const ItemSO*>) {
        // Item references are not read back; their item type number says what they were.
        return static_cast<int32_t>(value ? value->itemType : ItemType::None);
    } else if constexpr (std::is_same_v<T, const Quest*>) {
        return WriteRecord(value ? *value : Quest {});
    } else if constexpr (IsShared<T>) {
        return value ? WriteRecord(*value) : SaveJson(nullptr);
    } else if constexpr (IsList<T>) {
        SaveJson list(SaveJson::value_t::array);
        auto& entries = list.get_ref<SaveJson::array_t&>();
        entries.reserve(value.size());
        for (const auto& entry : value)
            entries.push_back(EntryToJson(entry));
        return list;
    } else if constexpr (Described<T>) {
        return WriteRecord(value);
    } else {
        return SaveJson(value);
    }
}

// Reading.

// Where a value sits in the file, for the note that names it: a chain of keys
// and list positions built on the stack as the reader descends, turned into
// text only when a note is written.
struct Where {
    const Where* parent = nullptr;
    const char* key = nullptr;
    size_t index = 0;

    // The root itself has no name.
    std::string Name() const
    {
        if (!parent)
            return {};
        std::string name = parent->Name();
        if (key)
            return name.empty() ? std::string(key) : name + "." + key;
        return name + "[" + std::to_string(index) + "]";
    }
};

struct Reader {
    std::vector<std::string>* notes = nullptr;

    void Note(const Where& where, const SaveJson& json, const std::string& now) const
    {
        if (notes)
            notes->push_back(where.Name() + " was " + json.dump() + ", read as " + now);
    }
};

// An object is required wherever a record is expected; anything else is a broken file.
void RequireObject(const SaveJson& json)
{
    if (!json.is_object())
        throw SaveJson::type_error::create(302,
            "a save record must be a JSON object, not " + std::string(json.type_name()), &json);
}

// Every integer of the file is 32 bits. A number beyond them, or one with a
// fraction, cannot have been written by the game: casting it was undefined
// (1e20) or wrapped it (2147483648 became -2147483648), so it is brought to
// the nearest 32-bit integer and noted. A value that is no number at all
// is a broken file, as before.
int32_t ReadInt(const SaveJson& json, const Where& where, const Reader& reader)
{
    constexpr int32_t lowest = std::numeric_limits<int32_t>::min();
    constexpr int32_t highest = std::numeric_limits<int32_t>::max();
    if (json.is_number_unsigned()) {
        const uint64_t value = json.get<uint64_t>();
        if (value <= static_cast<uint64_t>(highest))
            return static_cast<int32_t>(value);
        reader.Note(where, json, std::to_string(highest));
        return highest;
    }
    if (json.is_number_integer()) {
        const int64_t value = json.get<int64_t>();
        const int64_t clamped = std::clamp<int64_t>(value, lowest, highest);
        if (clamped != value)
            reader.Note(where, json, std::to_string(clamped));
        return static_cast<int32_t>(clamped);
    }
    if (!json.is_number_float())
        return json.get<int32_t>();
    const double value = json.get<double>();
    const double whole = std::clamp(std::trunc(value), double(lowest), double(highest));
    const auto result = static_cast<int32_t>(whole);
    reader.Note(where, json, std::to_string(result));
    return result;
}

// A float beyond the 32-bit range (or an infinity written as 1e999) cannot be
// cast; it becomes the largest float of its sign, for the range checks to judge.
float ReadFloat(const SaveJson& json, const Where& where, const Reader& reader)
{
    const double value = json.get<double>();
    constexpr double largest = std::numeric_limits<float>::max();
    if (value > largest || value < -largest) {
        const float clamped = value > 0 ? std::numeric_limits<float>::max() : std::numeric_limits<float>::lowest();
        reader.Note(where, json, SaveJson(clamped).dump());
        return clamped;
    }
    return static_cast<float>(value);
}

template <typename T>
void FromJson(const SaveJson& json, T& field, const Where& where, const Reader& reader);

// A key that is missing leaves its member as it is.
template <typename Record, typename Member>
void ReadField(const SaveJson& json, const Field<Record, Member>& field, Record& record, const Where& where,
    const Reader& reader)
{
    const auto found = json.find(field.key);
    if (found != json.end())
        FromJson(*found, record.*field.member, Where { &where, field.key }, reader);
}

template <typename Record>
void ReadRecord(const SaveJson& json, Record& record, const Where& where, const Reader& reader)
{
    RequireObject(json);
    std::apply([&](const auto&... field) { (ReadField(json, field, record, where, reader), ...); },
        Description<Record>::fields);
}

template <typename T>
void EntryFromJson(const SaveJson& json, T& entry, const Where& where, const Reader& reader)
{
    FromJson(json, entry, where, reader);
}

template <typename T>
void EntryFromJson(const SaveJson& json, std::shared_ptr<T>& entry, const Where& where, const Reader& reader)
{
    entry = std::make_shared<T>();
    ReadRecord(json, *entry, where, reader);
}

template <typename T>
void FromJson(const SaveJson& json, T& field, const Where& where, const Reader& reader)
{
    if constexpr (std::is_enum_v<T>) {
        // Any number is taken as it stands, so a value no member has survives a load.
        field = static_cast<T>(ReadInt(json, where, reader));
    } else if constexpr (std::is_same_v<T, const Quest*>) {
        // Deliberately not read: the quest tracker rebinds it after a load.
    } else if constexpr (IsShared<T>) {
        if (json.is_null())
            return;
        EntryFromJson(json, field, where, reader);
    } else if constexpr (IsList<T>) {
        field.clear();
        const auto& values = json.get_ref<const SaveJson::array_t&>();
        field.reserve(values.size());
        for (size_t index = 0; index < values.size(); ++index) {
            typename T::value_type entry {};
            EntryFromJson(values[index], entry, Where { &where, nullptr, index }, reader);
            field.push_back(std::move(entry));
        }
    } else if constexpr (Described<T>) {
        ReadRecord(json, field, where, reader);
    } else if constexpr (std::is_same_v<T, int32_t>) {
        field = ReadInt(json, where, reader);
    } else if constexpr (std::is_same_v<T, float>) {
        field = ReadFloat(json, where, reader);
    } else {
        field = json.get<T>();
    }
}

} // namespace

std::string SerializeSaveData(const SaveData& record)
{
    return WriteRecord(record).dump();
}

SaveData ParseSaveData(std::string_view text, std::vector<std::string>* notes)
{
    SaveData record;
    ReadRecord(SaveJson::parse(text), record, Where {}, Reader { notes });
    return record;
}

bool NestsDeeperThan(std::string_view text, int levels)
{
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"')
            inString = true;
        else if ((c == '{' || c == '[') && ++depth > levels)
            return true;
        else if ((c == '}' || c == ']') && depth > 0)
            --depth;
    }
    return false;
}
