#include "app/WindowLoop.h"

#include "app/Driver.h"
#include "app/GameHost.h"

#include <SDL.h>

#include <algorithm>
#include <iostream>
#include <thread>

namespace {

// A long stall (a breakpoint, a dragged window) must not become one huge frame.
constexpr float longestFrameSeconds = 0.1f;

}

WindowLoop::WindowLoop(GameHost& host)
    : host(host)
{
}

int WindowLoop::Run()
{
    Driver driver(host);
    if (host.Options().drive)
        StartReader();
    Uint64 frequency = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    while (!host.QuitRequested() && !driver.Finished()) {
        host.PumpEvents();
        AnswerCommands(driver);
        Uint64 now = SDL_GetPerformanceCounter();
        float elapsed = static_cast<float>(now - last) / static_cast<float>(frequency);
        last = now;
        host.RunFrame(std::clamp(elapsed, 0.0f, longestFrameSeconds));
        // A renderer without vertical sync would otherwise spin a core.
        Uint64 spent = SDL_GetPerformanceCounter() - now;
        Uint64 frame = frequency / 60;
        if (spent < frame)
            SDL_Delay(static_cast<Uint32>((frame - spent) * 1000 / frequency));
    }
    // A window closed by the system or a quit asked by the game still tells the game.
    host.Quit();
    return 0;
}

void WindowLoop::StartReader()
{
    // The reader blocks on standard input for the life of the process, so it
    // is detached rather than joined.
    std::thread([queue = queue] {
        std::string line;
        while (std::getline(std::cin, line)) {
            std::lock_guard lock(queue->mutex);
            queue->lines.push_back(line);
        }
    }).detach();
}

void WindowLoop::AnswerCommands(Driver& driver)
{
    while (!driver.Finished()) {
        std::string line;
        {
            std::lock_guard lock(queue->mutex);
            if (queue->lines.empty())
                return;
            line = std::move(queue->lines.front());
            queue->lines.pop_front();
        }
        if (line.find_first_not_of(" \t\r") == std::string::npos)
            continue;
        std::cout << driver.Answer(line) << '\n' << std::flush;
    }
}
