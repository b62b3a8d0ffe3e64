#pragma once

#include "ui/popup/PopupObject.h"

class UI_FurnitureBuild;

// The repair dialogue's popup: refreshing it recounts the ingredients.
class FurnitureBuildPopup : public PopupObject {
public:
    UI_FurnitureBuild* uI_FurnitureBuild = nullptr;

    void UpdateUI() override;
    void RequiredReferences(ReferenceCheck& check) const override;
};
