#pragma once

#include <string>

#include "content/ColorTable.h"
#include "content/CorriderWallTableSO.h"
#include "content/CraftTableTextTable.h"
#include "content/FloorTableSO.h"
#include "content/ItemTableSO.h"
#include "content/QuestTextTable.h"
#include "content/RecipeTableSO.h"
#include "content/UIImageTableSO.h"
#include "content/WallTableSO.h"
#include "platform/Component.h"

// Gives every part of the game access to the content tables. The tables are
// owned by the content database (or a test); the library only points at them.
class ItemLibrary : public Component {
public:
    static ItemLibrary* Instance;

    const RecipeTableSO* recipTable = nullptr;
    const ItemTableSO* itemTable = nullptr;
    const FloorTableSO* floorTableSO = nullptr;
    const WallTableSO* wallTableSO = nullptr;
    const CorriderWallTableSO* corriderWallTableSO = nullptr;
    const QuestTextTable* questTextTable = nullptr;
    const ColorTable* colorTable = nullptr;
    const UIImageTableSO* ui_ImageTable = nullptr;
    const CraftTableTextTable* craftTableTextTable = nullptr;
    // Sprite keys of the inactive and active looks of the clean and repair buttons.
    std::string cleanOff;
    std::string cleanOn;
    std::string fixOff;
    std::string fixOn;

    ItemLibrary();
    ~ItemLibrary() override;

    void RequiredReferences(ReferenceCheck& check) const override;
};
