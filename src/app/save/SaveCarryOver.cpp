/*
 * Merges two save records by key: a gathered entry wins over a previous one with the same key, and
 * previous entries without a match go to the end of their list. Rooms recurse into sets and sets
 * into slots, while floor items, having no key, are filtered by type instead.
 */
#include "app/save/SaveCarryOver.h"

#include <algorithm>

namespace {

// Appends every entry of previous whose key no gathered entry has; entries
// whose key both have go to merge (when given), so nested lists carry too.
template <typename Entry, typename KeyOf, typename Merge>
void CarryByKey(const std::vector<Entry>& previous, std::vector<Entry>& gathered, KeyOf keyOf, Merge merge)
{
    // Fixed before the loop so that carried entries are not searched: if previous holds key 7
    // twice and gathered has none, both are appended.
    const size_t gatheredCount = gathered.size();
    for (const Entry& entry : previous) {
        // Rebuilt on each pass because push_back may reallocate and invalidate iterators.
        const auto end = gathered.begin() + static_cast<std::ptrdiff_t>(gatheredCount);
        auto found = std::find_if(gathered.begin(), end,
            [&](const Entry& other) { return keyOf(other) == keyOf(entry); });
        if (found == end)
            gathered.push_back(entry);
        else
            merge(entry, *found);
    }
}

template <typename Entry, typename KeyOf>
void CarryByKey(const std::vector<Entry>& previous, std::vector<Entry>& gathered, KeyOf keyOf)
{
    CarryByKey(previous, gathered, keyOf, [](const Entry&, Entry&) {});
}

// For a room on both sides only missing sets and slots are added; its isActivated stays as
// gathered.
void CarrySets(const RoomState& previous, RoomState& gathered)
{
    CarryByKey(
        previous.setStates, gathered.setStates, [](const SetState& set) { return set.setNumber; },
        [](const SetState& old, SetState& now) {
            CarryByKey(old.challengeFurnitureStates, now.challengeFurnitureStates,
                [](const ChallengeFurnitureState& slot) { return slot.id; });
        });
}

} // namespace

void CarryOverUnplaced(const SaveData& previous, SaveData& gathered, const std::function<bool(ItemType)>& knownItem)
{
    CarryByKey(
        previous.roomStates, gathered.roomStates, [](const RoomState& room) { return room.roomType; }, CarrySets);
    CarryByKey(previous.houseWallAndFloorStates, gathered.houseWallAndFloorStates,
        [](const HouseWallAndFloorState& styles) { return styles.roomType; });
    CarryByKey(previous.itemStates, gathered.itemStates, [](const SellingItemState& row) { return row.itemType; });
    CarryByKey(previous.OnBoardingStates, gathered.OnBoardingStates,
        [](const OnBoardingState& stage) { return stage.type; });
    // A known type missing from gathered is not restored, since the item may have been picked up.
    // A second call would append the unknown ones again.
    for (const DroppedItem& item : previous.droppedItems) {
        if (!knownItem(item.itemType))
            gathered.droppedItems.push_back(item);
    }
}
