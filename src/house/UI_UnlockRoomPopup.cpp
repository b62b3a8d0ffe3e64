/*
 * Fills the unlock popup for one room and carries out the opening when its button is pressed.
 * InitializeAndShow writes the requirement into the rows, lets each row judge itself, sets the
 * button's look from the combined result and then shows the popup. Filling also remembers the lock
 * cover and the room, and UnLockRoom acts on these two, so a press before the first filling does
 * nothing.
 */
#include "house/UI_UnlockRoomPopup.h"

#include "house/LivingRoomMilestoneSink.h"
#include "house/Room.h"
#include "house/UI_UnlockRoomRequirementItem.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ReferenceCheck.h"
#include "platform/ui/Button.h"
#include "player/Player.h"
#include "player/PlayerResource.h"
#include "player/UI_NewAreaOpen.h"
#include "ui/popup/OnOffShower.h"

namespace {

constexpr size_t LevelRow = 2;

} // namespace

void UI_UnlockRoomPopup::Awake()
{
    unlockListener = button->onClick.AddListener([this] { UnLockRoom(); });
}

void UI_UnlockRoomPopup::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("UI_UnlockRoomPopup.button", button);
    check.Require("UI_UnlockRoomPopup.popup", popup);
    check.Require("UI_UnlockRoomPopup.onOffShower", onOffShower);
    check.Require("UI_UnlockRoomPopup.newAreaPopup", newAreaPopup);
}

void UI_UnlockRoomPopup::InitializeAndShow(const Requriement& requirement, GameObject* lockedState, Room* room)
{
    InitalizeItems(requirement, lockedState, room);
    // The rows must be filled first, because this check reads the satisfied flag that each row
    // stored while it was initialized.
    onOffShower->Show(CheckSatisfyRequirement());
    Show();
}

void UI_UnlockRoomPopup::InitalizeItems(const Requriement& requirement, GameObject* lockedState, Room* room)
{
    for (size_t row = 0; row < 2; ++row) {
        UI_UnlockRoomRequirementItem* item = row < items.size() ? items[row] : nullptr;
        if (!item) {
            Log::Write("Null");
            continue;
        }
        // The lists may be shorter than the two item rows. With amounts holding only 1500, row 0
        // asks 1500 and row 1 asks 0, and a missing item is passed on as null.
        int amount = row < requirement.amounts.size() ? requirement.amounts[row] : 0;
        const ItemSO* itemSO = row < requirement.itemSOs.size() ? requirement.itemSOs[row] : nullptr;
        item->Initialize(amount, itemSO);
    }
    if (LevelRow < items.size() && items[LevelRow])
        items[LevelRow]->InitializeLevel(requirement.Level);
    targetLockedState = lockedState;
    targetRoom = room;
}

bool UI_UnlockRoomPopup::CheckSatisfyRequirement() const
{
    // Without a level row the list is incomplete and counts as not met. An empty list would
    // otherwise pass the loop below and return true.
    if (items.size() <= LevelRow)
        return false;
    for (const UI_UnlockRoomRequirementItem* item : items) {
        if (!item || !item->GetSatisfied())
            return false;
    }
    return true;
}

void UI_UnlockRoomPopup::UnLockRoom()
{
    if (!targetLockedState)
        return;
    if (analytics)
        analytics->TrackOpenLivingRoom();
    Hide();
    Player* player = Player::Instance;
    if (player && player->playerResource)
        player->playerResource->UpdateMoney(-UnlockPrice);
    if (!targetRoom) {
        Log::Write("UI_UnlockRoomPopup: no room remembered for the lock cover " + targetLockedState->name);
        return;
    }
    targetRoom->Activate();
    newAreaPopup->Show(targetRoom->roomType);
    // Opening the living room also moves the player to the wool item pool. The stage is assigned
    // before the event is raised, so listeners that read it see the new value.
    if (targetRoom->roomType == RoomType::LivingRoom && player) {
        player->itemPoolStage = ItemPoolStage::Wool;
        player->OnChangeItemPoolStage.Invoke();
    }
}

void UI_UnlockRoomPopup::Show()
{
    popup->SetActive(true);
}

void UI_UnlockRoomPopup::Hide()
{
    popup->SetActive(false);
}
