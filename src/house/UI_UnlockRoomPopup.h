#pragma once

#include <vector>

#include "house/Requriement.h"
#include "platform/Component.h"
#include "platform/EventList.h"

class Button;
class GameObject;
class LivingRoomMilestoneSink;
class OnOffShower;
class Room;
class UI_NewAreaOpen;
class UI_UnlockRoomRequirementItem;

// The popup that lists what a locked room asks and opens it for coins. It
// is filled anew each time a room's unlock button opens it.
class UI_UnlockRoomPopup : public Component {
public:
    // Whatever amounts the rows show, opening a room always costs this.
    static constexpr int UnlockPrice = 1500;

    // Two item rows, then the level row.
    std::vector<UI_UnlockRoomRequirementItem*> items;
    Button* button = nullptr;
    GameObject* popup = nullptr;
    // The unlock button's look: offered while every row is met.
    OnOffShower* onOffShower = nullptr;
    UI_NewAreaOpen* newAreaPopup = nullptr;
    GameObject* targetLockedState = nullptr;
    Room* targetRoom = nullptr;
    // Null until the analytics sender is connected.
    LivingRoomMilestoneSink* analytics = nullptr;

    void Awake() override;
    void RequiredReferences(ReferenceCheck& check) const override;

    void InitializeAndShow(const Requriement& requirement, GameObject* lockedState, Room* room);
    void InitalizeItems(const Requriement& requirement, GameObject* lockedState, Room* room);
    bool CheckSatisfyRequirement() const;
    // The unlock button's handler; its look is the only gate.
    void UnLockRoom();
    void Show();
    void Hide();

private:
    Subscription unlockListener;
};
