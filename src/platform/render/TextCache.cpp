/*
 * Turns text into textures and keeps them for reuse. Render looks for a finished picture first; on
 * a miss it wraps the text with WrapLines, measures the lines and has RenderLines draw the fill
 * and, if asked, the outline. Fonts are opened on demand and stay open until the destructor.
 * EndFrame advances the counter that Render stamps on each picture it returns and drops idle ones,
 * so a returned pointer may dangle after EndFrame.
 */
#include "platform/render/TextCache.h"

#include "platform/Log.h"
#include "platform/Utf8.h"
#include "platform/storage/ResourceRoot.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

namespace {

std::string FontPath(FontStyle style)
{
    return ResourceRoot::File(style == FontStyle::Bold ? "fonts/NanumSquareRoundB.ttf" : "fonts/NanumSquareRoundR.ttf");
}

// Bytes from 0x80 up belong to multi-byte UTF-8 characters such as Korean, so those count as
// places to break.
bool IsWordByte(char byte)
{
    unsigned char value = static_cast<unsigned char>(byte);
    return value < 0x80 && value != ' ';
}

// Latin words stay whole when a space earlier on the line allows it; any
// other text (Korean) breaks right where the width runs out.
size_t BreakPoint(std::string_view line, size_t fitBytes)
{
    // The size test must come first, as it guards the index. A cut needs moving only when the
    // bytes on both sides of it are word bytes.
    if (fitBytes >= line.size() || !IsWordByte(line[fitBytes]) || fitBytes == 0 || !IsWordByte(line[fitBytes - 1]))
        return fitBytes;
    // In "hello world" with 8 bytes fitting, the cut falls before "r" and moves back to the space
    // at 5, leaving "hello". A space at 0 is refused because it would give an empty line.
    size_t space = line.rfind(' ', fitBytes - 1);
    return space == std::string_view::npos || space == 0 ? fitBytes : space;
}

void WrapParagraph(TTF_Font* font, std::string_view paragraph, int wrapWidth, std::vector<std::string>& lines)
{
    // An empty paragraph still adds a line, so blank lines keep their height.
    if (paragraph.empty() || wrapWidth <= 0) {
        lines.emplace_back(paragraph);
        return;
    }
    while (!paragraph.empty()) {
        std::string rest(paragraph);
        int extent = 0;
        int count = 0;
        TTF_MeasureUTF8(font, rest.c_str(), wrapWidth, &extent, &count);
        // The count is in characters and is turned into bytes for cutting. Taking at least one
        // keeps the loop moving when even a single glyph is wider than wrapWidth.
        size_t fit = Utf8::BytesOfCharacters(paragraph, static_cast<size_t>(std::max(count, 1)));
        size_t cut = BreakPoint(paragraph, fit);
        lines.emplace_back(paragraph.substr(0, cut));
        paragraph.remove_prefix(cut);
        while (!paragraph.empty() && paragraph.front() == ' ')
            paragraph.remove_prefix(1);
    }
}

}

TextCache::TextCache(SDL_Renderer* renderer)
    : renderer(renderer)
{
}

TextCache::~TextCache()
{
    texts.clear();
    for (auto& [key, font] : fonts)
        TTF_CloseFont(font);
}

TTF_Font* TextCache::Font(FontStyle style, int pixelSize, int outlinePixels)
{
    // The outline width is a setting of the font object itself, so each width needs its own font.
    auto key = std::make_tuple(static_cast<int>(style), pixelSize, outlinePixels);
    auto found = fonts.find(key);
    if (found != fonts.end())
        return found->second;
    TTF_Font* font = TTF_OpenFont(FontPath(style).c_str(), pixelSize);
    if (!font) {
        Log::Write("TextCache: cannot open " + FontPath(style) + ": " + TTF_GetError());
        return nullptr;
    }
    TTF_SetFontOutline(font, outlinePixels);
    fonts[key] = font;
    return font;
}

std::vector<std::string> TextCache::WrapLines(const std::string& text, FontStyle style, int pixelSize, int wrapWidth)
{
    std::vector<std::string> lines;
    TTF_Font* font = Font(style, pixelSize, 0);
    if (!font)
        return lines;
    std::string_view rest(text);
    while (true) {
        size_t newline = rest.find('\n');
        WrapParagraph(font, rest.substr(0, newline), wrapWidth, lines);
        if (newline == std::string_view::npos)
            break;
        rest.remove_prefix(newline + 1);
    }
    return lines;
}

std::unique_ptr<Texture> TextCache::RenderLines(const std::vector<std::string>& lines, FontStyle style, int pixelSize,
    HorizontalAlign align, int outlinePixels, int margin, int width, int height)
{
    TTF_Font* font = Font(style, pixelSize, outlinePixels);
    if (!font)
        return nullptr;
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!target)
        return nullptr;
    // Clear pixels are white too, so smoothing during scaling does not darken the glyph edges.
    SDL_FillRect(target, nullptr, SDL_MapRGBA(target->format, 255, 255, 255, 0));
    // Taken from the font without outline for both pictures, so their lines step equally and match
    // the height Render computed.
    int lineSkip = TTF_FontLineSkip(Font(style, pixelSize, 0));
    // Outline glyphs are larger by the outline on every side, so the fill
    // picture keeps a margin of that size and the two line up.
    int contentWidth = width - 2 * margin;
    for (size_t index = 0; index < lines.size(); ++index) {
        if (lines[index].empty())
            continue;
        SDL_Surface* line = TTF_RenderUTF8_Blended(font, lines[index].c_str(), SDL_Color { 255, 255, 255, 255 });
        if (!line)
            continue;
        float share = align == HorizontalAlign::Left ? 0.0f : align == HorizontalAlign::Center ? 0.5f : 1.0f;
        // For centred text 200 wide with outline 2, the picture is 204 wide. A 120 wide fill line
        // starts at 2 + 40 = 42; its 124 wide outline starts at 40, two pixels further left.
        SDL_Rect place { margin + static_cast<int>((contentWidth - line->w) * share),
            margin + static_cast<int>(index) * lineSkip, line->w, line->h };
        // Copies the glyphs' alpha as it is instead of mixing it with the target.
        SDL_SetSurfaceBlendMode(line, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(line, nullptr, target, &place);
        SDL_FreeSurface(line);
    }
    SDL_Texture* handle = SDL_CreateTextureFromSurface(renderer, target);
    SDL_FreeSurface(target);
    if (!handle)
        return nullptr;
    SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
    return std::make_unique<Texture>(handle, width, height);
}

const TextPicture* TextCache::Render(const std::string& text, FontStyle style, int pixelSize, int wrapWidth,
    HorizontalAlign align, int outlinePixels)
{
    if (text.empty() || pixelSize <= 0)
        return nullptr;
    std::string key = text + '\x1f' + std::to_string(static_cast<int>(style)) + ':' + std::to_string(pixelSize) + ':'
        + std::to_string(wrapWidth) + ':' + std::to_string(static_cast<int>(align)) + ':'
        + std::to_string(outlinePixels);
    auto found = texts.find(key);
    if (found != texts.end()) {
        found->second->lastUsedFrame = frame;
        return found->second.get();
    }
    auto lines = WrapLines(text, style, pixelSize, wrapWidth);
    TTF_Font* font = Font(style, pixelSize, 0);
    if (!font || lines.empty())
        return nullptr;
    // Starts at 1 so that text made only of newlines still gets a surface with some width.
    int width = 1;
    for (const auto& line : lines) {
        int lineWidth = 0;
        TTF_SizeUTF8(font, line.c_str(), &lineWidth, nullptr);
        width = std::max(width, lineWidth);
    }
    // The last line counts its full height: three lines with a skip of 20 and a height of 24 need
    // 2 * 20 + 24 = 64.
    int height = TTF_FontLineSkip(font) * static_cast<int>(lines.size() - 1) + TTF_FontHeight(font);
    auto picture = std::make_unique<TextPicture>();
    picture->width = width + 2 * outlinePixels;
    picture->height = height + 2 * outlinePixels;
    picture->lineCount = static_cast<int>(lines.size());
    picture->lastUsedFrame = frame;
    picture->fill = RenderLines(lines, style, pixelSize, align, 0, outlinePixels, picture->width, picture->height);
    if (outlinePixels > 0)
        picture->outline = RenderLines(lines, style, pixelSize, align, outlinePixels, 0, picture->width,
            picture->height);
    const TextPicture* raw = picture.get();
    texts[key] = std::move(picture);
    return raw;
}

void TextCache::EndFrame(long maxIdleFrames)
{
    ++frame;
    // The sweep runs every 60 frames, so a text can outstay its limit a little. With a limit of
    // 600, one last drawn at frame 10 survives frame 600 and goes at 660.
    if (frame % 60 != 0)
        return;
    std::erase_if(texts, [&](const auto& entry) { return frame - entry.second->lastUsedFrame > maxIdleFrames; });
}
