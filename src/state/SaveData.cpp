/*
 * Converts the save records to JSON text and back. A record type has a to_json and a from_json
 * that agree on key names, and the pair for SaveData reaches the others through nested calls.
 * Enums travel as integers, and shared quest states are written out as plain objects. On reading,
 * a missing key leaves its field as it was, while a scalar of the wrong type throws.
 * SerializeSaveData and ParseSaveData are the text ends of this path.
 */
#include "state/SaveData.h"

#include <utility>

void CraftTableState::Initialize(CraftTableType type, bool isActivated)
{
    craftType = type;
    activated = isActivated;
    // Initialising a table again also drops the recipes it held.
    recipeContainer = {};
}

InventoryItem::InventoryItem(ItemType type, InventoryCategory category, int32_t count, bool canPlace)
    : placeable(canPlace)
    , itemType(type)
    , inventoryCategory(category)
    , amount(count)
{
}

void InventoryItem::UpdateAmount(int32_t change)
{
    // The change is signed, so an amount of 5 with a change of -2 becomes 3. No lower or upper
    // bound is applied here.
    amount += change;
}

// A quest made here starts out as new. One loaded from a save is default-constructed instead and
// takes its newQuest flag from the file.
PlayerQuestState::PlayerQuestState(int32_t id, const Quest* quest)
    : idInSet(id)
    , questSO(quest)
    , newQuest(true)
{
}

QuestSetState::QuestSetState(QuestSetType type, std::string setName)
    : questSetType(type)
    , name(std::move(setName))
{
}

// The cells arrive by value and are moved in, so a caller that passes a temporary pays for no
// copy.
PlacementData::PlacementData(std::vector<Vector3Int> positions, Vector3Int key)
    : Key(key)
    , occupiedPositions(std::move(positions))
{
}

void ADinfo::Initialize()
{
    duration = 0;
    isAdBuffOn = false;
    adCount = 0;
    lastLoginTime = "";
}

namespace {

// Enums are saved by number and not by name, so renumbering the members of a saved enum changes
// what existing saves mean.
template <typename E>
int32_t Number(E value)
{
    return static_cast<int32_t>(value);
}

SaveJson Position(Vector3 position)
{
    // A braced list whose elements are all pairs that start with a string becomes a JSON object
    // and not an array. The record writers below rely on this as well.
    return SaveJson { { "x", position.x }, { "y", position.y }, { "z", position.z } };
}

SaveJson Cell(Vector3Int cell)
{
    return SaveJson { { "x", cell.x }, { "y", cell.y }, { "z", cell.z } };
}

// Item references are not read back; their item type number says what they were.
int32_t ItemReference(const ItemSO* item)
{
    // A missing item is written as ItemType::None, so the key holds a number in either case.
    return item ? Number(item->itemType) : Number(ItemType::None);
}

SaveJson QuestJson(const Quest& quest)
{
    // Created as an array up front, so a quest without rewards is written as [] and not as null.
    SaveJson rewards = SaveJson::array();
    for (const Reward_Item& reward : quest.questReward_Items)
        rewards.push_back(SaveJson { { "itemSO", ItemReference(reward.itemSO) }, { "amount", reward.amount } });
    return SaveJson {
        { "id", quest.id },
        { "type", Number(quest.type) },
        { "behavior", Number(quest.behavior) },
        { "targetSO", ItemReference(quest.targetSO) },
        { "workBenchType", Number(quest.workBenchType) },
        { "roomType", Number(quest.roomType) },
        { "required", quest.required },
        { "exp", quest.exp },
        { "questReward_Items", std::move(rewards) },
    };
}

// Converts a vector of records, using each element type's own to_json. An empty vector gives [],
// which matters because the vector readers below throw on anything that is not an array.
template <typename T>
SaveJson List(const std::vector<T>& items)
{
    SaveJson list = SaveJson::array();
    for (const T& item : items)
        list.push_back(item);
    return list;
}

SaveJson QuestList(const std::vector<std::shared_ptr<PlayerQuestState>>& quests)
{
    SaveJson list = SaveJson::array();
    // A null pointer is written as a default quest state, so the array keeps its length and the
    // other quests keep their positions.
    for (const auto& quest : quests)
        list.push_back(quest ? SaveJson(*quest) : SaveJson(PlayerQuestState {}));
    return list;
}

// Reading. Each helper leaves the field untouched when the key is missing.

const SaveJson* Find(const SaveJson& json, const char* key)
{
    auto found = json.find(key);
    // The pointer leads into json itself, so it is valid only while that document lives unchanged.
    // Null means that the key is missing; a key that holds a JSON null is still found, and reading
    // it as a number, bool or string then throws.
    return found == json.end() ? nullptr : &*found;
}

// Other JSON numbers are converted, so 2.9 would load as 2, while a string or a null throws.
void Read(const SaveJson& json, const char* key, int32_t& field)
{
    if (const SaveJson* value = Find(json, key))
        field = value->get<int32_t>();
}

// A whole number such as 3 is accepted here too and becomes 3.0.
void Read(const SaveJson& json, const char* key, float& field)
{
    if (const SaveJson* value = Find(json, key))
        field = value->get<float>();
}

// Strict about the type: true and false are accepted, but a 0 or 1 throws.
void Read(const SaveJson& json, const char* key, bool& field)
{
    if (const SaveJson* value = Find(json, key))
        field = value->get<bool>();
}

void Read(const SaveJson& json, const char* key, std::string& field)
{
    if (const SaveJson* value = Find(json, key))
        field = value->get<std::string>();
}

// Any number is taken as it stands, so a value no member has survives a load.
template <typename E>
    requires std::is_enum_v<E>
void Read(const SaveJson& json, const char* key, E& field)
{
    if (const SaveJson* value = Find(json, key))
        field = static_cast<E>(value->get<int32_t>());
}

void Read(const SaveJson& json, const char* key, Vector3& field)
{
    // The coordinates are read one by one, so { "x": 4 } changes x and leaves y and z alone. A
    // value that is not an object has no keys to find and changes nothing.
    if (const SaveJson* value = Find(json, key)) {
        Read(*value, "x", field.x);
        Read(*value, "y", field.y);
        Read(*value, "z", field.z);
    }
}

// Takes the cell object itself and not a key, so it serves both a named field and the unnamed
// entries of an array.
void ReadCell(const SaveJson& json, Vector3Int& field)
{
    Read(json, "x", field.x);
    Read(json, "y", field.y);
    Read(json, "z", field.z);
}

void Read(const SaveJson& json, const char* key, Vector3Int& field)
{
    if (const SaveJson* value = Find(json, key))
        ReadCell(*value, field);
}

void Read(const SaveJson& json, const char* key, std::vector<Vector3Int>& field)
{
    const SaveJson* value = Find(json, key);
    if (!value)
        return;
    // Cleared only after the key was found: a missing key keeps the old cells, and a present one
    // replaces them all, even with an empty list.
    field.clear();
    for (const SaveJson& entry : value->get_ref<const SaveJson::array_t&>()) {
        // Declared inside the loop, so a coordinate missing from one entry cannot carry over from
        // the entry before it.
        Vector3Int cell;
        ReadCell(entry, cell);
        field.push_back(cell);
    }
}

// The constraint separates lists of enums, stored as bare numbers, from lists of records, stored
// as objects. As with a single enum, a number that no member has is kept.
template <typename E>
    requires std::is_enum_v<E>
void Read(const SaveJson& json, const char* key, std::vector<E>& field)
{
    const SaveJson* value = Find(json, key);
    if (!value)
        return;
    field.clear();
    for (const SaveJson& entry : value->get_ref<const SaveJson::array_t&>())
        field.push_back(static_cast<E>(entry.get<int32_t>()));
}

// Handles lists of records. Vector3Int and shared_ptr are class types too, but overload resolution
// prefers the non-template versions for their vectors, so those lists do not come here.
template <typename T>
    requires std::is_class_v<T>
void Read(const SaveJson& json, const char* key, std::vector<T>& field)
{
    const SaveJson* value = Find(json, key);
    if (!value)
        return;
    field.clear();
    for (const SaveJson& entry : value->get_ref<const SaveJson::array_t&>()) {
        T record;
        // Calls the record type's own reader, so its object check runs on each element and one bad
        // element fails the whole load.
        from_json(entry, record);
        field.push_back(std::move(record));
    }
}

void Read(const SaveJson& json, const char* key, std::vector<std::shared_ptr<PlayerQuestState>>& field)
{
    const SaveJson* value = Find(json, key);
    if (!value)
        return;
    field.clear();
    for (const SaveJson& entry : value->get_ref<const SaveJson::array_t&>()) {
        // Each entry gets its own newly allocated state, so nothing is shared with quest states
        // from before the load. A null entry in the array throws in from_json, which is why the
        // writer puts a default state in its place.
        auto quest = std::make_shared<PlayerQuestState>();
        from_json(entry, *quest);
        field.push_back(std::move(quest));
    }
}

template <typename T>
    requires std::is_class_v<T>
void ReadRecord(const SaveJson& json, const char* key, T& field)
{
    // A nested record is merged and not replaced: if stageInfo holds only "setIndex": 3, then
    // setIndex becomes 3 and currentRoomType stays as it was.
    if (const SaveJson* value = Find(json, key))
        from_json(*value, field);
}

// An object is required wherever a record is expected; anything else is a broken file.
void RequireObject(const SaveJson& json)
{
    // Needed because looking up a key in a non-object merely finds nothing, so without this check
    // a broken record would pass as one with all keys missing. The error is of the library's own
    // type, as for a wrongly typed field, so a caller can catch both alike.
    if (!json.is_object())
        throw SaveJson::type_error::create(302, "a save record must be a JSON object, not " + std::string(json.type_name()), &json);
}

} // namespace

void to_json(SaveJson& json, const CraftTableState& record)
{
    // Products are written as numbers in container order, the form that the reader for enum
    // vectors expects.
    SaveJson recipes = SaveJson::array();
    for (ItemType product : record.recipeContainer)
        recipes.push_back(Number(product));
    json = SaveJson { { "craftType", Number(record.craftType) }, { "activated", record.activated },
        { "recipeContainer", std::move(recipes) } };
}

void to_json(SaveJson& json, const HouseWallAndFloorState& record)
{
    json = SaveJson { { "roomType", Number(record.roomType) }, { "floor", Number(record.floor) },
        { "wall", Number(record.wall) } };
}

void to_json(SaveJson& json, const ChallengeFurnitureState& record)
{
    // The spelling of a key is part of the save format. Changing "lastTrahsIndex" here or in
    // from_json alone would make the reader miss the value and leave the field as it was.
    json = SaveJson { { "id", record.id }, { "state", Number(record.state) },
        { "lastTrahsIndex", record.lastTrahsIndex } };
}

void to_json(SaveJson& json, const SetState& record)
{
    json = SaveJson { { "setNumber", record.setNumber },
        { "challengeFurnitureStates", List(record.challengeFurnitureStates) } };
}

void to_json(SaveJson& json, const RoomState& record)
{
    // Rooms hold sets and sets hold furniture: List converts each SetState, whose own to_json
    // lists its furniture in turn.
    json = SaveJson { { "roomType", Number(record.roomType) }, { "setStates", List(record.setStates) },
        { "isActivated", record.isActivated } };
}

void to_json(SaveJson& json, const InventoryItem& record)
{
    json = SaveJson { { "placeable", record.placeable }, { "itemType", Number(record.itemType) },
        { "inventoryCategory", Number(record.inventoryCategory) }, { "amount", record.amount } };
}

void to_json(SaveJson& json, const PlayerQuestState& record)
{
    // Without a definition a default Quest is written, so questSO is an object in the file either
    // way.
    json = SaveJson { { "idInSet", record.idInSet }, { "currentAmount", record.currentAmount },
        { "IsCompleted", record.IsCompleted }, { "questSO", QuestJson(record.questSO ? *record.questSO : Quest {}) },
        { "newQuest", record.newQuest } };
}

void to_json(SaveJson& json, const QuestSetState& record)
{
    json = SaveJson { { "questSetType", Number(record.questSetType) }, { "name", record.name },
        { "cleared", record.cleared }, { "mainQuests", QuestList(record.mainQuests) },
        { "subQuests", QuestList(record.subQuests) } };
}

void to_json(SaveJson& json, const PlayerDeco& record)
{
    json = SaveJson { { "id", record.id }, { "position", Position(record.position) },
        { "itemType", Number(record.itemType) } };
}

void to_json(SaveJson& json, const PlacementData& record)
{
    SaveJson cells = SaveJson::array();
    for (Vector3Int cell : record.occupiedPositions)
        cells.push_back(Cell(cell));
    // Key is itself a cell object, so it is read back through the Vector3Int reader and not as a
    // number or string.
    json = SaveJson { { "Key", Cell(record.Key) }, { "occupiedPositions", std::move(cells) } };
}

void to_json(SaveJson& json, const DroppedItem& record)
{
    json = SaveJson { { "itemType", Number(record.itemType) }, { "index", record.index },
        { "position", Position(record.position) } };
}

void to_json(SaveJson& json, const PlayerInfo& record)
{
    json = SaveJson { { "money", record.money }, { "gem", record.gem }, { "level", record.level },
        { "exp", record.exp }, { "OnBoard1", record.OnBoard1 }, { "OnBoard2", record.OnBoard2 },
        { "OnBoard3", record.OnBoard3 }, { "itemPoolStage", Number(record.itemPoolStage) } };
}

void to_json(SaveJson& json, const SellingItemState& record)
{
    json = SaveJson { { "itemType", Number(record.itemType) }, { "isNew", record.isNew },
        { "Opend", record.Opend } };
}

void to_json(SaveJson& json, const OnBoardingState& record)
{
    json = SaveJson { { "type", Number(record.type) }, { "cleared", record.cleared } };
}

void to_json(SaveJson& json, const ADinfo& record)
{
    json = SaveJson { { "duration", record.duration }, { "isAdBuffOn", record.isAdBuffOn },
        { "adCount", record.adCount }, { "lastLoginTime", record.lastLoginTime } };
}

void to_json(SaveJson& json, const StageInfo& record)
{
    json = SaveJson { { "currentRoomType", Number(record.currentRoomType) }, { "setIndex", record.setIndex } };
}

// A save taken after start always has a quest set state; before that the key
// holds null, which reads back as no quest set state.
void to_json(SaveJson& json, const SaveData& record)
{
    // Starts from an empty object, so nothing that json held before remains in the save.
    json = SaveJson::object();
    json["wokrBenchStates"] = List(record.wokrBenchStates);
    json["houseWallAndFloorStates"] = List(record.houseWallAndFloorStates);
    json["roomStates"] = List(record.roomStates);
    json["inventoryItems"] = List(record.inventoryItems);
    // Both branches are spelled as SaveJson because the conditional expression needs one common
    // type.
    json["questSetState"] = record.questSetState ? SaveJson(*record.questSetState) : SaveJson(nullptr);
    json["playerDecos"] = List(record.playerDecos);
    json["placementTable"] = List(record.placementTable);
    json["carpetPlacementTable"] = List(record.carpetPlacementTable);
    json["droppedItems"] = List(record.droppedItems);
    // A single record is converted by the assignment, which calls its to_json.
    json["playerInfo"] = record.playerInfo;
    json["timeString"] = record.timeString;
    json["itemStates"] = List(record.itemStates);
    json["OnBoardingStates"] = List(record.OnBoardingStates);
    json["endingOn"] = record.endingOn;
    json["adInfo"] = record.adInfo;
    json["stageInfo"] = record.stageInfo;
}

void from_json(const SaveJson& json, CraftTableState& record)
{
    RequireObject(json);
    Read(json, "craftType", record.craftType);
    Read(json, "activated", record.activated);
    // The field's type selects the reader, here the one for enum vectors.
    Read(json, "recipeContainer", record.recipeContainer);
}

void from_json(const SaveJson& json, HouseWallAndFloorState& record)
{
    RequireObject(json);
    Read(json, "roomType", record.roomType);
    Read(json, "floor", record.floor);
    Read(json, "wall", record.wall);
}

void from_json(const SaveJson& json, ChallengeFurnitureState& record)
{
    RequireObject(json);
    Read(json, "id", record.id);
    Read(json, "state", record.state);
    Read(json, "lastTrahsIndex", record.lastTrahsIndex);
}

void from_json(const SaveJson& json, SetState& record)
{
    RequireObject(json);
    Read(json, "setNumber", record.setNumber);
    // Reads a list of records, so a list in the file replaces the one in the record as a whole and
    // is not merged by id.
    Read(json, "challengeFurnitureStates", record.challengeFurnitureStates);
}

void from_json(const SaveJson& json, RoomState& record)
{
    RequireObject(json);
    Read(json, "roomType", record.roomType);
    Read(json, "setStates", record.setStates);
    Read(json, "isActivated", record.isActivated);
}

void from_json(const SaveJson& json, InventoryItem& record)
{
    RequireObject(json);
    Read(json, "placeable", record.placeable);
    Read(json, "itemType", record.itemType);
    Read(json, "inventoryCategory", record.inventoryCategory);
    Read(json, "amount", record.amount);
}

// questSO is deliberately not read: the quest tracker rebinds it after a load.
void from_json(const SaveJson& json, PlayerQuestState& record)
{
    RequireObject(json);
    Read(json, "idInSet", record.idInSet);
    Read(json, "currentAmount", record.currentAmount);
    Read(json, "IsCompleted", record.IsCompleted);
    Read(json, "newQuest", record.newQuest);
}

void from_json(const SaveJson& json, QuestSetState& record)
{
    RequireObject(json);
    Read(json, "questSetType", record.questSetType);
    Read(json, "name", record.name);
    Read(json, "cleared", record.cleared);
    // The quests loaded here and in the next line have no definition from the file, so code that
    // needs questSO must wait until it is bound again.
    Read(json, "mainQuests", record.mainQuests);
    Read(json, "subQuests", record.subQuests);
}

void from_json(const SaveJson& json, PlayerDeco& record)
{
    RequireObject(json);
    Read(json, "id", record.id);
    Read(json, "position", record.position);
    Read(json, "itemType", record.itemType);
}

void from_json(const SaveJson& json, PlacementData& record)
{
    RequireObject(json);
    Read(json, "Key", record.Key);
    Read(json, "occupiedPositions", record.occupiedPositions);
}

void from_json(const SaveJson& json, DroppedItem& record)
{
    RequireObject(json);
    Read(json, "itemType", record.itemType);
    Read(json, "index", record.index);
    Read(json, "position", record.position);
}

void from_json(const SaveJson& json, PlayerInfo& record)
{
    RequireObject(json);
    Read(json, "money", record.money);
    Read(json, "gem", record.gem);
    Read(json, "level", record.level);
    Read(json, "exp", record.exp);
    Read(json, "OnBoard1", record.OnBoard1);
    Read(json, "OnBoard2", record.OnBoard2);
    Read(json, "OnBoard3", record.OnBoard3);
    Read(json, "itemPoolStage", record.itemPoolStage);
}

void from_json(const SaveJson& json, SellingItemState& record)
{
    RequireObject(json);
    Read(json, "itemType", record.itemType);
    Read(json, "isNew", record.isNew);
    Read(json, "Opend", record.Opend);
}

void from_json(const SaveJson& json, OnBoardingState& record)
{
    RequireObject(json);
    Read(json, "type", record.type);
    Read(json, "cleared", record.cleared);
}

void from_json(const SaveJson& json, ADinfo& record)
{
    RequireObject(json);
    Read(json, "duration", record.duration);
    Read(json, "isAdBuffOn", record.isAdBuffOn);
    Read(json, "adCount", record.adCount);
    Read(json, "lastLoginTime", record.lastLoginTime);
}

void from_json(const SaveJson& json, StageInfo& record)
{
    RequireObject(json);
    Read(json, "currentRoomType", record.currentRoomType);
    Read(json, "setIndex", record.setIndex);
}

void from_json(const SaveJson& json, SaveData& record)
{
    RequireObject(json);
    // Values are found by key, so the order of these calls need not match the order in the file.
    Read(json, "wokrBenchStates", record.wokrBenchStates);
    Read(json, "houseWallAndFloorStates", record.houseWallAndFloorStates);
    Read(json, "roomStates", record.roomStates);
    Read(json, "inventoryItems", record.inventoryItems);
    // A missing key is treated like a null: the pointer stays as it was.
    if (const SaveJson* questSet = Find(json, "questSetState"); questSet && !questSet->is_null()) {
        // A new state is allocated and not filled in place, so other holders of the old pointer
        // see no change.
        record.questSetState = std::make_shared<QuestSetState>();
        from_json(*questSet, *record.questSetState);
    }
    Read(json, "playerDecos", record.playerDecos);
    Read(json, "placementTable", record.placementTable);
    Read(json, "carpetPlacementTable", record.carpetPlacementTable);
    Read(json, "droppedItems", record.droppedItems);
    // ReadRecord is used for single records, since the class-type overloads of Read take vectors.
    ReadRecord(json, "playerInfo", record.playerInfo);
    Read(json, "timeString", record.timeString);
    Read(json, "itemStates", record.itemStates);
    Read(json, "OnBoardingStates", record.OnBoardingStates);
    Read(json, "endingOn", record.endingOn);
    ReadRecord(json, "adInfo", record.adInfo);
    ReadRecord(json, "stageInfo", record.stageInfo);
}

std::string SerializeSaveData(const SaveData& record)
{
    // Without an indent argument, dump gives compact text on a single line. It throws if a string
    // in the record is not valid UTF-8.
    return SaveJson(record).dump();
}

SaveData ParseSaveData(std::string_view text)
{
    // Fields whose keys are missing from the text keep the defaults of this new record.
    SaveData record;
    // Malformed text throws in parse, and a value of the wrong type throws in from_json. As record
    // is local, a caller never receives a half-filled one.
    from_json(SaveJson::parse(text), record);
    return record;
}
