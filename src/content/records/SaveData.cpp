#include "content/records/SaveData.h"

#include <utility>

void CraftTableState::Initialize(CraftTableType type, bool isActivated)
{
    craftType = type;
    activated = isActivated;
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
    amount += change;
}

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

// Builds a record's object field by field, in the order given. The keys of a
// record are distinct, so each field is appended without a lookup; this is
// several times faster than building from an initializer list, which copies
// every nested value once per level.
class Fields {
public:
    // Reserving the field count spares the copies of the (constant) keys
    // that growing the field list would make.
    Fields(SaveJson& target, size_t count)
        : object((target = SaveJson(SaveJson::value_t::object)).get_ref<SaveJson::object_t&>())
    {
        object.reserve(count);
    }

    template <typename Value>
    Fields& Add(const char* key, Value&& value)
    {
        object.emplace_back(key, SaveJson(std::forward<Value>(value)));
        return *this;
    }

private:
    SaveJson::object_t& object;
};

template <typename E>
int32_t Number(E value)
{
    return static_cast<int32_t>(value);
}

SaveJson Position(Vector3 position)
{
    SaveJson json;
    Fields(json, 3).Add("x", position.x).Add("y", position.y).Add("z", position.z);
    return json;
}

SaveJson Cell(Vector3Int cell)
{
    SaveJson json;
    Fields(json, 3).Add("x", cell.x).Add("y", cell.y).Add("z", cell.z);
    return json;
}

// Item references are not read back; their item type number says what they were.
int32_t ItemReference(const ItemSO* item)
{
    return item ? Number(item->itemType) : Number(ItemType::None);
}

SaveJson QuestJson(const Quest& quest)
{
    SaveJson rewards = SaveJson::array();
    for (const Reward_Item& reward : quest.questReward_Items) {
        SaveJson entry;
        Fields(entry, 2).Add("itemSO", ItemReference(reward.itemSO)).Add("amount", reward.amount);
        rewards.push_back(std::move(entry));
    }
    SaveJson json;
    Fields(json, 9)
        .Add("id", quest.id)
        .Add("type", Number(quest.type))
        .Add("behavior", Number(quest.behavior))
        .Add("targetSO", ItemReference(quest.targetSO))
        .Add("workBenchType", Number(quest.workBenchType))
        .Add("roomType", Number(quest.roomType))
        .Add("required", quest.required)
        .Add("exp", quest.exp)
        .Add("questReward_Items", std::move(rewards));
    return json;
}

template <typename T>
SaveJson List(const std::vector<T>& items)
{
    SaveJson list = SaveJson::array();
    list.get_ref<SaveJson::array_t&>().reserve(items.size());
    for (const T& item : items)
        list.push_back(item);
    return list;
}

SaveJson QuestList(const std::vector<std::shared_ptr<PlayerQuestState>>& quests)
{
    SaveJson list = SaveJson::array();
    for (const auto& quest : quests)
        list.push_back(quest ? SaveJson(*quest) : SaveJson(PlayerQuestState {}));
    return list;
}

// Reading. Each helper leaves the field untouched when the key is missing.

const SaveJson* Find(const SaveJson& json, const char* key)
{
    auto found = json.find(key);
    return found == json.end() ? nullptr : &*found;
}

void Read(const SaveJson& json, const char* key, int32_t& field)
{
    if (const SaveJson* value = Find(json, key))
        field = value->get<int32_t>();
}

void Read(const SaveJson& json, const char* key, float& field)
{
    if (const SaveJson* value = Find(json, key))
        field = value->get<float>();
}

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
    if (const SaveJson* value = Find(json, key)) {
        Read(*value, "x", field.x);
        Read(*value, "y", field.y);
        Read(*value, "z", field.z);
    }
}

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
    field.clear();
    for (const SaveJson& entry : value->get_ref<const SaveJson::array_t&>()) {
        Vector3Int cell;
        ReadCell(entry, cell);
        field.push_back(cell);
    }
}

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
        auto quest = std::make_shared<PlayerQuestState>();
        from_json(entry, *quest);
        field.push_back(std::move(quest));
    }
}

template <typename T>
    requires std::is_class_v<T>
void ReadRecord(const SaveJson& json, const char* key, T& field)
{
    if (const SaveJson* value = Find(json, key))
        from_json(*value, field);
}

// An object is required wherever a record is expected; anything else is a broken file.
void RequireObject(const SaveJson& json)
{
    if (!json.is_object())
        throw SaveJson::type_error::create(302, "a save record must be a JSON object, not " + std::string(json.type_name()),
            &json);
}

} // namespace

void to_json(SaveJson& json, const CraftTableState& record)
{
    SaveJson recipes = SaveJson::array();
    for (ItemType product : record.recipeContainer)
        recipes.push_back(Number(product));
    Fields(json, 3)
        .Add("craftType", Number(record.craftType))
        .Add("activated", record.activated)
        .Add("recipeContainer", std::move(recipes));
}

void to_json(SaveJson& json, const HouseWallAndFloorState& record)
{
    Fields(json, 3)
        .Add("roomType", Number(record.roomType))
        .Add("floor", Number(record.floor))
        .Add("wall", Number(record.wall));
}

void to_json(SaveJson& json, const ChallengeFurnitureState& record)
{
    Fields(json, 3)
        .Add("id", record.id)
        .Add("state", Number(record.state))
        .Add("lastTrahsIndex", record.lastTrahsIndex);
}

void to_json(SaveJson& json, const SetState& record)
{
    Fields(json, 2)
        .Add("setNumber", record.setNumber)
        .Add("challengeFurnitureStates", List(record.challengeFurnitureStates));
}

void to_json(SaveJson& json, const RoomState& record)
{
    Fields(json, 3)
        .Add("roomType", Number(record.roomType))
        .Add("setStates", List(record.setStates))
        .Add("isActivated", record.isActivated);
}

void to_json(SaveJson& json, const InventoryItem& record)
{
    Fields(json, 4)
        .Add("placeable", record.placeable)
        .Add("itemType", Number(record.itemType))
        .Add("inventoryCategory", Number(record.inventoryCategory))
        .Add("amount", record.amount);
}

void to_json(SaveJson& json, const PlayerQuestState& record)
{
    Fields(json, 5)
        .Add("idInSet", record.idInSet)
        .Add("currentAmount", record.currentAmount)
        .Add("IsCompleted", record.IsCompleted)
        .Add("questSO", QuestJson(record.questSO ? *record.questSO : Quest {}))
        .Add("newQuest", record.newQuest);
}

void to_json(SaveJson& json, const QuestSetState& record)
{
    Fields(json, 5)
        .Add("questSetType", Number(record.questSetType))
        .Add("name", record.name)
        .Add("cleared", record.cleared)
        .Add("mainQuests", QuestList(record.mainQuests))
        .Add("subQuests", QuestList(record.subQuests));
}

void to_json(SaveJson& json, const PlayerDeco& record)
{
    Fields(json, 3)
        .Add("id", record.id)
        .Add("position", Position(record.position))
        .Add("itemType", Number(record.itemType));
}

void to_json(SaveJson& json, const PlacementData& record)
{
    SaveJson cells = SaveJson::array();
    for (Vector3Int cell : record.occupiedPositions)
        cells.push_back(Cell(cell));
    Fields(json, 2).Add("Key", Cell(record.Key)).Add("occupiedPositions", std::move(cells));
}

void to_json(SaveJson& json, const DroppedItem& record)
{
    Fields(json, 3)
        .Add("itemType", Number(record.itemType))
        .Add("index", record.index)
        .Add("position", Position(record.position));
}

void to_json(SaveJson& json, const PlayerInfo& record)
{
    Fields(json, 8)
        .Add("money", record.money)
        .Add("gem", record.gem)
        .Add("level", record.level)
        .Add("exp", record.exp)
        .Add("OnBoard1", record.OnBoard1)
        .Add("OnBoard2", record.OnBoard2)
        .Add("OnBoard3", record.OnBoard3)
        .Add("itemPoolStage", Number(record.itemPoolStage));
}

void to_json(SaveJson& json, const SellingItemState& record)
{
    Fields(json, 3)
        .Add("itemType", Number(record.itemType))
        .Add("isNew", record.isNew)
        .Add("Opend", record.Opend);
}

void to_json(SaveJson& json, const OnBoardingState& record)
{
    Fields(json, 2).Add("type", Number(record.type)).Add("cleared", record.cleared);
}

void to_json(SaveJson& json, const ADinfo& record)
{
    Fields(json, 4)
        .Add("duration", record.duration)
        .Add("isAdBuffOn", record.isAdBuffOn)
        .Add("adCount", record.adCount)
        .Add("lastLoginTime", record.lastLoginTime);
}

void to_json(SaveJson& json, const StageInfo& record)
{
    Fields(json, 2).Add("currentRoomType", Number(record.currentRoomType)).Add("setIndex", record.setIndex);
}

// A save taken after start always has a quest set state; before that the key
// holds null, which reads back as no quest set state.
void to_json(SaveJson& json, const SaveData& record)
{
    Fields(json, 16)
        .Add("wokrBenchStates", List(record.wokrBenchStates))
        .Add("houseWallAndFloorStates", List(record.houseWallAndFloorStates))
        .Add("roomStates", List(record.roomStates))
        .Add("inventoryItems", List(record.inventoryItems))
        .Add("questSetState", record.questSetState ? SaveJson(*record.questSetState) : SaveJson(nullptr))
        .Add("playerDecos", List(record.playerDecos))
        .Add("placementTable", List(record.placementTable))
        .Add("carpetPlacementTable", List(record.carpetPlacementTable))
        .Add("droppedItems", List(record.droppedItems))
        .Add("playerInfo", SaveJson(record.playerInfo))
        .Add("timeString", record.timeString)
        .Add("itemStates", List(record.itemStates))
        .Add("OnBoardingStates", List(record.OnBoardingStates))
        .Add("endingOn", record.endingOn)
        .Add("adInfo", SaveJson(record.adInfo))
        .Add("stageInfo", SaveJson(record.stageInfo));
}

void from_json(const SaveJson& json, CraftTableState& record)
{
    RequireObject(json);
    Read(json, "craftType", record.craftType);
    Read(json, "activated", record.activated);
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
    Read(json, "wokrBenchStates", record.wokrBenchStates);
    Read(json, "houseWallAndFloorStates", record.houseWallAndFloorStates);
    Read(json, "roomStates", record.roomStates);
    Read(json, "inventoryItems", record.inventoryItems);
    if (const SaveJson* questSet = Find(json, "questSetState"); questSet && !questSet->is_null()) {
        record.questSetState = std::make_shared<QuestSetState>();
        from_json(*questSet, *record.questSetState);
    }
    Read(json, "playerDecos", record.playerDecos);
    Read(json, "placementTable", record.placementTable);
    Read(json, "carpetPlacementTable", record.carpetPlacementTable);
    Read(json, "droppedItems", record.droppedItems);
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
    return SaveJson(record).dump();
}

SaveData ParseSaveData(std::string_view text)
{
    SaveData record;
    from_json(SaveJson::parse(text), record);
    return record;
}
