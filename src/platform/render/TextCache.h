#pragma once

#include "platform/render/Texture.h"

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
typedef struct _TTF_Font TTF_Font;

enum class FontStyle { Regular, Bold };
enum class HorizontalAlign { Left, Center, Right };

// A rendered text: white glyphs (tinted when drawn) and, when asked, a white
// outline picture of the same size drawn beneath.
struct TextPicture {
    std::unique_ptr<Texture> fill;
    std::unique_ptr<Texture> outline;
    int width = 0;
    int height = 0;
    int lineCount = 0;
    long lastUsedFrame = 0;
};

// Fonts (NanumSquareRound R and B) and rendered texts, cached by text, font,
// pixel size, wrap width, alignment and outline. Texts not drawn for a while are dropped.
class TextCache {
public:
    explicit TextCache(SDL_Renderer* renderer);
    ~TextCache();

    // wrapWidth <= 0 keeps each paragraph on one line.
    const TextPicture* Render(const std::string& text, FontStyle style, int pixelSize, int wrapWidth,
        HorizontalAlign align, int outlinePixels);

    // Splits UTF-8 text into lines no wider than wrapWidth pixels. Korean
    // wraps between any two characters; a line never starts with a space.
    std::vector<std::string> WrapLines(const std::string& text, FontStyle style, int pixelSize, int wrapWidth);

    // Counts frames; texts not drawn for maxIdleFrames frames are dropped.
    void EndFrame(long maxIdleFrames = 600);
    size_t Count() const { return texts.size(); }

private:
    TTF_Font* Font(FontStyle style, int pixelSize, int outlinePixels);
    std::unique_ptr<Texture> RenderLines(const std::vector<std::string>& lines, FontStyle style, int pixelSize,
        HorizontalAlign align, int outlinePixels, int margin, int width, int height);

    SDL_Renderer* renderer = nullptr;
    std::map<std::tuple<int, int, int>, TTF_Font*> fonts;
    std::unordered_map<std::string, std::unique_ptr<TextPicture>> texts;
    long frame = 0;
};
