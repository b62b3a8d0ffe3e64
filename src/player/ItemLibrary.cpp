#include "player/ItemLibrary.h"
#include "platform/ReferenceCheck.h"

ItemLibrary* ItemLibrary::Instance = nullptr;

// The instance is set at construction, so that components created in the same
// assembly can reach the tables from their own creation hooks.
ItemLibrary::ItemLibrary()
{
    Instance = this;
}

ItemLibrary::~ItemLibrary()
{
    if (Instance == this)
        Instance = nullptr;
}

void ItemLibrary::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("ItemLibrary.recipTable", recipTable);
    check.Require("ItemLibrary.itemTable", itemTable);
    check.Require("ItemLibrary.floorTableSO", floorTableSO);
    check.Require("ItemLibrary.wallTableSO", wallTableSO);
    check.Require("ItemLibrary.corriderWallTableSO", corriderWallTableSO);
    check.Require("ItemLibrary.questTextTable", questTextTable);
    check.Require("ItemLibrary.colorTable", colorTable);
    check.Require("ItemLibrary.ui_ImageTable", ui_ImageTable);
    check.Require("ItemLibrary.craftTableTextTable", craftTableTextTable);
}
