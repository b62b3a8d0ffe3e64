/*
 * Takes a furniture slot from littered to ready for repair. A click on the button opens the
 * cleaning popup, which calls Clean once the price is paid. Clean moves trashIdx on at once, then
 * starts a sequence that plays the effects and either offers the next object or lets the furniture
 * act on its new state. Entries below trashIdx count as cleaned, so the sequence is given the old
 * index instead of reading the member.
 */
#include "house/TrashManager.h"

#include "house/ChallengeFurniture.h"
#include "house/FurniturePlacer.h"
#include "house/TrashObject.h"
#include "house/UI_CleanTrash.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ReferenceCheck.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "player/ItemLibrary.h"
#include "player/OnboardSteps.h"
#include "player/Player.h"
#include "player/PlayerResource.h"
#include "quest/PlayerQuestTracker.h"
#include "state/GameManager.h"
#include "ui/UIManager.h"
#include "ui/effect/WorldEffect.h"

void TrashManager::Awake()
{
    clickListener = button->onClick.AddListener([this] { ShowUI(); });
    image = button->gameObject->GetComponentInChildren<SpriteRenderer>(true);
    // Without an item library the two picture names keep the values they already have.
    if (const ItemLibrary* library = ItemLibrary::Instance) {
        on = library->cleanOn;
        off = library->cleanOff;
    }
}

// Goes through the whole list without looking at trashIdx, so pieces already cleaned are included.
// Null entries are logged and skipped.
std::vector<GridFootprint> TrashManager::GroundFootprints() const
{
    std::vector<GridFootprint> footprints;
    for (const TrashObject* piece : trashObejcts) {
        if (!piece) {
            Log::Write("TrashManager: an empty trash object entry takes no cells");
            continue;
        }
        if (piece->ground)
            footprints.push_back(piece->Footprint());
    }
    return footprints;
}

void TrashManager::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("TrashManager.alarm", alarm);
    check.Require("TrashManager.buttonObject", buttonObject);
    check.Require("TrashManager.button", button);
    check.Require("TrashManager.targetFurniture", targetFurniture);
}

void TrashManager::ShowTrashAndAlarm()
{
    gameObject->SetActive(true);
    ShowTrashObject();
    ShowAlarm();
}

void TrashManager::Hide()
{
    HideAlarm();
    gameObject->SetActive(false);
}

void TrashManager::ShowOnlyTrash()
{
    gameObject->SetActive(true);
    ShowTrashObject();
}

void TrashManager::ShowUI()
{
    UI_CleanTrash* popup = UIManager::Instance ? UIManager::Instance->UI_CleanTrash : nullptr;
    // The index equals the list size once everything is cleaned, so this check must come before
    // the list is read below.
    if (!popup || !HasTrashAt(trashIdx)) {
        Log::Write("TrashManager: no cleaning popup or no trash left");
        return;
    }
    popup->Show(this, trashObejcts[trashIdx]->Position(), cost);
    // The button stays away while the popup is open; the popup's Hide brings it back.
    HideAlarm();
}

void TrashManager::Clean()
{
    // The popup hides itself just before calling Clean, and that turns the button on again, so it
    // has to be turned off here.
    HideAlarm();
    const int prevIndex = CleanTrashObject();
    // The index and the furniture state change before the player's save call and before the
    // effects start, so neither depends on an animation finishing.
    if (CheckAllTrashCleaned())
        targetFurniture->SetState(FurnitureState::Broken);
    if (Player* player = Player::Instance) {
        player->SaveOnBoard1();
        player->playerQuestTracker->CheckQuestClean(QuestBehavior::Clean);
    }
    StartSequence(WaitEffect(prevIndex));
}

void TrashManager::ShowAlarm()
{
    if (HasTrashAt(trashIdx))
        SetButtonPos(trashObejcts[trashIdx]->Position());
    alarm->SetActive(true);
    // ShowAlarm can run while a check is already going; stopping the old one leaves a single
    // polling loop.
    StopSequence(checkMoneyRun);
    checkMoneyRun = StartSequence(CheckMoney());
}

void TrashManager::HideAlarm()
{
    StopSequence(checkMoneyRun);
    // Zero stands for no running check.
    checkMoneyRun = 0;
    alarm->SetActive(false);
}

void TrashManager::SetButtonPos(Vector3 position)
{
    buttonObject->SetPosition(position + Vector3 { 0, buttonYoffset, 0 });
}

void TrashManager::NextTrashButtonOn(Vector3 position)
{
    SetButtonPos(position);
    ShowAlarm();
}

// The trash already cleaned stays away when a slot is shown again after a load.
void TrashManager::ShowTrashObject()
{
    const int count = static_cast<int>(trashObejcts.size());
    if (count == 0 || trashIdx <= 0 || trashIdx >= count)
        return;
    // With trashIdx 2 and four objects, entries 0 and 1 are hidden and entry 2 is the next to
    // clean.
    for (int index = 0; index < trashIdx; ++index)
        HideTrashObject(index);
}

void TrashManager::HideTrashObject(int index)
{
    if (HasTrashAt(index))
        trashObejcts[index]->Hide();
}

// Frees the grid cell of a ground object, then steps the index whether or not there was a cell to
// free, so a null entry or a missing builder does not hold up progress.
int TrashManager::CleanTrashObject()
{
    const int index = trashIdx;
    if (HasTrashAt(index) && trashObejcts[index]->ground) {
        if (editModeBuilder)
            editModeBuilder->RemoveTrashData(trashObejcts[index]->Position());
        else
            Log::Write("TrashManager: no edit-mode builder, the trash cell stays taken");
    }
    ++trashIdx;
    return index;
}

bool TrashManager::CheckAllTrashCleaned() const
{
    // An empty list counts as cleaned, since 0 >= 0.
    return trashIdx >= static_cast<int>(trashObejcts.size());
}

// Runs until HideAlarm or a new ShowAlarm stops it. Money is read again each second, so the
// button's look follows coins earned or spent meanwhile. Holding exactly the cost is enough;
// without a player the off picture is used.
Sequence TrashManager::CheckMoney()
{
    while (true) {
        const PlayerResource* resource = Player::Instance ? Player::Instance->playerResource : nullptr;
        const std::string& wanted = resource && resource->money >= cost ? on : off;
        if (image && image->sprite != wanted)
            image->sprite = wanted;
        co_await WaitSeconds(1);
    }
}

Sequence TrashManager::WaitEffect(int prevIndex)
{
    if (!HasTrashAt(prevIndex))
        co_return;
    TrashObject* trash = trashObejcts[prevIndex];
    const Vector3 position = trash->Position();
    // A one-second clip with the default delay of 0.5 waits 1.5 seconds.
    co_await WaitSeconds(trash->StartFadeOutAnimaiton() + fadeOutDelay);
    WorldEffect* effect = WorldEffect::Instance;
    // Without a world effect the wait is zero and the sequence goes on. The object disappears
    // between the two effects, which both use the position taken earlier.
    co_await WaitSeconds(effect ? effect->PlayCleanGirlAnim(position, 3) : 0);
    trash->Hide();
    co_await WaitSeconds(effect ? effect->PlayCleanPieceAnim(position, 1) : 0);
    if (!CheckAllTrashCleaned()) {
        NextTrashButtonOn(trashObejcts[trashIdx]->Position());
        co_return;
    }
    // The Broken state was set in Clean, but the furniture acts on it only now, after the last
    // effect has played.
    targetFurniture->ActionForState();
    StartFixTutorialIfDue();
    Hide();
}

// Guards both the range and null entries; callers pass trashIdx, which may be one past the end.
bool TrashManager::HasTrashAt(int index) const
{
    return index >= 0 && index < static_cast<int>(trashObejcts.size()) && trashObejcts[index];
}

void TrashManager::StartFixTutorialIfDue()
{
    if (GameManager::Instance && GameManager::Instance->OnBOardPass())
        return;
    if (onBoardManager && onBoardManager->IsOnboardShouldActivate(OnBoardType::FIX_FURNITURE))
        onBoardManager->StartOnBoardButton(OnBoardType::FIX_FURNITURE);
}
