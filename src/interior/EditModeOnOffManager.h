#pragma once

#include "platform/Component.h"

class EditModeBuilder;
class TileDataManager;

// Edit mode on or off; other components reach the builder and the tile
// queries through this singleton.
class EditModeOnOffManager : public Component {
public:
    static EditModeOnOffManager* Instance;

    bool isEditMode = false;
    EditModeBuilder* editModeBuilder = nullptr;
    TileDataManager* tileDataManager = nullptr;

    EditModeOnOffManager();
    ~EditModeOnOffManager() override;
};
