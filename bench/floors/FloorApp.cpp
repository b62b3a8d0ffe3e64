// The bare work the game's start-up and quit are measured against: the same
// SDL libraries make the same kind of renderer at the same size, clear it and
// present it, and answer one line on standard output, as the driver answers
// its first command. A line "quit" on standard input then ends it the way the
// game ends: renderer, window and SDL closed.
//
//   nyangjip_floor_app (--headless | --window) --size WxH

#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

namespace {

struct Options {
    bool headless = true;
    int width = 2337;
    int height = 1080;
};

bool ParseOptions(int argc, char** argv, Options& options)
{
    for (int index = 1; index < argc; ++index) {
        std::string argument = argv[index];
        if (argument == "--headless")
            options.headless = true;
        else if (argument == "--window")
            options.headless = false;
        else if (argument == "--size" && index + 1 < argc) {
            if (std::sscanf(argv[++index], "%dx%d", &options.width, &options.height) != 2)
                return false;
        } else
            return false;
    }
    return options.width > 0 && options.height > 0;
}

struct Bare {
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;

    ~Bare()
    {
        if (renderer)
            SDL_DestroyRenderer(renderer);
        if (surface)
            SDL_FreeSurface(surface);
        if (window)
            SDL_DestroyWindow(window);
        SDL_Quit();
    }
};

// As the game's renderer does: an offscreen surface with a software renderer
// headless, a window with an accelerated, vsynced renderer otherwise.
bool Open(const Options& options, Bare& bare)
{
    if (options.headless)
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0)
        return false;
    if (options.headless) {
        bare.surface = SDL_CreateRGBSurfaceWithFormat(0, options.width, options.height, 32, SDL_PIXELFORMAT_ARGB8888);
        bare.renderer = bare.surface ? SDL_CreateSoftwareRenderer(bare.surface) : nullptr;
        return bare.renderer != nullptr;
    }
    bare.window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
        options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!bare.window)
        return false;
    bare.renderer = SDL_CreateRenderer(bare.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!bare.renderer)
        bare.renderer = SDL_CreateRenderer(bare.window, -1, SDL_RENDERER_SOFTWARE);
    return bare.renderer != nullptr;
}

void ClearAndPresent(Bare& bare)
{
    SDL_SetRenderDrawColor(bare.renderer, 240, 228, 210, 255);
    SDL_RenderClear(bare.renderer);
    if (bare.window)
        SDL_RenderPresent(bare.renderer);
    else
        SDL_RenderFlush(bare.renderer);
}

}

int main(int argc, char** argv)
{
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: nyangjip_floor_app (--headless | --window) --size WxH\n");
        return 2;
    }
    Bare bare;
    if (!Open(options, bare)) {
        std::fprintf(stderr, "floor: %s\n", SDL_GetError());
        return 1;
    }
    std::string line;
    // The first line stands for the driver's first command: one frame, one answer.
    while (std::getline(std::cin, line)) {
        SDL_PumpEvents();
        if (line.find("quit") != std::string::npos) {
            std::cout << "{\"ok\":true}" << std::endl;
            return 0;
        }
        ClearAndPresent(bare);
        std::cout << "{\"ok\":true}" << std::endl;
    }
    return 0;
}
