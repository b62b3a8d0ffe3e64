#pragma once

#include "ui/popup/ClosePopUp.h"

class GameObject;
class HideAnimator;

// The close button of edit mode: the edit controls play their hide animation,
// then the camera draws every layer, the normal UI returns and edit mode ends.
class CloseEditMode : public ClosePopUp {
public:
    GameObject* OnUIgroup = nullptr;
    // Optional: without one the edit UI closes at once.
    HideAnimator* hideAnimator = nullptr;

    void Close() override;
    void RequiredReferences(ReferenceCheck& check) const override;

private:
    Sequence CloseAfterAnimation();
};
