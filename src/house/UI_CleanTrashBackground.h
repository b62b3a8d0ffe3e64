#pragma once

#include "ui/popup/BackgroundPanel.h"

class UI_CleanTrash;

// The full-screen panel behind the cleaning popup: a tap beside the popup
// puts the clean button back and closes it.
class UI_CleanTrashBackground : public BackgroundPanel {
public:
    UI_CleanTrash* popupCleanTrash = nullptr;

    void RequiredReferences(ReferenceCheck& check) const override;

protected:
    void OnTap() override;
};
