/*
 * Turns house.json into a HouseLayout and stops at the first thing it cannot accept.
 * LoadHouseLayout reads from the top down, a room calling for its sets, a set for its slots and a
 * slot for its trash, while items, recipes and quest sets are looked up in the content tables on
 * the way. Positions are judged last, by CheckPlacedInside, against the finished construction
 * rows. The readers count on Fail throwing: the lines after a check use the value as if it had
 * passed, and the caller gets a complete layout or none.
 */
#include "house/HouseLayout.h"

#include "content/ContentDatabase.h"
#include "content/ContentJson.h"
#include "content/ContentLoaders.h"
#include "house/UI_UnlockRoomPopup.h"

#include <cmath>
#include <cstdint>
#include <set>
#include <utility>

namespace {

// The array size is tested before the elements are touched. Extra entries are refused here, unlike
// in CellField: [1.5, 2] passes, [1.5, 2, 0] does not.
Vector2 PointField(const ContentEntry& entry, std::string_view field)
{
    const auto& value = entry.Array(field);
    if (value.size() != 2 || !value[0].is_number() || !value[1].is_number())
        entry.Fail(field, "expected two numbers");
    const Vector2 point { value[0].get<float>(), value[1].get<float>() };
    // JSON has no infinity, but a number such as 1e39 is too large for a float and becomes one in
    // the conversion. Past this point the comparisons in CheckPlacedInside can rely on ordinary
    // numbers.
    if (!std::isfinite(point.x) || !std::isfinite(point.y))
        entry.Fail(field, "the numbers must be finite");
    return point;
}

// Only the first two entries are read: a third is tolerated and ignored, and z comes out as 0.
// Fractions fail, so [3, 2.5] is not a cell.
Vector3Int CellField(const ContentEntry& entry, std::string_view field)
{
    const auto& value = entry.Array(field);
    if (value.size() < 2 || !value[0].is_number_integer() || !value[1].is_number_integer())
        entry.Fail(field, "expected a cell [x, y]");
    // A number beyond 32 bits would wrap into some cell, perhaps one inside the house.
    for (int axis = 0; axis < 2; ++axis) {
        // Read as 64 bits first, so that the range can be tested before the narrowing get<int>
        // below: 4294967297 would otherwise come out as 1.
        const auto number = value[axis].get<int64_t>();
        if (number < INT32_MIN || number > INT32_MAX)
            entry.Fail(field, "the number does not fit in 32 bits");
    }
    return { value[0].get<int>(), value[1].get<int>(), 0 };
}

// Makes sure that the rows form a rectangle of known marks, which TileRows relies on: Width looks
// at the first row alone, and At indexes the other rows up to that width.
TileRows ReadRows(const ContentEntry& root, std::string_view key)
{
    const auto& value = root.Field(key);
    if (!value.is_object())
        root.Fail(key, "expected an object, found " + JsonKind(value));
    ContentEntry entry(root.File(), value, std::string(key));
    TileRows rows;
    rows.origin = CellField(entry, "origin");
    rows.rows = entry.Strings("rows");
    for (const auto& row : rows.rows) {
        if (row.size() != rows.rows.front().size())
            entry.Fail("rows", "every row must have the same length");
        if (row.find_first_not_of("WFI.") != std::string::npos)
            entry.Fail("rows", "only the characters W, F, I and . are allowed");
    }
    // Called after the last read, since it is given no list of names: a field that has not been
    // asked for by now counts as unknown.
    entry.RejectUnknownFields();
    return rows;
}

TrashLayout ReadTrash(const ContentFile& file, const nlohmann::json& value, const std::string& label)
{
    ContentEntry entry(file, value, label);
    TrashLayout trash;
    trash.at = CellField(entry, "at");
    trash.sprite = entry.SpriteKey("sprite");
    trash.size = entry.Cells("size", { 1, 1, 1 });
    trash.ground = entry.Bool("ground", true);
    entry.RejectUnknownFields();
    return trash;
}

// Reads one furniture slot and checks the rules that span several fields: a slot whose originState
// is Trash must have both a price and something to clean. The item pointer comes from the content
// tables and is not owned by the layout.
SlotLayout ReadSlot(const ContentFile& file, const nlohmann::json& value, const std::string& label,
    const ContentDatabase& content)
{
    ContentEntry entry(file, value, label);
    SlotLayout slot;
    slot.id = entry.Int("id");
    ItemType type = entry.Enum<ItemType>("item");
    slot.item = content.itemTable.Get(type);
    if (!slot.item)
        entry.Fail("item", "no such item in items.json");
    if (!content.recipeTable.Get(type))
        entry.Fail("item", "the furniture has no recipe in recipes.json");
    slot.anchor = CellField(entry, "anchor");
    slot.currentState = entry.Enum<FurnitureState>("currentState");
    slot.originState = entry.Enum<FurnitureState>("originState");
    slot.trashCost = entry.Int("trashCost", 0);
    // A price below one would let cleaning cost nothing or pay the player.
    if (slot.originState == FurnitureState::Trash && slot.trashCost < 1)
        entry.Fail("trashCost",
            "a slot that opens as Trash needs a price of at least 1, found " + std::to_string(slot.trashCost));
    // This is for slots that open in another state: 0, the default, passes and -5 fails.
    if (slot.trashCost < 0)
        entry.Fail("trashCost", "must not be negative, found " + std::to_string(slot.trashCost));
    // Furniture matches neither of the first two branches and keeps the default BuilderKind; a
    // name outside the three ends in Fail. The floor or wall type is asked for only by its own
    // builder, so a Floor slot that carries wallType is turned down as having an unknown field.
    std::string builder = entry.String("builder");
    if (builder == "Floor") {
        slot.builder = BuilderKind::Floor;
        slot.floorType = entry.Enum<FloorType>("floorType");
    } else if (builder == "Wall") {
        slot.builder = BuilderKind::Wall;
        slot.wallType = entry.Enum<WallType>("wallType");
    } else if (builder != "Furniture") {
        entry.Fail("builder", "expected Furniture, Floor or Wall");
    }
    const auto& trash = entry.OptionalArray("trash");
    for (size_t index = 0; index < trash.size(); ++index)
        slot.trash.push_back(ReadTrash(file, trash[index], label + ".trash[" + std::to_string(index) + "]"));
    if (slot.originState == FurnitureState::Trash && slot.trash.empty())
        entry.Fail("trash", "a slot that opens as Trash needs at least one trash object");
    entry.RejectUnknownFields();
    return slot;
}

SetLayout ReadSet(const ContentFile& file, const nlohmann::json& value, const std::string& label,
    const ContentDatabase& content)
{
    ContentEntry entry(file, value, label);
    SetLayout set;
    set.setNumber = entry.Int("setNumber");
    set.requiredLevel = entry.Int("requiredLevel", 1);
    set.setQuest = entry.Enum<QuestSetType>("setQuest");
    if (!content.questSetTable.Get(set.setQuest))
        entry.Fail("setQuest", "no such quest set in quests.json");
    const auto& slots = entry.Array("furnitures");
    if (slots.empty())
        entry.Fail("furnitures", "a set needs at least one furniture slot");
    std::set<int> ids;
    for (size_t index = 0; index < slots.size(); ++index) {
        std::string slotLabel = label + ".furnitures[" + std::to_string(index) + "]";
        set.furnitures.push_back(ReadSlot(file, slots[index], slotLabel, content));
        // insert reports false in second when the id is already there. Ids are compared within
        // this set only, so another set may use them again. The entry is opened once more just to
        // make the message name the offending slot rather than the set.
        if (!ids.insert(set.furnitures.back().id).second)
            ContentEntry(file, slots[index], slotLabel).Fail("id", "duplicate slot id in this set");
    }
    entry.RejectUnknownFields();
    return set;
}

// The unlock popup compares its first row with the coins, its second with
// the inventory and its third with the level.
Requriement ReadRequirement(const ContentFile& file, const nlohmann::json& value, const std::string& label,
    const ContentDatabase& content)
{
    // Both lists are held to exactly two entries, so that itemSOs[n] and amounts[n] describe the
    // same row; the third row has no item and comes from Level.
    ContentEntry entry(file, value, label);
    Requriement requirement;
    std::vector<std::string> items = entry.Strings("itemSOs");
    if (items.size() != 2)
        entry.Fail("itemSOs", "expected two items: the coin, then the item the room asks for");
    for (const std::string& name : items)
        requirement.itemSOs.push_back(&ItemNamed(entry, "itemSOs", content, name));
    if (requirement.itemSOs[0]->itemCategory != ItemCategory::Coin)
        entry.Fail("itemSOs", "the first item is compared with the coins and must be a coin, found " + items[0]);
    const auto& amounts = entry.Array("amounts");
    if (amounts.size() != 2)
        entry.Fail("amounts", "expected two amounts, one for each item");
    for (const auto& amount : amounts) {
        if (!amount.is_number_integer() || amount.get<int>() < 0)
            entry.Fail("amounts", "expected whole numbers of at least 0");
        requirement.amounts.push_back(amount.get<int>());
    }
    // The unlock takes its fixed price whatever the rows ask, and the rows are its only gate.
    if (requirement.amounts[0] < UI_UnlockRoomPopup::UnlockPrice)
        entry.Fail("amounts",
            "the coins asked must be at least the price of opening a room, "
                + std::to_string(UI_UnlockRoomPopup::UnlockPrice)
                + ", or the unlock could leave the balance below zero");
    requirement.Level = IntAtLeast(entry, "Level", 1);
    entry.RejectUnknownFields();
    return requirement;
}

RoomLayout ReadRoom(const ContentFile& file, const nlohmann::json& value, const std::string& label,
    const ContentDatabase& content)
{
    ContentEntry entry(file, value, label);
    RoomLayout room;
    room.roomType = entry.Enum<RoomType>("roomType");
    room.isActivated = entry.Bool("isActivated");
    room.anchor = CellField(entry, "anchor");
    room.roomSize = CellField(entry, "roomSize");
    room.wallSprite = entry.SpriteKey("wallSprite");
    room.floorSprite = entry.SpriteKey("floorSprite");
    room.hasCorridor = entry.Bool("hasCorridor", false);
    room.name = entry.String("name");
    // Without lockCover the room keeps hasLockCover false and an empty requirement, and the
    // cover's fields are not looked for.
    if (entry.Has("lockCover")) {
        ContentEntry cover(file, entry.Field("lockCover"), label + ".lockCover");
        room.hasLockCover = true;
        room.lockCoverAt = CellField(cover, "at");
        room.lockCoverSprite = cover.SpriteKey("sprite");
        room.unlockButtonOffset = PointField(cover, "unlockButton");
        room.requirement = ReadRequirement(file, cover.Field("requirement"), label + ".lockCover.requirement", content);
        cover.RejectUnknownFields();
    }
    // A save restores into, and writes back, only the rooms, sets and slots these
    // lists build: an empty list would leave the saved progress nowhere to go, and
    // the next save would write the empty list over it.
    const auto& sets = entry.Array("sets");
    if (sets.empty())
        entry.Fail("sets", "a room needs at least one set");
    std::set<int> numbers;
    for (size_t index = 0; index < sets.size(); ++index) {
        std::string setLabel = label + ".sets[" + std::to_string(index) + "]";
        room.sets.push_back(ReadSet(file, sets[index], setLabel, content));
        // Set numbers are compared within this room, so two rooms may both have a set 1.
        if (!numbers.insert(room.sets.back().setNumber).second)
            ContentEntry(file, sets[index], setLabel).Fail("setNumber", "duplicate set number in this room");
    }
    entry.RejectUnknownFields();
    return room;
}

std::string HouseCellText(Vector3Int cell)
{
    return "(" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + ")";
}

// Everything placed must stand on the house's tiles: a cell outside them has no
// wall or floor under it, the camera never shows it, and edit mode cannot move it back.
class HouseBounds {
public:
    HouseBounds(const ContentFile& file, const TileRows& tiles)
        : file(file)
        , tiles(tiles)
    {
    }

    // The cells from cell over size (x wide, y deep) all lie on the house.
    void Require(const std::string& where, std::string_view field, Vector3Int cell, Vector3Int size = { 1, 1, 1 }) const
    {
        // The 64-bit offsets make the sums 64-bit as well, so a footprint at the edge of the int
        // range does not overflow before OnHouse judges it. From (3, 2) over 2 x 1 this asks for
        // (3, 2) and (4, 2). A size of 0 or less asks for nothing and passes.
        for (int64_t dx = 0; dx < size.x; ++dx) {
            for (int64_t dy = 0; dy < size.y; ++dy) {
                if (!OnHouse(cell.x + dx, cell.y + dy))
                    file.Fail(where, field, Outside(cell, size, { cell.x + dx, cell.y + dy }));
            }
        }
    }

    // Both ends are included: with an origin of -10 and rows 20 wide the columns run from -10 to
    // 9. from may equal to, for a corridor of one column.
    void Columns(const std::string& where, std::string_view field, int from, int to) const
    {
        const int first = tiles.origin.x;
        const int last = tiles.origin.x + tiles.Width() - 1;
        if (from < first || to > last || from > to)
            file.Fail(where, field,
                "the columns " + std::to_string(from) + " to " + std::to_string(to)
                    + " must lie in order inside the house (columns " + std::to_string(first) + " to "
                    + std::to_string(last) + " of \"construction\")");
    }

private:
    bool OnHouse(int64_t x, int64_t y) const
    {
        if (x < INT32_MIN || x > INT32_MAX || y < INT32_MIN || y > INT32_MAX)
            return false;
        return tiles.At({ static_cast<int>(x), static_cast<int>(y), 0 }) != TileType::NoHouse;
    }

    // off is the first missing cell that Require met. It is named only for a footprint larger than
    // one cell, since otherwise it is the cell itself.
    std::string Outside(Vector3Int cell, Vector3Int size, std::pair<int64_t, int64_t> off) const
    {
        const std::string span = "x " + std::to_string(tiles.origin.x) + " to "
            + std::to_string(tiles.origin.x + tiles.Width() - 1) + ", y " + std::to_string(tiles.origin.y) + " to "
            + std::to_string(tiles.origin.y + tiles.Height() - 1);
        std::string what = "the cell " + HouseCellText(cell);
        if (size.x != 1 || size.y != 1)
            what = "the footprint " + std::to_string(size.x) + " x " + std::to_string(size.y) + " from "
                + HouseCellText(cell) + " reaches (" + std::to_string(off.first) + ", " + std::to_string(off.second)
                + "), which";
        return what + " is outside the house (the tiles of \"construction\" cover " + span + ")";
    }

    // References, not copies: the file and the rows must outlive this object.
    const ContentFile& file;
    const TileRows& tiles;
};

// rooms is the raw JSON beside the parsed layout, used only to label errors the way the readers
// do. Index r means the same room in both, because LoadHouseLayout adds one room for each entry,
// in order.
void CheckPlacedInside(const ContentFile& file, const nlohmann::json& rooms, const HouseLayout& layout)
{
    const HouseBounds house(file, layout.construction);
    house.Require("the house", "cat", layout.cat);
    house.Require("the house", "girl", layout.girl);
    house.Columns("corridor", "from", layout.corridorFrom, layout.corridorTo);
    if (layout.boundMin.x >= layout.boundMax.x || layout.boundMin.y >= layout.boundMax.y)
        file.Fail("bound", "max", "must be above and to the right of \"min\"");
    const Vector2 eye = layout.cameraPosition;
    if (eye.x < layout.boundMin.x || eye.x > layout.boundMax.x || eye.y < layout.boundMin.y
        || eye.y > layout.boundMax.y)
        file.Fail("camera", "position", "the camera must start inside \"bound\"");
    for (size_t r = 0; r < layout.rooms.size(); ++r) {
        const RoomLayout& room = layout.rooms[r];
        const std::string roomLabel = ContentEntry::LabelOf(rooms[r], "rooms", r, "roomType");
        // Must come before Require, which would accept a room of 0 x 5 without looking at a cell.
        if (room.roomSize.x < 1 || room.roomSize.y < 1)
            file.Fail(roomLabel, "roomSize", "a room needs at least one cell each way");
        house.Require(roomLabel, "anchor", room.anchor, room.roomSize);
        if (room.hasLockCover)
            house.Require(roomLabel + ".lockCover", "at", room.lockCoverAt);
        for (size_t s = 0; s < room.sets.size(); ++s) {
            for (size_t f = 0; f < room.sets[s].furnitures.size(); ++f) {
                const SlotLayout& slot = room.sets[s].furnitures[f];
                const std::string slotLabel = roomLabel + ".sets[" + std::to_string(s) + "].furnitures["
                    + std::to_string(f) + "]";
                // The anchor is the lower left cell of the footprint, which grows right and up by
                // the item's Size.
                house.Require(slotLabel, "anchor", slot.anchor, slot.item->Size);
                for (size_t t = 0; t < slot.trash.size(); ++t)
                    house.Require(slotLabel + ".trash[" + std::to_string(t) + "]", "at", slot.trash[t].at,
                        slot.trash[t].size);
            }
        }
    }
}
}

// Cells count up from the origin at the bottom left, while rows runs from the top down, so the row
// index is mirrored. With three rows and origin.y -1, the cell y -1 reads rows[2] and y 1 reads
// rows[0].
TileType TileRows::At(Vector3Int cell) const
{
    int column = cell.x - origin.x;
    int rowFromBottom = cell.y - origin.y;
    // Tested while the numbers are still signed: a column of -1 cast to size_t would become a huge
    // index. With no rows Height is 0, and this returns before rows is touched.
    if (column < 0 || rowFromBottom < 0 || rowFromBottom >= Height() || column >= Width())
        return TileType::NoHouse;
    char mark = rows[rows.size() - 1 - static_cast<size_t>(rowFromBottom)][static_cast<size_t>(column)];
    switch (mark) {
    case 'W':
        return TileType::Wall;
    case 'F':
        return TileType::Floor;
    case 'I':
        return TileType::Inactive;
    default:
        return TileType::NoHouse;
    }
}

// Speaks for the whole map, since ReadRows refuses rows of unequal length.
int TileRows::Width() const
{
    return rows.empty() ? 0 : static_cast<int>(rows.front().size());
}

HouseLayout LoadHouseLayout(const std::string& contentDir, const ContentDatabase& content)
{
    ContentFile file(contentDir, "house.json");
    ContentEntry root(file, file.Root(), "the house");
    HouseLayout layout;
    layout.cellSize = root.Float("cellSize");
    layout.setLockText = root.String("setLockText");
    if (layout.setLockText.find("{0}") == std::string::npos)
        root.Fail("setLockText", "the notice needs {0} where the level goes");
    // An exact comparison is enough: 0.5 has an exact binary form, so the parsed value matches
    // without a tolerance.
    if (layout.cellSize != 0.5f)
        root.Fail("cellSize", "the placement grid needs cells 0.5 world units wide");
    ContentEntry camera(file, root.Field("camera"), "camera");
    layout.cameraSize = camera.Float("orthographicSize");
    layout.cameraPosition = PointField(camera, "position");
    camera.RejectUnknownFields();
    ContentEntry bound(file, root.Field("bound"), "bound");
    layout.boundMin = PointField(bound, "min");
    layout.boundMax = PointField(bound, "max");
    bound.RejectUnknownFields();
    // The legend explains the row characters to whoever edits the file; ReadRows knows them.
    root.Allow("tileLegend");
    layout.construction = ReadRows(root, "construction");
    layout.inactive = ReadRows(root, "inactive");
    layout.cat = CellField(root, "cat");
    layout.girl = CellField(root, "girl");
    ContentEntry corridor(file, root.Field("corridor"), "corridor");
    layout.corridorFrom = corridor.Int("from");
    layout.corridorTo = corridor.Int("to");
    layout.corridorWallSprite = corridor.SpriteKey("wallSprite");
    layout.corridorFloorSprite = corridor.SpriteKey("floorSprite");
    corridor.RejectUnknownFields();
    const auto& rooms = root.Array("rooms");
    root.RejectUnknownFields();
    if (rooms.empty())
        root.Fail("rooms", "the house needs at least one room");
    for (size_t index = 0; index < rooms.size(); ++index) {
        std::string label = ContentEntry::LabelOf(rooms[index], "rooms", index, "roomType");
        layout.rooms.push_back(ReadRoom(file, rooms[index], label, content));
    }
    // Runs after the loop, on the whole layout: it needs the construction rows and the sizes of
    // the items the slots point to. The inactive rows are not tested here.
    CheckPlacedInside(file, rooms, layout);
    return layout;
}
