/*
 * Changes a room's wall and floor by looking up the requested type in the library's tables and
 * painting the sprite found there. ChangeWall and ChangeFloor also record the style's type, which
 * Capture reads for saving, and carry the change on to the corridor. The corridor's wall has a
 * style table of its own, while its floor reuses the style found for the room.
 */
#include "house/WallAndFloor.h"

#include "content/CorriderWallTableSO.h"
#include "content/FloorTableSO.h"
#include "content/WallTableSO.h"
#include "house/TiledSprite.h"
#include "platform/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "player/ItemLibrary.h"

namespace {

void Paint(SpriteRenderer& renderer, const std::string& sprite, bool tiled, Vector2 tileSize)
{
    // An object with a TiledSprite leaves the drawing to that component. Without one the sprite is
    // set directly, and the tiled flag and tile size have no effect.
    if (auto* tiling = renderer.gameObject->GetComponent<TiledSprite>()) {
        tiling->Draw(sprite, tiled, tileSize);
        return;
    }
    renderer.sprite = sprite;
}

const ItemLibrary* Library()
{
    return ItemLibrary::Instance;
}

} // namespace

void WallAndFloor::ChangeWall(WallType type)
{
    const ItemLibrary* library = Library();
    const WallSO* style = library ? library->wallTableSO->Get(type) : nullptr;
    // Returning before wallType is assigned keeps the recorded type in step with the wall on
    // screen.
    if (!style)
        return;
    wallType = style->wallType;
    if (wall)
        Paint(*wall, style->sprite, style->tiled, tileSize);
    // The type is looked up again in the corridor's table. If that table has no such style, the
    // corridor keeps its old wall although the room's has changed.
    if (corriderWall)
        ChangeCorriderWall(type);
}

void WallAndFloor::ChangeFloor(FloorType type)
{
    const ItemLibrary* library = Library();
    const FloorSO* style = library ? library->floorTableSO->Get(type) : nullptr;
    if (!style)
        return;
    floorType = style->floorType;
    if (floor)
        Paint(*floor, style->sprite, style->tiled, tileSize);
    if (corriderFloor)
        ChangeCorriderFloor(style);
}

void WallAndFloor::ChangeCorriderWall(WallType type)
{
    const ItemLibrary* library = Library();
    const WallSO* style = library ? library->corriderWallTableSO->Get(type) : nullptr;
    if (!style || !corriderWall)
        return;
    Paint(*corriderWall, style->sprite, style->tiled, corriderSize);
}

void WallAndFloor::ChangeCorriderFloor(const FloorSO* style)
{
    if (!style || !corriderFloor)
        return;
    Paint(*corriderFloor, style->sprite, style->tiled, corriderSize);
}

void WallAndFloor::LoadAndApply(FloorType floorStyle, WallType wallStyle)
{
    ChangeWall(wallStyle);
    ChangeFloor(floorStyle);
}
