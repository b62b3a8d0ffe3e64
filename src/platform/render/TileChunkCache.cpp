/*
 * Draws tile maps by painting chunks of cells into render-target textures and copying those to the
 * screen. Draw and AddOpaqueRects both go through ForVisibleChunks, which looks up the map's entry
 * by id, rebuilds its tile lists when they are out of date, and hands over each chunk in view with
 * its screen rectangle. Only Draw paints, so a chunk gets its texture on the first draw that needs
 * it. EndFrame has to follow the frame's draws, because it frees the textures that Rebuild set
 * aside and advances the clock that idle times are measured by.
 */
#include "platform/render/TileChunkCache.h"

#include "platform/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteManifest.h"
#include "platform/render/Tilemap.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace {

// Rounds down where plain division rounds toward zero, so cells left of or below 0 get chunks of
// their own. With divisor 16, -1 gives -((1 + 15) / 16) = -1 and -17 gives -2. The divisor must be
// positive.
int FloorDivide(int value, int divisor)
{
    return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor);
}

// The remainder takes the sign of value, so a negative one is moved up by a period: -1 with period
// 4 gives 3, and a pattern runs on unbroken across cell 0.
int PositiveModulo(int value, int period)
{
    int rest = value % period;
    return rest < 0 ? rest + period : rest;
}

struct TileLook {
    Texture* texture = nullptr;
    // How many cells one picture spans; each cell shows its share, so larger
    // pictures repeat as a seamless pattern at their own scale.
    int periodX = 1;
    int periodY = 1;
};

TileLook LookOf(Renderer& renderer, const std::string& key, Vector3 cell, float cellPixelsX, float cellPixelsY)
{
    Vector2 size = SpriteManifest::SizeIn(key, SpriteSpace::World);
    TileLook look;
    // A sprite 2 units wide on cells of 0.5 spans 4 cells; with cells of 32 pixels it is then
    // requested 128 pixels wide. The minimum of 1 keeps small sprites from giving a zero period,
    // which would later be a divisor.
    look.periodX = std::max(1, static_cast<int>(std::lround(size.x / cell.x)));
    look.periodY = std::max(1, static_cast<int>(std::lround(size.y / cell.y)));
    look.texture = renderer.Pictures().Sprite(key, look.periodX * cellPixelsX, look.periodY * cellPixelsY);
    return look;
}

}

int TileChunkCache::EdgeX(const MapCache& cache, int column)
{
    // Rounding comes after the origin is added. With origin 0 and cells of 10.5 pixels, the edges
    // 0, 11, 21, 32 give widths 11, 10, 11 with no gap or overlap.
    return static_cast<int>(std::lround(cache.originPixelsX + static_cast<double>(column) * cache.cellPixelsX));
}

int TileChunkCache::EdgeY(const MapCache& cache, int row)
{
    return static_cast<int>(std::lround(cache.originPixelsY + static_cast<double>(row) * cache.cellPixelsY));
}

TileChunkCache::TileChunkCache(Renderer& renderer)
    : renderer(renderer)
{
}

TileChunkCache::~TileChunkCache() = default;

size_t TileChunkCache::ChunkCount() const
{
    size_t count = 0;
    for (const auto& [id, cache] : maps) {
        // A chunk can hold tiles without a texture, before its first paint or after a long idle
        // time, and is not counted then.
        for (const auto& [coord, chunk] : cache.chunks)
            count += chunk.texture != nullptr;
    }
    return count;
}

void TileChunkCache::EndFrame()
{
    retired.clear();
    ++frame;
    // Idle entries are swept only on every 60th frame. A chunk last drawn in frame 60 survives the
    // sweep at 360, where the gap is exactly 300, and loses its texture at 420.
    if (frame % 60 != 0)
        return;
    std::erase_if(maps, [&](const auto& entry) { return frame - entry.second.lastUsedFrame > MaxIdleFrames; });
    for (auto& [id, cache] : maps) {
        for (auto& [coord, chunk] : cache.chunks) {
            // Only the texture goes; the tile list stays, so Draw can paint the chunk again
            // without a Rebuild.
            if (frame - chunk.lastUsedFrame > MaxIdleFrames)
                chunk.texture.reset();
        }
    }
}

void TileChunkCache::Rebuild(MapCache& cache, const Tilemap& tilemap, float cellPixelsX, float cellPixelsY,
    Vector2 originPixels)
{
    for (auto& [coord, chunk] : cache.chunks) {
        if (chunk.texture)
            retired.push_back(std::move(chunk.texture));
    }
    cache.chunks.clear();
    cache.version = tilemap.Version();
    cache.cellPixelsX = cellPixelsX;
    cache.cellPixelsY = cellPixelsY;
    cache.originPixelsX = originPixels.x;
    cache.originPixelsY = originPixels.y;
    for (const auto& tile : tilemap.TilesInDrawOrder()) {
        // Cell x = -3 belongs to chunk -1 and becomes column -3 + 16 = 13 there, so columns and
        // rows within a chunk run from 0 to 15.
        ChunkCoord coord { FloorDivide(tile.first.x, ChunkCells), FloorDivide(tile.first.y, ChunkCells) };
        Chunk& chunk = cache.chunks[coord];
        chunk.tiles.push_back(tile);
        int column = tile.first.x - coord.first * ChunkCells;
        int row = tile.first.y - coord.second * ChunkCells;
        chunk.low = { std::min(chunk.low.x, column), std::min(chunk.low.y, row), 0 };
        chunk.high = { std::max(chunk.high.x, column), std::max(chunk.high.y, row), 0 };
    }
}

// Returns null when the chunk covers no pixels or SDL cannot create the texture; Draw then skips
// the chunk and tries again next time. The renderer's target, blend mode and clip are changed on
// the way and must be set back before returning.
std::unique_ptr<Texture> TileChunkCache::Paint(const Tilemap& tilemap, const Chunk& chunk, ChunkCoord coord,
    const MapCache& cache)
{
    int baseColumn = coord.first * ChunkCells;
    int baseRow = coord.second * ChunkCells;
    auto edgeX = [&](int column) { return EdgeX(cache, baseColumn + column); };
    auto edgeY = [&](int row) { return EdgeY(cache, baseRow + row); };
    int width = edgeX(chunk.high.x + 1) - edgeX(chunk.low.x);
    int height = edgeY(chunk.high.y + 1) - edgeY(chunk.low.y);
    if (width <= 0 || height <= 0)
        return nullptr;
    SDL_Renderer* handle = renderer.Handle();
    SDL_Texture* target = SDL_CreateTexture(handle, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!target)
        return nullptr;
    SDL_SetRenderTarget(handle, target);
    SDL_RenderSetClipRect(handle, nullptr);
    // A new target texture has undefined content. Clearing it to transparent lets the map's
    // background show through cells without a tile.
    SDL_SetRenderDrawBlendMode(handle, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(handle, 0, 0, 0, 0);
    SDL_RenderClear(handle);
    Vector3 cell = tilemap.CellSize();
    std::unordered_map<std::string, TileLook> looks;
    // Holes in the box rule out opacity: 5 tiles in a box of 3 by 2 cells leave one cell
    // transparent. This counts on one tile per column and row.
    int boxCells = (chunk.high.x - chunk.low.x + 1) * (chunk.high.y - chunk.low.y + 1);
    bool opaque = chunk.tiles.size() == static_cast<size_t>(boxCells);
    for (const auto& [position, key] : chunk.tiles) {
        auto found = looks.find(key);
        if (found == looks.end())
            found = looks.emplace(key, LookOf(renderer, key, cell, cache.cellPixelsX, cache.cellPixelsY)).first;
        const TileLook& look = found->second;
        int column = position.x - coord.first * ChunkCells;
        int row = position.y - coord.second * ChunkCells;
        // Whole-pixel edges shared with the neighbours leave no seams.
        int left = edgeX(column) - edgeX(chunk.low.x);
        int right = edgeX(column + 1) - edgeX(chunk.low.x);
        // Rows count upward but texture y runs downward, so distances are taken from the box's
        // upper edge; the highest row gets top 0.
        int top = edgeY(chunk.high.y + 1) - edgeY(row + 1);
        int bottom = edgeY(chunk.high.y + 1) - edgeY(row);
        SDL_Rect to { left, top, right - left, bottom - top };
        if (!look.texture) {
            // The outline leaves the inside of the cell transparent, so the chunk has to be
            // blended.
            opaque = false;
            SDL_SetRenderDrawColor(handle, 255, 0, 255, 255);
            SDL_RenderDrawRect(handle, &to);
            continue;
        }
        opaque = opaque && look.texture->IsOpaque();
        float shareWidth = static_cast<float>(look.texture->Width()) / look.periodX;
        float shareHeight = static_cast<float>(look.texture->Height()) / look.periodY;
        int shareColumn = PositiveModulo(position.x, look.periodX);
        // Picture rows count from the top and map rows from the bottom. With a period of 2, map
        // row 0 shows the lower half (2 - 1 - 0 = 1) and row 1 the upper half.
        int shareRow = look.periodY - 1 - PositiveModulo(position.y, look.periodY);
        SDL_Rect from { static_cast<int>(std::lround(shareColumn * shareWidth)),
            static_cast<int>(std::lround(shareRow * shareHeight)), static_cast<int>(std::lround(shareWidth)),
            static_cast<int>(std::lround(shareHeight)) };
        // Copying without blending stores the tile's alpha unchanged; blending here would apply it
        // once now and again when the chunk is drawn. The colour and alpha mods are reset so that
        // no earlier tint is painted in, as Draw applies the map's colour itself.
        SDL_SetTextureBlendMode(look.texture->Handle(), SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(look.texture->Handle(), 255, 255, 255);
        SDL_SetTextureAlphaMod(look.texture->Handle(), 255);
        SDL_RenderCopy(handle, look.texture->Handle(), &from, &to);
    }
    SDL_SetRenderTarget(handle, nullptr);
    SDL_SetRenderDrawBlendMode(handle, SDL_BLENDMODE_BLEND);
    renderer.ApplyClip();
    SDL_SetTextureBlendMode(target, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return std::make_unique<Texture>(target, width, height, opaque);
}

template <typename Visit>
void TileChunkCache::ForVisibleChunks(const Camera& camera, const Tilemap& tilemap, const Bounds2D& visible,
    Visit visit)
{
    // Returning before the lookup leaves lastUsedFrame alone, so the entry of an emptied or fully
    // transparent map ages out.
    if (tilemap.TileCount() == 0 || tilemap.color.a == 0)
        return;
    Vector3 cell = tilemap.CellSize();
    float perUnit = camera.PixelsPerUnit();
    MapCache& cache = maps[tilemap.Id()];
    cache.lastUsedFrame = frame;
    float cellPixelsX = cell.x * perUnit;
    float cellPixelsY = cell.y * perUnit;
    Vector3 cellZero = tilemap.CellToWorld({ 0, 0, 0 });
    Vector2 originPixels { cellZero.x * perUnit, cellZero.y * perUnit };
    // None of these values holds the camera's position, so scrolling reuses the textures, while a
    // moved map or a new zoom repaints them. A new entry has the version ~0ul and is filled here
    // at once.
    if (cache.version != tilemap.Version() || cache.cellPixelsX != cellPixelsX || cache.cellPixelsY != cellPixelsY
        || cache.originPixelsX != originPixels.x || cache.originPixelsY != originPixels.y)
        Rebuild(cache, tilemap, cellPixelsX, cellPixelsY, originPixels);
    // The camera's share of the placement is rounded once for every map.
    Vector3 screenZero = camera.WorldToScreenPoint({ 0, 0, 0 });
    Vector2 origin { std::round(screenZero.x), std::round(screenZero.y) };
    for (auto& [coord, chunk] : cache.chunks) {
        int lowColumn = coord.first * ChunkCells + chunk.low.x;
        int lowRow = coord.second * ChunkCells + chunk.low.y;
        // The added 1 makes the high edges exclusive, so the last column and row are covered in
        // full.
        int highColumn = coord.first * ChunkCells + chunk.high.x + 1;
        int highRow = coord.second * ChunkCells + chunk.high.y + 1;
        Vector3 corner = tilemap.CellToWorld({ lowColumn, lowRow, 0 });
        Bounds2D bounds { corner.XY(),
            { corner.x + (highColumn - lowColumn) * cell.x, corner.y + (highRow - lowRow) * cell.y } };
        if (!bounds.Overlaps(visible))
            continue;
        // Every chunk is placed with the same rounded cell edges it was
        // painted with: no seams and no stretching, which a software renderer
        // pays for dearly.
        float left = origin.x + EdgeX(cache, lowColumn);
        // Screen y runs downward, so the highest row gives the top: with origin.y 300 and row
        // edges 0 and 64, top is 236 and the height 64.
        float top = origin.y - EdgeY(cache, highRow);
        Rect target { left, top, origin.x + EdgeX(cache, highColumn) - left, origin.y - EdgeY(cache, lowRow) - top };
        visit(chunk, coord, cache, target);
    }
}

void TileChunkCache::Draw(const Camera& camera, const Tilemap& tilemap, const Bounds2D& visible)
{
    ForVisibleChunks(camera, tilemap, visible, [&](Chunk& chunk, ChunkCoord coord, const MapCache& cache, Rect target) {
        chunk.lastUsedFrame = frame;
        if (!chunk.texture)
            chunk.texture = Paint(tilemap, chunk, coord, cache);
        if (chunk.texture)
            renderer.DrawTexture(*chunk.texture, target, tilemap.color);
    });
}

void TileChunkCache::AddOpaqueRects(const Camera& camera, const Tilemap& tilemap, const Bounds2D& visible,
    std::vector<Rect>& rects)
{
    // A translucent map colour lets the background through even where the chunk's own pixels are
    // opaque.
    if (tilemap.color.a != 255)
        return;
    ForVisibleChunks(camera, tilemap, visible, [&](Chunk& chunk, ChunkCoord, const MapCache&, Rect target) {
        if (chunk.texture && chunk.texture->IsOpaque())
            rects.push_back(target);
    });
}
