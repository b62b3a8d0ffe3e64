/*
 * Sets the starting values of the save records that need more than their field defaults, and
 * changes inventory amounts.
 */
#include "content/records/SaveData.h"

#include <utility>

#include "platform/SaturatingAdd.h"

void CraftTableState::Initialize(CraftTableType type, bool isActivated)
{
    craftType = type;
    activated = isActivated;
    // Known recipes are dropped as well, so initializing a bench again makes it forget what it
    // learned.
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
    // The change is signed: 5 with a change of -2 leaves 3. The saturating sum keeps a large gain
    // from wrapping round to a negative amount.
    amount = SaturatingAdd(amount, change);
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
