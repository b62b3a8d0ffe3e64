/*
 * Queues fill, copy and line commands and turns them into as few SDL pixel operations as it can.
 * Flush takes the queued frame, lets ScrollWithWorld shift the kept surface pixels, asks
 * ChangedAreas which boxes differ from the shown frame, and hands each box to DrawArea, which cuts
 * away hidden parts before Draw issues the rest. Outside deferring, Add sends its single command
 * through DrawArea at once. The scroll must come before the comparison, because it rewrites the
 * shown commands to their new places. Reuse of pixels needs a surface, whereas the cutting of
 * hidden parts works without one.
 */
#include "platform/render/DrawList.h"

#include "platform/render/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// Beyond this many pieces a draw is left as it is: drawing a little more
// than needed is cheaper than cutting it into slivers.
constexpr size_t MaxPieces = 48;
// With more changes than this, or changes over half the output, the
// whole frame is redrawn.
constexpr size_t MaxChangedAreas = 32;
// Before merging, more boxes than this are not worth sorting out.
constexpr size_t MaxUnmergedAreas = 256;
// Smaller opaque areas save less than the cutting costs.
constexpr long MinOccluderArea = 4096;

// The whole pixels the software renderer fills or copies for a rectangle
// given in floats: it truncates each figure.
PixelBox Truncated(Rect rect)
{
    return { static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.width),
        static_cast<int>(rect.height) };
}

// Width and height are raised to at least one pixel, so a fill 0.4 pixels wide still covers one
// column. Bounds and Occluder both use this box, so culling and drawing agree on what a thin fill
// touches.
PixelBox FillBox(Rect rect)
{
    PixelBox box = Truncated(rect);
    box.width = std::max(box.width, 1);
    box.height = std::max(box.height, 1);
    return box;
}

// Overlapping boxes count once each, so before merging the sum is an upper bound on the pixels
// covered.
long TotalArea(const std::vector<PixelBox>& boxes)
{
    long area = 0;
    for (const PixelBox& box : boxes)
        area += box.Area();
    return area;
}

SDL_Rect ToSdl(PixelBox box)
{
    return { box.x, box.y, box.width, box.height };
}

// The parts of piece outside hole, appended to out.
void Subtract(PixelBox piece, PixelBox hole, std::vector<PixelBox>& out)
{
    // Up to four disjoint strips result: above and below at the full width of the piece, then left
    // and right only as tall as the overlap. A 10 by 10 piece with a 4 by 4 hole in its middle
    // gives two strips of 10 by 3 and two of 3 by 4, 84 pixels in all. Being disjoint matters,
    // since a blended pixel drawn twice would come out wrong.
    PixelBox overlap = piece.Intersect(hole);
    if (overlap.IsEmpty()) {
        out.push_back(piece);
        return;
    }
    if (overlap.y > piece.y)
        out.push_back({ piece.x, piece.y, piece.width, overlap.y - piece.y });
    if (overlap.Bottom() < piece.Bottom())
        out.push_back({ piece.x, overlap.Bottom(), piece.width, piece.Bottom() - overlap.Bottom() });
    if (overlap.x > piece.x)
        out.push_back({ piece.x, overlap.y, overlap.x - piece.x, overlap.height });
    if (overlap.Right() < piece.Right())
        out.push_back({ overlap.Right(), overlap.y, piece.Right() - overlap.Right(), overlap.height });
}

// The same sums as the software renderer's blended fill, so the pixels
// match it exactly: each channel becomes dst * (255 - a) / 255 + c * a / 255.
void BlendRow(uint8_t* row, int pixels, unsigned keep, const uint8_t add[4])
{
    int index = 0;
#ifdef __SSE2__
    const __m128i factor = _mm_set1_epi16(static_cast<short>(keep));
    // Two pixels fit in each half once bytes are widened to 16 bits, hence the four addends twice
    // over.
    const __m128i addend = _mm_setr_epi16(add[0], add[1], add[2], add[3], add[0], add[1], add[2], add[3]);
    const __m128i one = _mm_set1_epi16(1);
    const __m128i zero = _mm_setzero_si128();
    // x / 255 == (x + 1 + (x >> 8)) >> 8 for every product of two bytes.
    auto divide = [&](__m128i x) {
        // The largest product, 255 * 255 = 65025, gives 65025 + 1 + 254 = 65280, which still fits
        // in 16 unsigned bits and shifts down to 255.
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
    };
    for (; index + 4 <= pixels; index += 4) {
        auto* at = reinterpret_cast<__m128i*>(row + index * 4);
        __m128i pixel = _mm_loadu_si128(at);
        __m128i low = divide(_mm_mullo_epi16(_mm_unpacklo_epi8(pixel, zero), factor));
        __m128i high = divide(_mm_mullo_epi16(_mm_unpackhi_epi8(pixel, zero), factor));
        _mm_storeu_si128(at, _mm_packus_epi16(_mm_add_epi16(low, addend), _mm_add_epi16(high, addend)));
    }
#endif
    // Finishes the one to three pixels left after the groups of four, or the whole row where SSE2
    // is not available. Both paths round down in the same way, so a pixel's result does not depend
    // on which one handled it.
    for (; index < pixels; ++index) {
        for (int channel = 0; channel < 4; ++channel) {
            uint8_t& value = row[index * 4 + channel];
            value = static_cast<uint8_t>(value * keep / 255 + add[channel]);
        }
    }
}

}

DrawList::DrawList(SDL_Renderer* renderer, SDL_Surface* surface)
    : renderer(renderer)
    , surface(surface)
{
}

void DrawList::SetDeferring(bool value)
{
    // The flush runs while deferring is still on, so even an empty frame is compared with the
    // shown one instead of returning early.
    if (!value)
        Flush();
    deferring = value;
}

void DrawList::Add(const Command& command)
{
    commands.push_back(command);
    // The id takes part in the comparison of commands, so the pointer alone does not decide
    // whether two copies show the same texture.
    if (command.texture)
        commands.back().textureId = command.texture->Id();
    commands.back().world = inWorld;
    if (deferring)
        return;
    // A draw outside a frame changes what the output shows.
    shownValid = false;
    Touch(Bounds(commands.back()));
    // The list holds only this command here, because leaving the deferring state flushed the rest.
    // The huge area leaves the command's own clip as the only limit.
    DrawArea(commands, { 0, 0, 1 << 30, 1 << 30 });
    commands.clear();
}

void DrawList::Touch(PixelBox box)
{
    if (tracksTouched)
        touched.push_back(box);
}

std::vector<PixelBox> DrawList::TakeTouched()
{
    std::vector<PixelBox> taken;
    // Swapping with an empty vector hands over the boxes and starts the next collection from
    // nothing.
    taken.swap(touched);
    return taken;
}

void DrawList::BeginWorld(PixelBox viewport, Vector2 origin)
{
    inWorld = true;
    // Counts the views of the frame; a later view overwrites the viewport and origin of an earlier
    // one. ScrollWithWorld therefore trusts these figures only when the count is exactly one.
    ++frameWorld.views;
    frameWorld.viewport = viewport;
    frameWorld.origin = origin;
}

void DrawList::EndWorld()
{
    inWorld = false;
}

// Tells whether a command can be drawn in separate pieces with the same result. A copy qualifies
// when each output pixel matches one source pixel: no turn, no flip and equal sizes after
// truncation, so a destination width of 32.7 matches a source width of 32.
bool DrawList::IsTrimmable(const Command& command) const
{
    if (command.kind == Kind::Fill)
        return true;
    if (command.kind != Kind::Copy || command.angleDegrees != 0 || command.flip != 0)
        return false;
    PixelBox target = Truncated(command.destination);
    return target.width == command.source.width && target.height == command.source.height;
}

PixelBox DrawList::Bounds(const Command& command) const
{
    if (command.kind == Kind::Fill)
        return FillBox(command.destination).Intersect(command.clip);
    if (command.kind == Kind::Line) {
        float left = std::min(command.destination.x, command.lineEnd.x);
        float top = std::min(command.destination.y, command.lineEnd.y);
        float right = std::max(command.destination.x, command.lineEnd.x);
        float bottom = std::max(command.destination.y, command.lineEnd.y);
        // One pixel of room before the start and more after the end allows for the rounding of the
        // line's endpoints.
        PixelBox box { static_cast<int>(std::floor(left)) - 1, static_cast<int>(std::floor(top)) - 1,
            static_cast<int>(std::ceil(right - left)) + 3, static_cast<int>(std::ceil(bottom - top)) + 3 };
        return box.Intersect(command.clip);
    }
    if (command.angleDegrees == 0 && command.flip == 0)
        return Truncated(command.destination).Intersect(command.clip);
    // The box around the turned corners, with pixels to spare on every side.
    const Rect& target = command.destination;
    // The same test for the default centre stands in Draw; the two must agree or the box would
    // surround a different rotation from the one drawn.
    bool defaultCentre = command.rotationCentre.x < 0 && command.rotationCentre.y < 0;
    Vector2 centre = defaultCentre ? Vector2 { target.width / 2, target.height / 2 } : command.rotationCentre;
    float turn = command.angleDegrees * 3.14159265f / 180;
    float cosine = std::cos(turn);
    float sine = std::sin(turn);
    float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
    for (Vector2 corner : { Vector2 { 0, 0 }, Vector2 { target.width, 0 }, Vector2 { 0, target.height },
             Vector2 { target.width, target.height } }) {
        float x = corner.x - centre.x;
        float y = corner.y - centre.y;
        // A 40 by 20 copy at (100, 50) turned 90 degrees about its centre spans x from 110 to 130
        // and y from 40 to 80, before the margin is added.
        float turnedX = target.x + centre.x + x * cosine - y * sine;
        float turnedY = target.y + centre.y + x * sine + y * cosine;
        left = std::min(left, turnedX);
        right = std::max(right, turnedX);
        top = std::min(top, turnedY);
        bottom = std::max(bottom, turnedY);
    }
    PixelBox box { static_cast<int>(std::floor(left)) - 2, static_cast<int>(std::floor(top)) - 2,
        static_cast<int>(std::ceil(right - left)) + 5, static_cast<int>(std::ceil(bottom - top)) + 5 };
    return box.Intersect(command.clip);
}

// Must never claim too much: DrawArea drops whatever lies beneath this box, so a pixel wrongly
// included would show stale output. An empty box means the command hides nothing, which is the
// answer for lines, translucent colours and turned or flipped copies.
PixelBox DrawList::Occluder(const Command& command) const
{
    if (command.color.a != 255)
        return {};
    if (command.kind == Kind::Fill)
        return FillBox(command.destination).Intersect(command.clip);
    if (command.kind != Kind::Copy || command.angleDegrees != 0 || command.flip != 0)
        return {};
    PixelBox solid = command.texture->OpaqueBox().Intersect(command.source);
    if (solid.IsEmpty())
        return {};
    PixelBox target = Truncated(command.destination);
    if (IsTrimmable(command))
        return solid.Offset(target.x - command.source.x, target.y - command.source.y).Intersect(command.clip);
    // A stretched copy samples its nearest source pixels; a pixel's margin
    // inside the mapped box is surely taken from opaque ones.
    float scaleX = static_cast<float>(target.width) / command.source.width;
    float scaleY = static_cast<float>(target.height) / command.source.height;
    // Edges round inwards and lose one more pixel. With a source starting at 0 and 10 wide, drawn
    // 40 wide at x 100, opaque columns 2 to 8 map to 108 and 132, and the box keeps 109 to 131.
    int left = target.x + static_cast<int>(std::ceil((solid.x - command.source.x) * scaleX)) + 1;
    int top = target.y + static_cast<int>(std::ceil((solid.y - command.source.y) * scaleY)) + 1;
    int right = target.x + static_cast<int>(std::floor((solid.Right() - command.source.x) * scaleX)) - 1;
    int bottom = target.y + static_cast<int>(std::floor((solid.Bottom() - command.source.y) * scaleY)) - 1;
    PixelBox box { left, top, std::max(0, right - left), std::max(0, bottom - top) };
    return box.Intersect(command.clip);
}

void DrawList::Flush()
{
    // An empty frame still goes on while deferring, since draws that have disappeared since the
    // shown frame also change the output.
    if (commands.empty() && !deferring)
        return;
    std::vector<Command> frame;
    frame.swap(commands);
    // ScrollWithWorld runs as the argument, so the shown commands and the surface have already
    // moved when ChangedAreas starts comparing.
    for (const PixelBox& area : ChangedAreas(frame, ScrollWithWorld())) {
        Touch(area);
        DrawArea(frame, area);
    }
    shownValid = surface && keepUnchanged;
    // This frame becomes the one the next flush compares with, together with its world view.
    // Resetting the pending view restarts the count of views for the next frame.
    shown.swap(frame);
    shownWorld = frameWorld;
    frameWorld = {};
}

std::vector<PixelBox> DrawList::ScrollWithWorld()
{
    // One view, the same viewport, a move of less than half of it.
    if (!shownValid || !keepUnchanged || !surface || frameWorld.views != 1 || shownWorld.views != 1
        || !(frameWorld.viewport == shownWorld.viewport))
        return {};
    float moveX = frameWorld.origin.x - shownWorld.origin.x;
    float moveY = frameWorld.origin.y - shownWorld.origin.y;
    int dx = static_cast<int>(moveX);
    int dy = static_cast<int>(moveY);
    PixelBox view = frameWorld.viewport.Intersect({ 0, 0, surface->w, surface->h });
    // Fractional moves are refused because pixels can only be shifted by whole steps. A move from
    // 100 to 112 gives 12, accepted in a view 800 wide since 24 is below 800.
    if ((dx == 0 && dy == 0) || dx != moveX || dy != moveY || std::abs(dx) * 2 >= view.width
        || std::abs(dy) * 2 >= view.height)
        return {};
    ScrollPixels(view, dx, dy);
    Touch(view);
    std::vector<PixelBox> wrong;
    // What the shifted view no longer covers is the uncovered strip: a view 800 by 600 moved right
    // by 10 leaves the 10 by 600 strip at its left edge.
    Subtract(view, view.Offset(dx, dy), wrong);
    for (Command& command : shown) {
        // World commands clipped to the whole viewport are moved along with the pixels, so an
        // unchanged object compares equal to its new draw and needs no redrawing. The clip stays
        // put, as the viewport did not move.
        if (command.world && command.clip == frameWorld.viewport) {
            command.destination.x += dx;
            command.destination.y += dy;
            if (command.kind == Kind::Line) {
                command.lineEnd.x += dx;
                command.lineEnd.y += dy;
            }
            continue;
        }
        // Only its pixels inside the view moved.
        PixelBox inView = Bounds(command).Intersect(view);
        if (inView.IsEmpty())
            continue;
        // The first box lost the draw that belongs there, and the second received a displaced copy
        // of its pixels.
        wrong.push_back(inView);
        wrong.push_back(inView.Offset(dx, dy).Intersect(view));
    }
    return wrong;
}

// Moves the pixels inside view by (dx, dy); what moves out of it is lost.
void DrawList::ScrollPixels(PixelBox view, int dx, int dy)
{
    // SDL may still hold queued draws; they have to reach the surface before its pixels are moved.
    SDL_RenderFlush(renderer);
    SDL_LockSurface(surface);
    auto* pixels = static_cast<uint8_t*>(surface->pixels);
    int width = view.width - std::abs(dx);
    // For a move of 10 to the right, columns are read from the view's left edge and written 10
    // further on, with the width shortened by 10 so that both stay inside the view.
    int fromX = view.x + std::max(0, -dx);
    int toX = view.x + std::max(0, dx);
    int rows = view.height - std::abs(dy);
    // Rows are visited away from where they move, so none is overwritten before it is read.
    for (int step = 0; step < rows; ++step) {
        int row = dy > 0 ? rows - 1 - step : step;
        int fromY = view.y + std::max(0, -dy) + row;
        int toY = view.y + std::max(0, dy) + row;
        // Source and target overlap within a row when the move is purely horizontal, which memmove
        // allows and memcpy does not.
        std::memmove(pixels + static_cast<long>(toY) * surface->pitch + toX * 4,
            pixels + static_cast<long>(fromY) * surface->pitch + fromX * 4, static_cast<size_t>(width) * 4);
    }
    SDL_UnlockSurface(surface);
    scrolledPixels += static_cast<double>(width) * rows;
}

// The draws of the frame and of the shown one are paired in order; a pixel
// under paired draws only sees the same draws in the same order as before.
// Every unpaired draw marks its box.
std::vector<PixelBox> DrawList::ChangedAreas(const std::vector<Command>& frame, std::vector<PixelBox> changed) const
{
    PixelBox whole { 0, 0, 1 << 30, 1 << 30 };
    if (surface)
        whole = { 0, 0, surface->w, surface->h };
    // Without a valid shown frame there is nothing to compare with, so everything counts as
    // changed.
    if (!shownValid || !keepUnchanged)
        return { whole };
    constexpr size_t LookAhead = 64;
    std::vector<bool> paired(shown.size(), false);
    size_t next = 0;
    for (const Command& command : frame) {
        // The search starts after the last pair and looks a limited distance ahead, which keeps
        // pairs in order and bounds the cost. With A B C D shown and A C D X in the frame, A, C
        // and D pair up; X marks its box here and the skipped B marks its box below.
        size_t found = next;
        while (found < shown.size() && found < next + LookAhead && !(shown[found] == command))
            ++found;
        if (found < shown.size() && shown[found] == command) {
            paired[found] = true;
            next = found + 1;
            continue;
        }
        // The position does not advance after a miss, so one new draw does not stop the following
        // ones from finding their partners.
        changed.push_back(Bounds(command));
    }
    for (size_t index = 0; index < shown.size(); ++index) {
        if (!paired[index])
            changed.push_back(Bounds(shown[index]));
    }
    std::erase_if(changed, [](const PixelBox& box) { return box.IsEmpty(); });
    // This early exit spares the repeated pairwise merging when a full redraw is likely anyway.
    if (changed.size() > MaxUnmergedAreas || TotalArea(changed) > whole.Area())
        return { whole };
    MergeOverlapping(changed);
    if (changed.size() > MaxChangedAreas || TotalArea(changed) > whole.Area() / 2)
        return { whole };
    return changed;
}

// Overlapping boxes merge, so that no pixel is drawn twice.
void DrawList::MergeOverlapping(std::vector<PixelBox>& changed)
{
    // The scan restarts after every merge because the grown box may now overlap one that was clear
    // before. Boxes at (0, 0) and (5, 5), both 10 by 10, become one of 15 by 15. Each merge
    // removes a box, so the loop ends.
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t a = 0; a < changed.size() && !merged; ++a) {
            for (size_t b = a + 1; b < changed.size(); ++b) {
                if (changed[a].Intersect(changed[b]).IsEmpty())
                    continue;
                PixelBox& into = changed[a];
                const PixelBox& other = changed[b];
                int left = std::min(into.x, other.x);
                int top = std::min(into.y, other.y);
                into = { left, top, std::max(into.Right(), other.Right()) - left,
                    std::max(into.Bottom(), other.Bottom()) - top };
                changed.erase(changed.begin() + static_cast<long>(b));
                merged = true;
                break;
            }
        }
    }
}

// Back to front, each command keeps only what no later opaque area covers.
void DrawList::DrawArea(const std::vector<Command>& frame, PixelBox area)
{
    std::vector<PixelBox> occluders;
    occluders.reserve(frame.size());
    std::vector<size_t> largestFirst;
    for (size_t index = 0; index < frame.size(); ++index) {
        // Occluders are limited to the area being drawn, and small ones stay in this list as well
        // so that its indices match those of the frame.
        occluders.push_back(Occluder(frame[index]).Intersect(area));
        if (occluders.back().Area() >= MinOccluderArea)
            largestFirst.push_back(index);
    }
    // The largest cut away the most before the pieces run out.
    std::stable_sort(largestFirst.begin(), largestFirst.end(),
        [&](size_t a, size_t b) { return occluders[a].Area() > occluders[b].Area(); });
    std::vector<PixelBox> pieces;
    std::vector<PixelBox> rest;
    for (size_t index = 0; index < frame.size(); ++index) {
        Command command = frame[index];
        // Narrowing the clip to the area keeps even an untrimmed draw from touching pixels outside
        // it, which are already right and would be blended a second time.
        command.clip = command.clip.Intersect(area);
        PixelBox bounds = Bounds(command);
        if (bounds.IsEmpty())
            continue;
        pieces.assign(1, bounds);
        for (size_t later : largestFirst) {
            if (pieces.empty())
                break;
            // Only commands later in the list draw on top, so earlier ones and the command itself
            // cannot hide it.
            if (later <= index || occluders[later].Intersect(bounds).IsEmpty())
                continue;
            rest.clear();
            for (const PixelBox& piece : pieces)
                Subtract(piece, occluders[later], rest);
            pieces.swap(rest);
            // Only further cutting stops here; the pieces made so far still leave out hidden
            // pixels and are used.
            if (pieces.size() > MaxPieces)
                break;
        }
        if (pieces.empty()) {
            ++skippedCommands;
            continue;
        }
        // Lines and stretched, turned or flipped copies are drawn whole if any part stays visible.
        // Cutting them could shift how their pixels are sampled.
        if (!IsTrimmable(command))
            pieces.assign(1, bounds);
        Draw(command, pieces);
    }
}

void DrawList::Draw(const Command& command, const std::vector<PixelBox>& pieces)
{
    SetClip(command.clip);
    if (command.kind == Kind::Fill) {
        for (const PixelBox& piece : pieces)
            FillPiece(command, piece);
        return;
    }
    if (command.kind == Kind::Line) {
        ++drawnPieces;
        // DrawArea passes a single box for commands that cannot be trimmed, so the first piece is
        // the whole of it.
        drawnPixels += pieces.front().Area();
        SDL_SetRenderDrawBlendMode(renderer, command.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, command.color.r, command.color.g, command.color.b, command.color.a);
        SDL_RenderDrawLineF(renderer, command.destination.x, command.destination.y, command.lineEnd.x,
            command.lineEnd.y);
        return;
    }
    if (IsTrimmable(command)) {
        for (const PixelBox& piece : pieces)
            DrawCopyPiece(command, piece);
        return;
    }
    ++drawnPieces;
    drawnPixels += pieces.front().Area();
    const Texture& texture = *command.texture;
    // Blending can be skipped only when both the texture and the tint are fully opaque.
    SetTint(texture, command.color, !texture.IsOpaque() || command.color.a < 255);
    SDL_Rect source = ToSdl(command.source);
    SDL_FRect target { command.destination.x, command.destination.y, command.destination.width,
        command.destination.height };
    if (command.angleDegrees == 0 && command.flip == 0) {
        SDL_RenderCopyF(renderer, texture.Handle(), &source, &target);
        return;
    }
    SDL_FPoint centre { command.rotationCentre.x, command.rotationCentre.y };
    bool defaultCentre = command.rotationCentre.x < 0 && command.rotationCentre.y < 0;
    // A null centre makes SDL turn the copy about the middle of its destination.
    SDL_RenderCopyExF(renderer, texture.Handle(), &source, &target, command.angleDegrees,
        defaultCentre ? nullptr : &centre, static_cast<SDL_RendererFlip>(command.flip));
}

// The opaque part of the picture is copied as it is; only the rest blends.
void DrawList::DrawCopyPiece(const Command& command, PixelBox piece)
{
    const Texture& texture = *command.texture;
    PixelBox target = Truncated(command.destination);
    // The offset leads from texture to output pixels, and its negative leads back, so each part
    // reads exactly the source pixels that lie under it.
    int offsetX = target.x - command.source.x;
    int offsetY = target.y - command.source.y;
    auto copy = [&](PixelBox part, bool blend) {
        ++drawnPieces;
        drawnPixels += part.Area();
        SetTint(texture, command.color, blend);
        SDL_Rect from = ToSdl(part.Offset(-offsetX, -offsetY));
        SDL_Rect to = ToSdl(part);
        SDL_RenderCopy(renderer, texture.Handle(), &from, &to);
    };
    PixelBox solid;
    // A translucent tint makes even opaque texture pixels see-through, so the solid box stays
    // empty and the whole piece is blended.
    if (command.color.a == 255)
        solid = texture.OpaqueBox().Offset(offsetX, offsetY).Intersect(piece);
    if (solid.IsEmpty()) {
        copy(piece, !texture.IsOpaque() || command.color.a < 255);
        return;
    }
    copy(solid, false);
    std::vector<PixelBox> edges;
    Subtract(piece, solid, edges);
    for (const PixelBox& edge : edges)
        copy(edge, true);
}

void DrawList::FillPiece(const Command& command, PixelBox piece)
{
    ++drawnPieces;
    drawnPixels += piece.Area();
    const Color& color = command.color;
    // Direct blending applies only while the renderer draws to its default output; with a target
    // texture set, the pixels belong elsewhere.
    bool onSurface = surface && color.a < 255 && SDL_GetRenderTarget(renderer) == nullptr;
    if (onSurface) {
        BlendOnSurface(piece, color);
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
    SDL_Rect rect = ToSdl(piece);
    SDL_RenderFillRect(renderer, &rect);
}

// The renderer's own blended fill works one pixel at a time; this one four.
void DrawList::BlendOnSurface(PixelBox piece, Color color)
{
    // Earlier draws may still be queued in SDL, and blending has to read their finished pixels.
    SDL_RenderFlush(renderer);
    // Direct writes bypass SDL's clipping. The piece already lies within the command's clip, but
    // that clip may reach beyond the surface, where a write would land outside its memory.
    piece = piece.Intersect({ 0, 0, surface->w, surface->h });
    if (piece.IsEmpty())
        return;
    unsigned alpha = color.a;
    // The output is ARGB8888: blue, green, red, alpha in memory order.
    const uint8_t add[4] = { static_cast<uint8_t>(color.b * alpha / 255), static_cast<uint8_t>(color.g * alpha / 255),
        static_cast<uint8_t>(color.r * alpha / 255), static_cast<uint8_t>(alpha) };
    SDL_LockSurface(surface);
    auto* pixels = static_cast<uint8_t*>(surface->pixels);
    for (int y = piece.y; y < piece.Bottom(); ++y)
        BlendRow(pixels + static_cast<long>(y) * surface->pitch + piece.x * 4, piece.width, 255 - alpha, add);
    SDL_UnlockSurface(surface);
}

void DrawList::SetClip(const PixelBox& clip)
{
    SDL_Rect rect = ToSdl(clip);
    SDL_RenderSetClipRect(renderer, &rect);
}

// SDL stores these settings on the texture, where they last until changed, so every copy sets all
// of them rather than inheriting those of the previous draw.
void DrawList::SetTint(const Texture& texture, Color tint, bool blend)
{
    SDL_SetTextureColorMod(texture.Handle(), tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture.Handle(), tint.a);
    SDL_SetTextureBlendMode(texture.Handle(), blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
}
