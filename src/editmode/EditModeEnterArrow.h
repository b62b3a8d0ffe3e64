#pragma once

#include "house/FurnitureEnterGauge.h"
#include "platform/Component.h"
#include "platform/Math.h"

class Furniture;
class GameObject;
class Image;

// The hold gauge above a pressed piece of furniture: it fills over the
// edit-mode entry time and then picks the piece up into edit mode.
class EditModeEnterArrow : public Component, public FurnitureEnterGauge {
public:
    Image* fillImage = nullptr;
    // Seconds of pressing needed; replaced at creation by the game's edit-mode entry time.
    float duration = 0.2f;
    float countDown = 0;
    Furniture* targetFurniture = nullptr;
    // The gauge picture that shows and hides; this component's own object
    // stays active so that hiding never cuts the running gauge short.
    GameObject* arrow = nullptr;

    void Awake() override;
    void RequiredReferences(ReferenceCheck& check) const override;

    void TryToEnter(Furniture* furniture) override;
    void CancelEnter() override;
    // Shows the gauge over the world position, unless it is showing already.
    void Show(Vector3 position) override;
    void Hide();
    void Clean();
    void FillGauge(float timeNormalized);
    // Puts the gauge at the screen point 2 units above the world position.
    void SetPosition(Vector3 position);

    bool IsShown() const;

private:
    Sequence KnockEditMode();
    void EnterEditModeWith(Furniture& furniture);
};
