#pragma once

#include "platform/Math.h"
#include "platform/render/DrawList.h"
#include "platform/render/PictureCache.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteManifest.h"
#include "platform/render/TextCache.h"
#include "platform/render/TileChunkCache.h"

#include <memory>
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
class Camera;
class Scene;
struct WorldDrawable;

enum class Flip { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };

// Pixel widths of nine-slice borders.
struct SliceBorder {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

// Draws the game with a software renderer into a surface that keeps its
// pixels between frames: an offscreen one headless (screenshots work
// without a display), the window's own in a resizable window, which shows
// only the rectangles a frame changed. Both keep Screen current.
class Renderer {
public:
    static std::unique_ptr<Renderer> CreateWindowed(const std::string& title, int width = 1560, int height = 722);
    static std::unique_ptr<Renderer> CreateHeadless(int width = Screen::referenceWidth,
        int height = Screen::referenceHeight);
    // The renderer drawing now (the most recently created live one), or nullptr.
    static Renderer* Current();

    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    bool IsHeadless() const { return window == nullptr; }
    int Width() const { return width; }
    int Height() const { return height; }
    // Re-reads the output size (after a window resize) into Screen.
    void RefreshSize();

    // One frame: the output is black wherever nothing opaque is drawn (the
    // letterbox bars included); the world is drawn through every active
    // camera (lowest depth first), then the UI canvases. Hit tests and the
    // target list do not need a drawn frame, so a headless run may draw
    // only when it wants a screenshot.
    void DrawScene(Scene& scene);
    // Shows the frame in a window. Read pixels or save a screenshot before it.
    void Present();
    bool SavePNG(const std::string& path);
    // The colour of one output pixel (reads back from the renderer).
    Color ReadPixel(int x, int y);
    // Every pixel of the output as 0xAARRGGBB, row by row.
    std::vector<unsigned> ReadPixels();

    // Whole-pixel edges: a texture made at the snapped size is drawn as a plain copy.
    static Rect Snap(Rect rect);

    // Drawing primitives, in screen pixels (y grows downwards). Inside
    // DrawScene they wait for the end of the frame, so that what later
    // opaque draws cover is never drawn; elsewhere they draw at once.
    void Clear(Color color);
    void DrawTexture(const Texture& texture, Rect destination, Color tint = {}, float angleDegrees = 0,
        Vector2 rotationCentre = { -1, -1 }, Flip flip = Flip::None);
    void DrawTextureRegion(const Texture& texture, Rect source, Rect destination, Color tint = {});
    // Corners keep their size, edges stretch along one axis, the centre along both.
    void DrawNineSlice(const Texture& texture, SliceBorder sourceBorder, Rect destination,
        SliceBorder destinationBorder, Color tint = {});
    void FillRect(Rect rect, Color color);
    void DrawRectOutline(Rect rect, Color color, float thickness = 2);
    // The drawn-missing-picture mark: a magenta outline with a cross.
    void DrawPlaceholder(Rect rect);
    // Clip rectangles nest: a pushed clip is intersected with the current one.
    void PushClip(Rect rect);
    void PopClip();
    // Sets the renderer's clip to the current one again (after drawing offscreen).
    void ApplyClip();

    PictureCache& Pictures() { return *pictures; }
    TextCache& Texts() { return *texts; }
    TileChunkCache& TileChunks() { return *tileChunks; }
    DrawList& Draws() { return *drawList; }
    SDL_Renderer* Handle() const { return renderer; }

private:
    Renderer() = default;
    bool Initialise();
    bool MakeCanvas();
    void FreeCanvas();
    void MakeCaches();
    void ResizeCanvas();
    void ShowTouched();
    void ClearUncovered(const std::vector<Camera*>& cameras, const std::vector<WorldDrawable>& drawables);
    void FillExcept(Rect area, const std::vector<Rect>& holes, Color color);
    PixelBox ClipBox() const;
    void AddCopy(const Texture& texture, PixelBox source, Rect destination, Color tint, float angleDegrees = 0,
        Vector2 rotationCentre = { -1, -1 }, Flip flip = Flip::None);

    SDL_Window* window = nullptr;
    // What is drawn on, and the software renderer that draws on it. In a
    // window it is the window's own surface unless ownsCanvas.
    SDL_Surface* surface = nullptr;
    bool ownsCanvas = false;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<PictureCache> pictures;
    std::unique_ptr<TextCache> texts;
    std::unique_ptr<TileChunkCache> tileChunks;
    std::unique_ptr<DrawList> drawList;
    std::vector<Rect> clips;
    int width = 0;
    int height = 0;
};
