/*
 * Keeps the written lines in one state shared by every method, with a cursor that TakeNew
 * advances.
 */
#include "platform/Log.h"

#include <cstdio>

namespace {

struct LogState {
    std::vector<std::string> lines;
    size_t taken = 0;
    bool echo = true;
};

LogState& Logs()
{
    static LogState state;
    return state;
}

}

void Log::Write(std::string_view line)
{
    auto& state = Logs();
    state.lines.emplace_back(line);
    if (state.echo) {
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fputc('\n', stderr);
    }
}

const std::vector<std::string>& Log::Lines()
{
    return Logs().lines;
}

std::vector<std::string> Log::TakeNew()
{
    auto& state = Logs();
    // With five lines and taken at 3, this copies the last two, and a second call returns none.
    std::vector<std::string> fresh(state.lines.begin() + static_cast<long>(state.taken), state.lines.end());
    state.taken = state.lines.size();
    return fresh;
}

bool Log::Contains(std::string_view text)
{
    for (const auto& line : Logs().lines) {
        if (line.find(text) != std::string::npos)
            return true;
    }
    return false;
}

void Log::Clear()
{
    Logs().lines.clear();
    // The cursor goes back with the lines; left past the end of an empty list, it would give
    // TakeNew a backwards range.
    Logs().taken = 0;
}

void Log::SetEcho(bool echo)
{
    Logs().echo = echo;
}
