#pragma once

#include "platform/Math.h"
#include "platform/render/Bounds2D.h"
#include "platform/render/Texture.h"

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class Camera;
class Renderer;
class Tilemap;

// Tile maps drawn through cached pictures of square chunks of cells, so
// that a frame copies a few large pictures instead of every tile. A chunk is
// redrawn when its map changes or the zoom does.
class TileChunkCache {
public:
    static constexpr int ChunkCells = 16;
    static constexpr long MaxIdleFrames = 300;

    explicit TileChunkCache(Renderer& renderer);
    ~TileChunkCache();

    void Draw(const Camera& camera, const Tilemap& tilemap, const Bounds2D& visible);
    // The screen rectangles that already-painted opaque chunks will cover
    // completely when the map is drawn: nothing under them needs clearing.
    void AddOpaqueRects(const Camera& camera, const Tilemap& tilemap, const Bounds2D& visible,
        std::vector<Rect>& rects);
    void EndFrame();
    size_t ChunkCount() const;

private:
    using ChunkCoord = std::pair<int, int>;
    struct Chunk {
        std::vector<std::pair<Vector3Int, std::string>> tiles;
        // The box of cells that hold tiles, so that the picture covers only those.
        Vector3Int low { ChunkCells, ChunkCells, 0 };
        Vector3Int high { -1, -1, 0 };
        std::unique_ptr<Texture> texture;
        long lastUsedFrame = 0;
    };
    struct MapCache {
        unsigned long version = ~0ul;
        float cellPixelsX = 0;
        float cellPixelsY = 0;
        // Where cell 0 lies in world pixels (world units times the zoom).
        double originPixelsX = 0;
        double originPixelsY = 0;
        std::map<ChunkCoord, Chunk> chunks;
        long lastUsedFrame = 0;
    };

    // The pixel edge of a cell column or row in world pixels, rounded. Edges
    // are rounded where they lie in the world, not from the map's own corner,
    // so two maps that meet in the world meet on the same pixel row.
    static int EdgeX(const MapCache& cache, int column);
    static int EdgeY(const MapCache& cache, int row);
    // Calls visit(chunk, coord, target) for each chunk inside the visible box.
    template <typename Visit>
    void ForVisibleChunks(const Camera& camera, const Tilemap& tilemap, const Bounds2D& visible, Visit visit);
    void Rebuild(MapCache& cache, const Tilemap& tilemap, float cellPixelsX, float cellPixelsY, Vector2 originPixels);
    std::unique_ptr<Texture> Paint(const Tilemap& tilemap, const Chunk& chunk, ChunkCoord coord, const MapCache& cache);

    Renderer& renderer;
    std::unordered_map<unsigned long, MapCache> maps;
    // Pictures replaced during a frame live until its end: the frame's
    // draws are made at its end.
    std::vector<std::unique_ptr<Texture>> retired;
    long frame = 0;
};
