/*
 * Shows one requirement and decides whether the player meets it. Both initializers store the asked
 * value and then run CheckSatisfyRequirement, which keeps the result of IsMet in satisfied and
 * puts it on the mark. That result is a snapshot, so later changes in money, items or level count
 * only once the check runs again.
 */
#include "house/UI_UnlockRoomRequirementItem.h"

#include "platform/Log.h"
#include "platform/ReferenceCheck.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/Inventory.h"
#include "player/Player.h"
#include "player/PlayerResource.h"
#include "ui/popup/OnOffShower.h"

void UI_UnlockRoomRequirementItem::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("UI_UnlockRoomRequirementItem.image", image);
    check.Require("UI_UnlockRoomRequirementItem.amount", amount);
    check.Require("UI_UnlockRoomRequirementItem.onOffShower", onOffShower);
}

void UI_UnlockRoomRequirementItem::Initialize(int amountAsked, const ItemSO* item)
{
    itemSO = item;
    requiredAmount = amountAsked;
    if (item) {
        image->sprite = item->sprite;
        if (nameText)
            nameText->text = item->itemName;
    }
    amount->text = std::to_string(amountAsked);
    CheckSatisfyRequirement();
}

void UI_UnlockRoomRequirementItem::InitializeLevel(int level)
{
    amount->text = std::to_string(level);
    requiredLevel = level;
    CheckSatisfyRequirement();
}

void UI_UnlockRoomRequirementItem::CheckSatisfyRequirement()
{
    satisfied = IsMet();
    onOffShower->Show(satisfied);
}

bool UI_UnlockRoomRequirementItem::IsMet() const
{
    Player* player = Player::Instance;
    if (!player) {
        Log::Write("UI_UnlockRoomRequirementItem: no player to compare with");
        return false;
    }
    // Coin and Key compare with requiredAmount and Level with requiredLevel, so the initializer
    // used must fit the row's type. Having exactly the asked value is enough: level 5 meets a
    // request for 5, level 4 does not.
    switch (requirementType) {
    case RequirementType::Coin:
        return player->playerResource && player->playerResource->money >= requiredAmount;
    case RequirementType::Key:
        return player->inventory && player->inventory->GetNumberOfItem(itemSO) >= requiredAmount;
    case RequirementType::Level:
        return player->level >= requiredLevel;
    }
    return false;
}
