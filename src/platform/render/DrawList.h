#pragma once

#include "platform/Math.h"
#include "platform/render/PixelBox.h"

#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
class Texture;

// The drawing of one frame, kept until the frame is complete so that nothing
// hidden is drawn: a draw beneath the opaque part of a later one is dropped
// or trimmed to what stays visible, and the opaque part of a picture is
// copied without blending. A software renderer pays per pixel for every
// blended or overdrawn pixel, so this is most of a frame's cost. The pixels
// of the output are the same as when every draw is made in order.
//
// An output that keeps its pixels between frames (the offscreen surface) is
// redrawn only where this frame's draws differ from the last one's: where
// the same draws fall in the same order, the pixels are already right. That
// holds because every frame first paints each pixel opaque (DrawScene
// clears what its opaque tiles do not cover).
class DrawList {
public:
    enum class Kind { Fill, Copy, Line };
    struct Command {
        Kind kind = Kind::Fill;
        const Texture* texture = nullptr;
        // Texture pixels.
        PixelBox source;
        // For a line, its corner is the start.
        Rect destination;
        Vector2 lineEnd;
        Color color;
        float angleDegrees = 0;
        // Relative to the destination's corner; negative means its centre.
        Vector2 rotationCentre { -1, -1 };
        int flip = 0;
        // The output area it may touch.
        PixelBox clip;
        // Set when added.
        unsigned long textureId = 0;
        // Added between BeginWorld and EndWorld: it moves with the camera.
        bool world = false;

        bool operator==(const Command&) const = default;
    };

    // With a surface, blended fills are made on it directly and, while
    // keepUnchanged is on, unchanged parts of a frame are not redrawn.
    DrawList(SDL_Renderer* renderer, SDL_Surface* surface);

    // Off, every deferred frame is redrawn in full (to measure that cost),
    // from the next one on.
    void SetKeepUnchanged(bool keep) { keepUnchanged = keep; }
    // While deferring, commands wait for Flush; otherwise each is drawn at once.
    void SetDeferring(bool deferring);
    void Add(const Command& command);
    // The draws added until EndWorld show the world through one camera's
    // viewport, with the world's origin at that whole pixel. When the next
    // frame's origin has moved and nothing else about the view has, the kept
    // pixels are scrolled with it, and only the uncovered strip, what moved
    // of its own and the screen-fixed draws over the view are drawn again.
    void BeginWorld(PixelBox viewport, Vector2 origin);
    void EndWorld();
    // Draws the waiting commands, hidden parts left out, and empties the list.
    void Flush();
    // While on, the output boxes drawn or scrolled are gathered until taken
    // (a window uploads them); off, nothing is kept.
    void SetTracksTouched(bool tracks) { tracksTouched = tracks; }
    std::vector<PixelBox> TakeTouched();
    // Running totals, for benchmarks and tests.
    size_t DrawnPieces() const { return drawnPieces; }
    size_t SkippedCommands() const { return skippedCommands; }
    // Output pixels written by the drawn pieces (a stretched or turned copy
    // counts its box).
    double DrawnPixels() const { return drawnPixels; }
    // Output pixels moved by scrolling with the world.
    double ScrolledPixels() const { return scrolledPixels; }

private:
    // The output pixels a command may change, and those it leaves fully opaque.
    PixelBox Bounds(const Command& command) const;
    PixelBox Occluder(const Command& command) const;
    bool IsTrimmable(const Command& command) const;
    // Scrolls the kept pixels with the world when the camera alone moved;
    // the shown frame then reads as drawn at the new place. Returns the
    // boxes the scroll left wrong: the uncovered strip, and the screen-fixed
    // draws over the view, at their place and where their pixels went.
    std::vector<PixelBox> ScrollWithWorld();
    void ScrollPixels(PixelBox view, int dx, int dy);
    // Disjoint boxes that hold every pixel the frame may change, starting
    // with those already known to be wrong.
    std::vector<PixelBox> ChangedAreas(const std::vector<Command>& frame, std::vector<PixelBox> changed) const;
    static void MergeOverlapping(std::vector<PixelBox>& changed);
    void Touch(PixelBox box);
    void DrawArea(const std::vector<Command>& frame, PixelBox area);
    void Draw(const Command& command, const std::vector<PixelBox>& pieces);
    void DrawCopyPiece(const Command& command, PixelBox piece);
    void FillPiece(const Command& command, PixelBox piece);
    void BlendOnSurface(PixelBox piece, Color color);
    void SetClip(const PixelBox& clip);
    void SetTint(const Texture& texture, Color tint, bool blend);

    SDL_Renderer* renderer = nullptr;
    SDL_Surface* surface = nullptr;
    std::vector<Command> commands;
    // The last deferred frame, while the output still shows it.
    std::vector<Command> shown;
    bool shownValid = false;
    // The world view of the frame being added and of the shown one.
    struct WorldView {
        int views = 0;
        PixelBox viewport;
        Vector2 origin;
    };
    WorldView frameWorld;
    WorldView shownWorld;
    bool inWorld = false;
    bool tracksTouched = false;
    std::vector<PixelBox> touched;
    bool keepUnchanged = true;
    bool deferring = false;
    size_t drawnPieces = 0;
    size_t skippedCommands = 0;
    double drawnPixels = 0;
    double scrolledPixels = 0;
};
