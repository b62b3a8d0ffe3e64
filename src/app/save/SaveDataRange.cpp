/*
 * Repairs a loaded save record in place, one part at a time. Numbers are clamped, while entries
 * that cannot be used are dropped, merged, renumbered or moved to the inventory, and what changed
 * is told in notes. BringIntoRange runs the checks in sequence, and the order matters where parts
 * touch: the decoration check adds to the inventory that was checked before it, and ids are
 * settled once the decorations outside the house have left. A record already in range passes
 * through unchanged and adds no notes.
 */
#include "app/save/SaveDataRange.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_set>

#include "content/ContentEnums.h"

namespace {

// Both bounds are inclusive, and lowest must not exceed highest, or std::clamp is undefined;
// callers that take the upper bound from the limits raise it to at least the lower one first.
void ClampInt(int32_t& value, int32_t lowest, int32_t highest, const std::string& field,
    std::vector<std::string>& notes)
{
    const int32_t clamped = std::clamp(value, lowest, highest);
    if (clamped == value)
        return;
    // Written before the assignment, so the note can still show the saved number.
    notes.push_back(field + " was " + std::to_string(value) + ", now " + std::to_string(clamped));
    value = clamped;
}

bool InsideCells(Vector3Int cell, const SaveLimits& limits)
{
    // Without both corners there is no box to test against, so any cell passes.
    if (!limits.minCell || !limits.maxCell)
        return true;
    return cell.x >= limits.minCell->x && cell.x <= limits.maxCell->x && cell.y >= limits.minCell->y
        && cell.y <= limits.maxCell->y && cell.z >= limits.minCell->z && cell.z <= limits.maxCell->z;
}

bool InsideWorld(Vector3 position, const SaveLimits& limits)
{
    // Tested ahead of the limits so that NaN or infinity is refused even in a scene that sets no
    // bounds.
    if (!std::isfinite(position.x) || !std::isfinite(position.y) || !std::isfinite(position.z))
        return false;
    if (!limits.minWorld || !limits.maxWorld)
        return true;
    // The bounds are two-dimensional, so z has to be finite but may have any value.
    return position.x >= limits.minWorld->x && position.x <= limits.maxWorld->x && position.y >= limits.minWorld->y
        && position.y <= limits.maxWorld->y;
}

std::string Text(Vector3 position)
{
    return "(" + std::to_string(position.x) + ", " + std::to_string(position.y) + ", " + std::to_string(position.z)
        + ")";
}

void CheckPlayer(PlayerInfo& info, const SaveLimits& limits, std::vector<std::string>& notes)
{
    constexpr int32_t highest = std::numeric_limits<int32_t>::max();
    ClampInt(info.money, 0, highest, "playerInfo.money", notes);
    ClampInt(info.gem, 0, highest, "playerInfo.gem", notes);
    // The inner max keeps the range valid for a limit below 1: with maxLevel 0 the level is
    // clamped to 1..1.
    ClampInt(info.level, 1, std::max(1, limits.maxLevel), "playerInfo.level", notes);
    ClampInt(info.exp, 0, highest, "playerInfo.exp", notes);
}

// Saved amounts are at least 1: an entry at 0 or below is one the game had removed.
void CheckInventory(std::vector<InventoryItem>& items, std::vector<std::string>& notes)
{
    std::erase_if(items, [&notes](const InventoryItem& item) {
        if (item.amount >= 1)
            return false;
        notes.push_back("inventoryItems: item " + std::to_string(static_cast<int32_t>(item.itemType)) + " with amount "
            + std::to_string(item.amount) + " dropped");
        return true;
    });
}

// A slot state outside the state machine would read as finished (4 and up)
// or as nothing at all; the entry goes and the slot keeps the state the
// house gives it.
void CheckRooms(std::vector<RoomState>& rooms, std::vector<std::string>& notes)
{
    for (size_t room = 0; room < rooms.size(); ++room) {
        for (size_t set = 0; set < rooms[room].setStates.size(); ++set) {
            // Entries are named by their place in the saved lists, counted from 0, such as
            // roomStates[2].setStates[0].
            const std::string where = "roomStates[" + std::to_string(room) + "].setStates[" + std::to_string(set) + "]";
            auto& slots = rooms[room].setStates[set].challengeFurnitureStates;
            std::erase_if(slots, [&](const ChallengeFurnitureState& slot) {
                const auto state = static_cast<int32_t>(slot.state);
                // The state is compared as a number because the file may hold one that no member
                // has.
                if (state >= static_cast<int32_t>(FurnitureState::DeActivated)
                    && state <= static_cast<int32_t>(FurnitureState::End))
                    return false;
                notes.push_back(
                    where + ": slot " + std::to_string(slot.id) + " with state " + std::to_string(state) + " dropped");
                return true;
            });
            // Runs on the slots that are left, so a dropped slot does not get a second note for
            // its index.
            for (ChallengeFurnitureState& slot : slots)
                ClampInt(slot.lastTrahsIndex, 0, std::numeric_limits<int32_t>::max(),
                    where + ".slot " + std::to_string(slot.id) + ".lastTrahsIndex", notes);
        }
    }
}

// One entry per workbench and no recipe twice: a repeated bench gives its
// recipes to the first entry of its kind, a repeated recipe goes.
void CheckWorkBenches(std::vector<CraftTableState>& benches, std::vector<std::string>& notes)
{
    // Filled in order of first appearance. Benches A[1,2], B[3], A[2,4] become A[1,2,2,4], B[3]
    // here, and the recipe pass below then leaves A[1,2,4].
    std::vector<CraftTableState> kept;
    for (CraftTableState& bench : benches) {
        auto first = std::find_if(kept.begin(), kept.end(),
            [&bench](const CraftTableState& other) { return other.craftType == bench.craftType; });
        if (first == kept.end()) {
            kept.push_back(std::move(bench));
            continue;
        }
        // The merged bench is activated if any of its entries was, so a repeat cannot lock a bench
        // again.
        first->activated = first->activated || bench.activated;
        first->recipeContainer.insert(first->recipeContainer.end(), bench.recipeContainer.begin(),
            bench.recipeContainer.end());
    }
    // Moving benches out leaves the size of the old vector as it was, so the difference is the
    // number of merged entries.
    if (kept.size() != benches.size())
        notes.push_back("wokrBenchStates: " + std::to_string(benches.size() - kept.size())
            + " repeated workbench entries merged into the first of their kind");
    for (CraftTableState& bench : kept) {
        std::unordered_set<int32_t> seen;
        const size_t before = bench.recipeContainer.size();
        // insert reports false for a recipe already seen, so the first occurrence stays and the
        // order is kept. The set is captured by reference, so copies the algorithm makes of the
        // predicate share it.
        std::erase_if(bench.recipeContainer,
            [&seen](ItemType recipe) { return !seen.insert(static_cast<int32_t>(recipe)).second; });
        if (bench.recipeContainer.size() != before)
            notes.push_back("wokrBenchStates: workbench " + std::to_string(static_cast<int32_t>(bench.craftType))
                + " had " + std::to_string(before - bench.recipeContainer.size()) + " repeated recipes, dropped");
    }
    benches = std::move(kept);
}

// One cell outside is enough to drop the whole entry, even if its key cell is inside. An entry
// with no occupied cells is judged by its key alone.
void CheckPlacements(std::vector<PlacementData>& table, const char* name, const SaveLimits& limits,
    std::vector<std::string>& notes)
{
    std::erase_if(table, [&](const PlacementData& entry) {
        const bool inside = InsideCells(entry.Key, limits)
            && std::all_of(entry.occupiedPositions.begin(), entry.occupiedPositions.end(),
                [&limits](Vector3Int cell) { return InsideCells(cell, limits); });
        if (inside)
            return false;
        notes.push_back(std::string(name) + ": the entry of cell (" + std::to_string(entry.Key.x) + ", "
            + std::to_string(entry.Key.y) + ", " + std::to_string(entry.Key.z) + ") lies outside the house, dropped");
        return true;
    });
}

// Adds one piece to the first row of that type, or appends a new row with amount 1. A row already
// at the largest int32_t stays there instead of overflowing.
void AddToInventory(std::vector<InventoryItem>& items, ItemType type)
{
    for (InventoryItem& item : items) {
        if (item.itemType == type) {
            item.amount = item.amount < std::numeric_limits<int32_t>::max() ? item.amount + 1 : item.amount;
            return;
        }
    }
    items.emplace_back(type, InventoryCategory::Furniture, 1, true);
}

// A decoration saved outside the house cannot be shown or reached: the cat
// and the girl go back to their places in the scene, a piece of furniture
// goes into the inventory, so nothing the player owns is lost.
void CheckDecorations(SaveData& record, const SaveLimits& limits, std::vector<std::string>& notes)
{
    std::erase_if(record.playerDecos, [&](PlayerDeco& deco) {
        if (InsideWorld(deco.position, limits))
            return false;
        // Built before the position is replaced, so the note tells where the decoration was saved.
        const std::string where = "playerDecos: decoration " + std::to_string(deco.id) + " at " + Text(deco.position);
        if (deco.itemType == ItemType::Cat || deco.itemType == ItemType::Girl) {
            deco.position = deco.itemType == ItemType::Cat ? limits.catPosition : limits.girlPosition;
            notes.push_back(where + " lies outside the house, put back at " + Text(deco.position));
            // The figure has been moved, not lost, so its entry stays in the list.
            return false;
        }
        AddToInventory(record.inventoryItems, deco.itemType);
        notes.push_back(where + " lies outside the house, put into the inventory");
        return true;
    });
}

// Edit mode moves and removes a decoration by its id, so ids are unique: -1
// the cat, -2 the girl, the rest from 0 up. A second figure goes; a piece of
// furniture whose id is taken or not of that form gets the smallest free one.
void CheckDecorationIds(std::vector<PlayerDeco>& decos, std::vector<std::string>& notes)
{
    // Holds the ids of the whole list, later entries included, so a new id cannot take one that a
    // later decoration rightly has. For furniture with ids 0, 0, 1 the second gets 2, not 1.
    std::unordered_set<int32_t> taken;
    for (const PlayerDeco& deco : decos)
        taken.insert(deco.id);
    std::unordered_set<int32_t> seen;
    // Never needs to step back, because ids are added to taken but not removed.
    int32_t nextFree = 0;
    std::erase_if(decos, [&](PlayerDeco& deco) {
        const bool figure = deco.itemType == ItemType::Cat || deco.itemType == ItemType::Girl;
        const bool wellFormed = figure ? deco.id == (deco.itemType == ItemType::Cat ? -1 : -2) : deco.id >= 0;
        // The id is recorded as seen only when it is well formed, and the first holder of an id
        // keeps it.
        if (wellFormed && seen.insert(deco.id).second)
            return false;
        const std::string where = "playerDecos: decoration " + std::to_string(deco.id);
        if (figure) {
            notes.push_back(where + " repeats a figure, dropped");
            return true;
        }
        while (taken.contains(nextFree))
            ++nextFree;
        notes.push_back(where + " has a repeated or impossible id, now " + std::to_string(nextFree));
        deco.id = nextFree;
        // Marks the new id as used, so the next renumbered piece searches past it.
        taken.insert(nextFree);
        seen.insert(nextFree);
        return false;
    });
}

// Items outside the house go first, so they do not use up the places of items inside: of 35 items
// with 3 outside, 32 remain and the first 30 are kept under a limit of 30.
void CheckDroppedItems(std::vector<DroppedItem>& items, const SaveLimits& limits, std::vector<std::string>& notes)
{
    const size_t before = items.size();
    std::erase_if(items, [&limits](const DroppedItem& item) { return !InsideWorld(item.position, limits); });
    if (items.size() != before)
        notes.push_back("droppedItems: " + std::to_string(before - items.size()) + " items outside the house dropped");
    // A negative limit counts as 0; cast directly to size_t it would become a huge number and
    // switch the cap off.
    const auto most = static_cast<size_t>(std::max(0, limits.maxDroppedItems));
    if (items.size() <= most)
        return;
    notes.push_back("droppedItems: " + std::to_string(items.size()) + " items on the floor, more than the cat's "
        + std::to_string(most) + "; the first " + std::to_string(most) + " kept");
    items.resize(most);
}

// The record keeps ownership of the quests. A null set means there is nothing to check, and null
// entries in its lists are skipped. Negative progress becomes 0, while a large amount stays as
// saved.
void CheckQuests(QuestSetState* quests, std::vector<std::string>& notes)
{
    if (!quests)
        return;
    for (auto* list : { &quests->mainQuests, &quests->subQuests }) {
        for (const auto& quest : *list) {
            if (quest)
                ClampInt(quest->currentAmount, 0, std::numeric_limits<int32_t>::max(),
                    "questSetState: quest " + std::to_string(quest->idInSet) + ".currentAmount", notes);
        }
    }
}

// 0 or below means no buff ran; a buff never lasts longer than one buff.
void CheckAd(ADinfo& info, const SaveLimits& limits, std::vector<std::string>& notes)
{
    // std::clamp would hand NaN back, so non-finite values are turned into 0 first; infinity
    // becomes 0 too, not the maximum. With a limit of 180, a saved 200 becomes 180 and -5 becomes
    // 0.
    const float duration = std::isfinite(info.duration) ? std::clamp(info.duration, 0.0f, limits.maxBuffSeconds) : 0;
    // NaN differs from every number, so this test also catches it and the replacement is stored.
    if (duration != info.duration) {
        notes.push_back("adInfo.duration was " + std::to_string(info.duration) + ", now " + std::to_string(duration));
        info.duration = duration;
    }
    ClampInt(info.adCount, 0, std::max(0, limits.maxAdCount), "adInfo.adCount", notes);
}

} // namespace

void BringIntoRange(SaveData& record, const SaveLimits& limits, std::vector<std::string>& notes)
{
    CheckPlayer(record.playerInfo, limits, notes);
    // Must come before CheckDecorations: a piece added to a row saved with amount -3 would make it
    // -2, and the row would then be dropped together with the piece.
    CheckInventory(record.inventoryItems, notes);
    CheckRooms(record.roomStates, notes);
    CheckWorkBenches(record.wokrBenchStates, notes);
    CheckPlacements(record.placementTable, "placementTable", limits, notes);
    CheckPlacements(record.carpetPlacementTable, "carpetPlacementTable", limits, notes);
    // Runs ahead of the id check, so a piece that goes to the inventory frees its id for those
    // that stay.
    CheckDecorations(record, limits, notes);
    CheckDecorationIds(record.playerDecos, notes);
    CheckDroppedItems(record.droppedItems, limits, notes);
    CheckQuests(record.questSetState.get(), notes);
    CheckAd(record.adInfo, limits, notes);
    ClampInt(record.stageInfo.setIndex, 0, std::numeric_limits<int32_t>::max(), "stageInfo.setIndex", notes);
}
