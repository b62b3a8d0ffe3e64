/*
 * Runs once at Start and works through the saved list in order. Each entry's type is looked up in
 * the item table, and its position is snapped to the grid before a figure is moved or an object
 * made from the template. An entry that fails a step is logged and skipped, and the loop goes on
 * with the next.
 */
#include "house/FurnitureSpawner.h"

#include "content/ItemTableSO.h"
#include "house/Furniture.h"
#include "house/HouseGrid.h"
#include "house/PlacedFigure.h"
#include "interior/Footprint.h"
#include "platform/Log.h"
#include "platform/ReferenceCheck.h"
#include "platform/Scene.h"
#include "player/ItemLibrary.h"
#include "player/Player.h"

namespace {

void MoveFigure(PlacedFigure* figure, Vector3 position)
{
    if (figure)
        figure->SetPosition(position);
}

} // namespace

void FurnitureSpawner::Start()
{
    const Player* player = Player::Instance;
    const ItemLibrary* library = ItemLibrary::Instance;
    if (!player || !library) {
        Log::Write("FurnitureSpawner: no player or item library, nothing respawned");
        return;
    }
    for (const PlayerDeco& deco : player->playerFurnitures) {
        const ItemSO* item = library->itemTable->Get(deco.itemType);
        if (!item) {
            Log::Write("FurnitureSpawner: no item for a saved decoration, skipped");
            continue;
        }
        // The item's width enters here because the pictures pivot at their bottom centre, while
        // the snapped position stands for a cell.
        const Vector3 position = Footprint::BottomCentre(HouseGrid::Snap(tileDataManager, deco.position), item->Size.x);
        if (deco.itemType == ItemType::Girl) {
            MoveFigure(girl, position);
            continue;
        }
        if (deco.itemType == ItemType::Cat) {
            MoveFigure(cat, position);
            continue;
        }
        GameObject* object = scene().Instantiate(furnitureTemplate, FurnitureHolder, item->itemName);
        object->SetPosition(position);
        auto* furniture = object->GetComponent<Furniture>();
        if (!furniture) {
            Log::Write("FurnitureSpawner: the template has no furniture component");
            continue;
        }
        // These links are set before Initialize, so they are already in place while it runs.
        furniture->editMode = editMode;
        furniture->enterArrow = enterArrow;
        furniture->Initialize(item, deco.id);
    }
}

void FurnitureSpawner::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("FurnitureSpawner.FurnitureHolder", FurnitureHolder);
}
