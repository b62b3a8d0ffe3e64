#pragma once

#include <cstdint>
#include <string>

#include "content/ItemSO.h"
#include "platform/Component.h"

class Image;
class OnOffShower;
class Text;

// One requirement row of the unlock popup: a picture, the amount asked and
// a met / not-met mark. What the row compares is set on the row itself.
class UI_UnlockRoomRequirementItem : public Component {
public:
    enum class RequirementType : int32_t { Coin = 0, Key = 1, Level = 2 };

    Image* image = nullptr;
    Text* amount = nullptr;
    // What is asked, in words, under the picture: the item's name, or the
    // level caption the row's builder gives.
    Text* nameText = nullptr;
    OnOffShower* onOffShower = nullptr;
    RequirementType requirementType = RequirementType::Coin;
    bool satisfied = false;
    const ItemSO* itemSO = nullptr;
    int requiredAmount = 0;
    int requiredLevel = 0;

    void RequiredReferences(ReferenceCheck& check) const override;

    void Initialize(int amountAsked, const ItemSO* item);
    void InitializeLevel(int level);
    // Recomputes the row from the player's current money, inventory and level.
    void CheckSatisfyRequirement();
    bool GetSatisfied() const { return satisfied; }

private:
    bool IsMet() const;
};
