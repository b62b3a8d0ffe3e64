/*
 * Owns a software-drawn canvas, either a window's surface or an offscreen one, and turns drawing
 * calls into commands on a draw list. DrawScene brings the canvas up to date, clears what nothing
 * opaque will cover, draws the world once per camera inside that camera's clip, then draws the
 * interface on top and ends the caches' frame. Commands may wait in the list, so Present and the
 * pixel readers flush it before they use the pixels. The caches and the draw list are bound to one
 * canvas: they go before it and are made again with a new one.
 */
#include "platform/render/Renderer.h"

#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/WorldPass.h"
#include "platform/ui/UiPass.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace {

// Holds plain pointers in the order the renderers were initialised; the destructor takes its own
// out again.
std::vector<Renderer*>& LiveRenderers()
{
    static std::vector<Renderer*> live;
    return live;
}

SDL_Rect ToPixels(Rect rect)
{
    // Rounds outward so that partly touched pixels are included: x 1.2 with width 2.5 spans 1.2 to
    // 3.7 and becomes 1 to 4. Negative sizes become 0.
    int left = static_cast<int>(std::floor(rect.x));
    int top = static_cast<int>(std::floor(rect.y));
    int right = static_cast<int>(std::ceil(rect.x + rect.width));
    int bottom = static_cast<int>(std::ceil(rect.y + rect.height));
    return { left, top, std::max(0, right - left), std::max(0, bottom - top) };
}

}

std::unique_ptr<Renderer> Renderer::CreateWindowed(const std::string& title, int width, int height)
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Write(std::string("Renderer: cannot start video: ") + SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<Renderer> result(new Renderer());
    result->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!result->window) {
        Log::Write(std::string("Renderer: cannot open a window: ") + SDL_GetError());
        return nullptr;
    }
    // The window's surface is handed to the display as it is (shared memory
    // on X11): SDL would otherwise put an OpenGL texture behind it, which on
    // a machine without a graphics card is a slower software copy.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // The canvas comes first because Initialise hands its renderer and surface to the caches.
    if (!result->MakeCanvas() || !result->Initialise()) {
        Log::Write(std::string("Renderer: cannot create a renderer: ") + SDL_GetError());
        return nullptr;
    }
    return result;
}

// A window draws in software straight into its own surface, which keeps its
// pixels between frames like the headless output: a frame redraws only what
// changed and hands only those rectangles to the display, and a window looks
// exactly like a screenshot. (Where the display's surface has another pixel
// layout, we draw on a surface of ours and copy what changed.)
bool Renderer::MakeCanvas()
{
    SDL_Surface* shown = SDL_GetWindowSurface(window);
    if (!shown)
        return false;
    // RGB888 keeps its colours in the same bits as ARGB8888 and leaves the top byte unused, so
    // both can be drawn on directly.
    bool sameLayout = shown->format->format == SDL_PIXELFORMAT_ARGB8888
        || shown->format->format == SDL_PIXELFORMAT_RGB888;
    // FreeCanvas relies on this flag to tell a surface of ours from the window's.
    ownsCanvas = !sameLayout;
    surface = sameLayout ? shown : SDL_CreateRGBSurfaceWithFormat(0, shown->w, shown->h, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    return renderer != nullptr;
}

void Renderer::FreeCanvas()
{
    // The renderer draws into the surface, so it is destroyed first.
    if (renderer)
        SDL_DestroyRenderer(renderer);
    // The window's own surface is the window's to free.
    if (surface && (ownsCanvas || !window))
        SDL_FreeSurface(surface);
    // Cleared pointers make a second call do nothing.
    renderer = nullptr;
    surface = nullptr;
}

std::unique_ptr<Renderer> Renderer::CreateHeadless(int width, int height)
{
    std::unique_ptr<Renderer> result(new Renderer());
    // There is no window here, which is what makes FreeCanvas free this surface, whatever
    // ownsCanvas says.
    result->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!result->surface) {
        Log::Write(std::string("Renderer: cannot make an offscreen surface: ") + SDL_GetError());
        return nullptr;
    }
    result->renderer = SDL_CreateSoftwareRenderer(result->surface);
    if (!result->renderer || !result->Initialise()) {
        Log::Write(std::string("Renderer: cannot create a software renderer: ") + SDL_GetError());
        return nullptr;
    }
    return result;
}

Renderer* Renderer::Current()
{
    auto& live = LiveRenderers();
    // The renderer initialised last is the current one; when it is destroyed, the one before it
    // takes over again.
    return live.empty() ? nullptr : live.back();
}

bool Renderer::Initialise()
{
    if (TTF_Init() != 0) {
        Log::Write(std::string("Renderer: cannot start the font library: ") + TTF_GetError());
        return false;
    }
    IMG_Init(IMG_INIT_PNG);
    MakeCaches();
    LiveRenderers().push_back(this);
    // Comes after the caches are made because, for a window whose surface has changed, it tears
    // them down and builds them again.
    RefreshSize();
    return true;
}

void Renderer::MakeCaches()
{
    // The blend mode belongs to the SDL renderer, so it has to be set again for each new canvas.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    pictures = std::make_unique<PictureCache>(renderer);
    texts = std::make_unique<TextCache>(renderer);
    tileChunks = std::make_unique<TileChunkCache>(*this);
    drawList = std::make_unique<DrawList>(renderer, surface);
    // Touched areas are taken only by ShowTouched, which runs only for a window.
    drawList->SetTracksTouched(window != nullptr);
}

Renderer::~Renderer()
{
    std::erase(LiveRenderers(), this);
    // Read before the resets below, which would make the test false.
    bool started = pictures != nullptr;
    // SDL textures belong to their renderer, so whatever holds them goes before FreeCanvas
    // destroys it.
    drawList.reset();
    tileChunks.reset();
    pictures.reset();
    texts.reset();
    // Must run while the window still exists: FreeCanvas looks at the window pointer, and the
    // window's surface dies with the window.
    FreeCanvas();
    if (window)
        SDL_DestroyWindow(window);
    if (started)
        TTF_Quit();
}

void Renderer::RefreshSize()
{
    if (window)
        ResizeCanvas();
    // The size comes from the canvas and not from the window, whose own units can differ from
    // pixels on a high-density display.
    SDL_GetRendererOutputSize(renderer, &width, &height);
    Screen::Set(width, height);
}

// A resized window gets a new surface; the pictures, texts and tile chunks
// belong to the old surface's renderer, so they are made again.
void Renderer::ResizeCanvas()
{
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(window, &windowWidth, &windowHeight);
    SDL_Surface* shown = SDL_GetWindowSurface(window);
    // A window without a size or a surface keeps the old canvas for now.
    if (!shown || windowWidth <= 0 || windowHeight <= 0)
        return;
    // Equal size is enough for a canvas of ours, but when drawing straight into the window's
    // surface the pointer must match too, since SDL may have replaced that surface.
    if (surface && surface->w == shown->w && surface->h == shown->h && (ownsCanvas || surface == shown))
        return;
    drawList.reset();
    tileChunks.reset();
    pictures.reset();
    texts.reset();
    FreeCanvas();
    if (!MakeCanvas()) {
        Log::Write(std::string("Renderer: cannot draw into the resized window: ") + SDL_GetError());
        return;
    }
    MakeCaches();
}

void Renderer::DrawScene(Scene& scene)
{
    // Has to come first, because it may replace the draw list and the caches used below.
    RefreshSize();
    // Drops clips left over from earlier drawing, so that the frame starts on the whole output.
    clips.clear();
    ApplyClip();
    drawList->SetDeferring(true);
    std::vector<Camera*> cameras;
    for (Camera* camera : Camera::All()) {
        if (&camera->scene() == &scene && camera->IsActiveAndEnabled())
            cameras.push_back(camera);
    }
    // Cameras of lower depth are drawn first and end up underneath; those of equal depth keep
    // their order in Camera::All.
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    std::vector<WorldDrawable> drawables;
    // Collected once for the scene and shared by all its cameras.
    if (!cameras.empty())
        drawables = CollectWorldDrawables(scene);
    ClearUncovered(cameras, drawables);
    if (!cameras.empty()) {
        for (Camera* camera : cameras) {
            // The clip must be in place before BeginWorld, which is given the ClipBox made from
            // it.
            PushClip(camera->PixelRect());
            drawList->BeginWorld(ClipBox(), camera->PixelOrigin());
            DrawWorld(*this, *camera, drawables);
            drawList->EndWorld();
            PopClip();
        }
    }
    // Runs after the last PopClip, so the interface is not bound to a camera's rectangle.
    DrawUi(*this, CollectUi(scene));
    drawList->SetDeferring(false);
    texts->EndFrame();
    // Counted once the drawing is over, so all lookups made while drawing the scene carry one
    // frame number, which the settling of picture sizes depends on.
    pictures->EndFrame();
    tileChunks->EndFrame();
}

// Clearing the whole output is a large share of a software frame, so the
// parts that opaque tile chunks will paint over anyway are left alone.
void Renderer::ClearUncovered(const std::vector<Camera*>& cameras, const std::vector<WorldDrawable>& drawables)
{
    Rect screen { 0, 0, static_cast<float>(width), static_cast<float>(height) };
    // The shortcut handles exactly one viewport; with no camera or several, the whole output is
    // cleared.
    if (cameras.size() != 1) {
        Clear({ 0, 0, 0, 255 });
        return;
    }
    const Camera& camera = *cameras.front();
    Rect viewport = Snap(camera.PixelRect());
    std::vector<Rect> covered;
    Bounds2D visible = camera.VisibleWorldBounds();
    for (const WorldDrawable& drawable : drawables) {
        // Tilemaps on layers the camera does not see will not paint over anything, so their areas
        // must still be cleared.
        if (drawable.tilemap && camera.Sees(drawable.object->layer))
            tileChunks->AddOpaqueRects(camera, *drawable.tilemap, visible, covered);
    }
    for (Rect& rect : covered)
        rect = Intersect(rect, viewport);
    // The bars around the viewport are outside every chunk's clip.
    std::vector<Rect> outside { viewport };
    // The first call paints the bars around the viewport, the second the gaps between opaque
    // chunks inside it.
    FillExcept(screen, outside, { 0, 0, 0, 255 });
    FillExcept(viewport, covered, { 0, 0, 0, 255 });
}

void Renderer::FillExcept(Rect area, const std::vector<Rect>& holes, Color color)
{
    // Cuts the area into horizontal bands at each hole's top and bottom, so that within a band a
    // hole either spans the full height or is absent. For an area of 10 by 10 with a hole at x 3
    // to 5 and y 2 to 6, the bands are 0-2, 2-6 and 6-10; the middle one is filled from 0 to 3 and
    // from 5 to 10, the others across.
    std::vector<float> edges { area.y, area.y + area.height };
    for (const Rect& hole : holes) {
        edges.push_back(std::clamp(hole.y, area.y, area.y + area.height));
        edges.push_back(std::clamp(hole.y + hole.height, area.y, area.y + area.height));
    }
    std::sort(edges.begin(), edges.end());
    // Holes that share an edge would otherwise give bands of no height.
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    for (size_t band = 0; band + 1 < edges.size(); ++band) {
        float top = edges[band];
        float bottom = edges[band + 1];
        std::vector<std::pair<float, float>> spans;
        for (const Rect& hole : holes) {
            if (hole.width > 0 && hole.y <= top && hole.y + hole.height >= bottom)
                spans.push_back({ hole.x, hole.x + hole.width });
        }
        std::sort(spans.begin(), spans.end());
        // x is how far the band is dealt with, from the left. Taking the larger end copes with
        // overlapping holes: after 0 to 4, a hole from 2 to 3 leaves x at 4.
        float x = area.x;
        for (const auto& [from, to] : spans) {
            // If x has already passed the right edge, the width is negative and FillRect ignores
            // the call.
            if (from > x)
                FillRect({ x, top, std::min(from, area.x + area.width) - x, bottom - top }, color);
            x = std::max(x, to);
        }
        if (x < area.x + area.width)
            FillRect({ x, top, area.x + area.width - x, bottom - top }, color);
    }
}

void Renderer::Present()
{
    // Two queues are emptied in order: our commands go to the SDL renderer, then SDL's own batch
    // goes to the surface. Only then does the surface hold the finished frame.
    drawList->Flush();
    SDL_RenderFlush(renderer);
    if (window)
        ShowTouched();
}

// Only what the frame drew or scrolled goes to the display.
void Renderer::ShowTouched()
{
    PixelBox whole { 0, 0, surface->w, surface->h };
    std::vector<SDL_Rect> rects;
    for (const PixelBox& touched : drawList->TakeTouched()) {
        // Touched boxes may reach past the canvas, so they are cut to it and dropped if nothing is
        // left.
        PixelBox box = touched.Intersect(whole);
        if (!box.IsEmpty())
            rects.push_back({ box.x, box.y, box.width, box.height });
    }
    if (rects.empty())
        return;
    if (ownsCanvas) {
        SDL_Surface* shown = SDL_GetWindowSurface(window);
        for (SDL_Rect rect : rects) {
            // The blit writes the clipped area back into its target rectangle, so it gets a copy
            // and the list passed on below stays as it was.
            SDL_Rect to = rect;
            SDL_BlitSurface(surface, &rect, shown, &to);
        }
    }
    SDL_UpdateWindowSurfaceRects(window, rects.data(), static_cast<int>(rects.size()));
}

std::vector<unsigned> Renderer::ReadPixels()
{
    // One 0xAARRGGBB value per pixel, row by row from the top without padding, hence the pitch of
    // width * 4 bytes.
    std::vector<unsigned> pixels(static_cast<size_t>(width) * height);
    drawList->Flush();
    SDL_RenderFlush(renderer);
    SDL_Rect whole { 0, 0, width, height };
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderReadPixels(renderer, &whole, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4);
    // Puts back the clip that was lifted for the read.
    ApplyClip();
    return pixels;
}

Color Renderer::ReadPixel(int x, int y)
{
    drawList->Flush();
    // Stays 0, transparent black, if nothing is read.
    Uint32 pixel = 0;
    SDL_Rect one { x, y, 1, 1 };
    SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    // Alpha is the top byte of the pixel but the last member of the colour: 0xFF102030 becomes 16,
    // 32, 48, 255.
    return { static_cast<unsigned char>(pixel >> 16), static_cast<unsigned char>(pixel >> 8),
        static_cast<unsigned char>(pixel), static_cast<unsigned char>(pixel >> 24) };
}

bool Renderer::SavePNG(const std::string& path)
{
    auto pixels = ReadPixels();
    // The surface borrows the vector's memory without copying it, so the pixels must live until
    // the surface is freed.
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4,
        SDL_PIXELFORMAT_ARGB8888);
    if (!shot) {
        Log::Write(std::string("Renderer: cannot make a screenshot surface: ") + SDL_GetError());
        return false;
    }
    int result = IMG_SavePNG(shot, path.c_str());
    SDL_FreeSurface(shot);
    if (result != 0) {
        Log::Write("Renderer: cannot write " + path + ": " + IMG_GetError());
        return false;
    }
    return true;
}

Rect Renderer::Snap(Rect rect)
{
    // Rounds the edges and not the size, so rectangles that share an edge still meet: 0.4 to 1.6
    // becomes 0 to 2, and a neighbour starting at 1.6 starts at 2.
    float left = std::round(rect.x);
    float top = std::round(rect.y);
    return { left, top, std::round(rect.x + rect.width) - left, std::round(rect.y + rect.height) - top };
}

PixelBox Renderer::ClipBox() const
{
    PixelBox output { 0, 0, width, height };
    if (clips.empty())
        return output;
    SDL_Rect clip = ToPixels(clips.back());
    // Uses the same outward rounding as ApplyClip and never reaches beyond the output.
    return output.Intersect({ clip.x, clip.y, clip.w, clip.h });
}

// Clearing ignores the clip, as the renderer's own clear does.
void Renderer::Clear(Color color)
{
    // Unlike FillRect, this adds its command even for a transparent colour.
    DrawList::Command command;
    command.destination = { 0, 0, static_cast<float>(width), static_cast<float>(height) };
    command.color = color;
    command.clip = { 0, 0, width, height };
    drawList->Add(command);
}

void Renderer::AddCopy(const Texture& texture, PixelBox source, Rect destination, Color tint, float angleDegrees,
    Vector2 rotationCentre, Flip flip)
{
    // A fully transparent draw changes nothing.
    if (tint.a == 0 || source.IsEmpty())
        return;
    DrawList::Command command;
    command.kind = DrawList::Kind::Copy;
    // Only the address is kept, so the texture must live until the command has been drawn.
    command.texture = &texture;
    command.source = source;
    command.destination = destination;
    command.color = tint;
    command.angleDegrees = angleDegrees;
    command.rotationCentre = rotationCentre;
    command.flip = static_cast<int>(flip);
    // The clip is recorded now, because the stack may have changed by the time the command is
    // drawn.
    command.clip = ClipBox();
    drawList->Add(command);
}

void Renderer::DrawTexture(const Texture& texture, Rect destination, Color tint, float angleDegrees,
    Vector2 rotationCentre, Flip flip)
{
    AddCopy(texture, { 0, 0, texture.Width(), texture.Height() }, destination, tint, angleDegrees, rotationCentre,
        flip);
}

void Renderer::DrawTextureRegion(const Texture& texture, Rect source, Rect destination, Color tint)
{
    // Source pixels that are only partly covered are taken in whole.
    SDL_Rect from = ToPixels(source);
    AddCopy(texture, { from.x, from.y, from.w, from.h }, destination, tint);
}

void Renderer::DrawNineSlice(const Texture& texture, SliceBorder sourceBorder, Rect destination,
    SliceBorder destinationBorder, Color tint)
{
    // Borders that do not fit shrink in proportion.
    float fitX = std::min(1.0f, destination.width / std::max(1.0f, destinationBorder.left + destinationBorder.right));
    // Borders of 30 and 30 in a length of 40 shrink by 40/60 to 20 each, which leaves no middle.
    // The lower limit of 1 prevents a division by zero when there are no borders. Each axis
    // shrinks on its own.
    float fitY = std::min(1.0f, destination.height / std::max(1.0f, destinationBorder.top + destinationBorder.bottom));
    // Four cut lines per axis bound three slices: a texture 32 wide with borders of 8 is cut at 0,
    // 8, 24 and 32.
    float sourceX[4] = { 0, sourceBorder.left, texture.Width() - sourceBorder.right,
        static_cast<float>(texture.Width()) };
    float sourceY[4] = { 0, sourceBorder.top, texture.Height() - sourceBorder.bottom,
        static_cast<float>(texture.Height()) };
    float targetX[4] = { destination.x, destination.x + destinationBorder.left * fitX,
        destination.x + destination.width - destinationBorder.right * fitX, destination.x + destination.width };
    float targetY[4] = { destination.y, destination.y + destinationBorder.top * fitY,
        destination.y + destination.height - destinationBorder.bottom * fitY, destination.y + destination.height };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            PixelBox from { static_cast<int>(sourceX[column]), static_cast<int>(sourceY[row]),
                static_cast<int>(sourceX[column + 1] - sourceX[column]),
                static_cast<int>(sourceY[row + 1] - sourceY[row]) };
            Rect to { targetX[column], targetY[row], targetX[column + 1] - targetX[column],
                targetY[row + 1] - targetY[row] };
            // Absent borders and squeezed-out middles end up here as slices without a size.
            if (from.IsEmpty() || to.width <= 0 || to.height <= 0)
                continue;
            AddCopy(texture, from, to, tint);
        }
    }
}

void Renderer::FillRect(Rect rect, Color color)
{
    // FillExcept counts on negative sizes being ignored here.
    if (rect.width <= 0 || rect.height <= 0 || color.a == 0)
        return;
    DrawList::Command command;
    command.destination = rect;
    command.color = color;
    command.clip = ClipBox();
    drawList->Add(command);
}

void Renderer::DrawRectOutline(Rect rect, Color color, float thickness)
{
    // All four strips lie inside the rectangle, so the outline does not enlarge it.
    FillRect({ rect.x, rect.y, rect.width, thickness }, color);
    FillRect({ rect.x, rect.y + rect.height - thickness, rect.width, thickness }, color);
    FillRect({ rect.x, rect.y, thickness, rect.height }, color);
    FillRect({ rect.x + rect.width - thickness, rect.y, thickness, rect.height }, color);
}

void Renderer::DrawPlaceholder(Rect rect)
{
    Color magenta { 255, 0, 255, 255 };
    // A twentieth of the shorter side, but at least 2 pixels: 100 by 60 gets 3.
    DrawRectOutline(rect, magenta, std::max(2.0f, std::min(rect.width, rect.height) / 20));
    DrawList::Command line;
    line.kind = DrawList::Kind::Line;
    line.color = magenta;
    line.clip = ClipBox();
    // For a line, the destination holds only the starting point, and lineEnd the other end.
    line.destination = { rect.x, rect.y, 0, 0 };
    line.lineEnd = { rect.x + rect.width, rect.y + rect.height };
    drawList->Add(line);
    line.destination = { rect.x + rect.width, rect.y, 0, 0 };
    line.lineEnd = { rect.x, rect.y + rect.height };
    drawList->Add(line);
}

void Renderer::PushClip(Rect rect)
{
    // Nested clips can only narrow the area. Storing the finished intersection lets PopClip return
    // to the outer clip by dropping one entry.
    clips.push_back(clips.empty() ? rect : Intersect(clips.back(), rect));
    ApplyClip();
}

void Renderer::PopClip()
{
    // A pop without a matching push is tolerated and leaves the whole output open.
    if (!clips.empty())
        clips.pop_back();
    ApplyClip();
}

void Renderer::ApplyClip()
{
    if (clips.empty()) {
        SDL_RenderSetClipRect(renderer, nullptr);
        return;
    }
    SDL_Rect clip = ToPixels(clips.back());
    SDL_RenderSetClipRect(renderer, &clip);
}
