// Rasterises SVG files exactly as the game does (SDL2_image's built-in SVG
// reader), so that our drawings can be checked with the renderer that will
// really draw them, not only with a desktop SVG library.
//
// Build: g++ -std=c++20 -O2 tools/svg_render.cpp -o /tmp/svg_render $(sdl2-config --cflags --libs) -lSDL2_image
// Use:   /tmp/svg_render WIDTH HEIGHT in.svg out.png [in2.svg out2.png ...]
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>

static bool RenderOne(int width, int height, const char* input, const char* output)
{
    SDL_RWops* source = SDL_RWFromFile(input, "rb");
    if (!source) {
        std::fprintf(stderr, "cannot open %s: %s\n", input, SDL_GetError());
        return false;
    }
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(source, width, height);
    SDL_RWclose(source);
    if (!surface) {
        std::fprintf(stderr, "cannot rasterise %s: %s\n", input, IMG_GetError());
        return false;
    }
    const bool saved = IMG_SavePNG(surface, output) == 0;
    if (!saved)
        std::fprintf(stderr, "cannot write %s: %s\n", output, IMG_GetError());
    SDL_FreeSurface(surface);
    return saved;
}

int main(int argc, char** argv)
{
    if (argc < 5 || (argc - 3) % 2 != 0) {
        std::fprintf(stderr, "use: %s WIDTH HEIGHT in.svg out.png [in.svg out.png ...]\n", argv[0]);
        return 2;
    }
    const int width = std::atoi(argv[1]);
    const int height = std::atoi(argv[2]);
    int failures = 0;
    for (int i = 3; i + 1 < argc; i += 2)
        failures += RenderOne(width, height, argv[i], argv[i + 1]) ? 0 : 1;
    return failures == 0 ? 0 : 1;
}
