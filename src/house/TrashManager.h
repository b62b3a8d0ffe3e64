#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "interior/GridFootprint.h"
#include "platform/Component.h"
#include "platform/EventList.h"
#include "platform/Math.h"

class Button;
class ChallengeFurniture;
class FurniturePlacer;
class GameObject;
class OnboardSteps;
class SpriteRenderer;
class TrashObject;

// The trash of one furniture slot, cleaned one object after another for
// coins. A clean button hovers above the next object; its look tells whether
// the player can pay.
class TrashManager : public Component {
public:
    // In cleaning order.
    std::vector<TrashObject*> trashObejcts;
    // The next trash object to clean: 0 nothing cleaned, the count all cleaned. Saved.
    int32_t trashIdx = 0;
    // Coins per trash object; the slot writes it at creation.
    int32_t cost = 0;
    // The clean button's display.
    GameObject* alarm = nullptr;
    // Hovers above the next trash object.
    GameObject* buttonObject = nullptr;
    Button* button = nullptr;
    // The button's picture, found on the button or under it at creation.
    SpriteRenderer* image = nullptr;
    float buttonYoffset = 0;
    // Extra wait after a trash object's fade-out, in seconds.
    float fadeOutDelay = 0.5f;
    std::string on;
    std::string off;
    ChallengeFurniture* targetFurniture = nullptr;
    FurniturePlacer* editModeBuilder = nullptr;
    OnboardSteps* onBoardManager = nullptr;
    // For designers; the game never raises them.
    EventList<> onCleanTrashed;
    EventList<> onCleanTrashedForData;

    void Awake() override;
    void RequiredReferences(ReferenceCheck& check) const override;

    // The ground objects, in cleaning order.
    std::vector<GridFootprint> GroundFootprints() const;

    void ShowTrashAndAlarm();
    void Hide();
    void ShowOnlyTrash();
    // The clean button: the cleaning popup with the price.
    void ShowUI();
    // Paid: the next trash object goes, with its effect.
    void Clean();
    void ShowAlarm();
    void HideAlarm();
    void SetButtonPos(Vector3 position);
    void NextTrashButtonOn(Vector3 position);
    void ShowTrashObject();
    void HideTrashObject(int index);
    // Gives the index just cleaned.
    int CleanTrashObject();
    bool CheckAllTrashCleaned() const;
    void SetChallengeFurniture(ChallengeFurniture* furniture) { targetFurniture = furniture; }

    Sequence CheckMoney();
    Sequence WaitEffect(int prevIndex);

private:
    bool HasTrashAt(int index) const;
    void StartFixTutorialIfDue();

    SequenceHandle checkMoneyRun = 0;
    Subscription clickListener;
};
