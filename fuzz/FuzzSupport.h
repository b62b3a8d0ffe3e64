#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/Log.h"
#include "platform/storage/ResourceRoot.h"

// What every fuzz target needs before its first input: no display or sound
// card, the game's resource folder beside the binary, a quiet log, and a
// scratch folder of its own under TMPDIR that goes when the process ends.
namespace fuzzing {

inline std::filesystem::path& ScratchFolder()
{
    static std::filesystem::path folder;
    return folder;
}

inline void RemoveScratchFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(ScratchFolder(), ignored);
}

inline void EmptyScratchFolder()
{
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(ScratchFolder(), ignored))
        std::filesystem::remove_all(entry.path(), ignored);
}

// A broken promise of the code under test: libFuzzer keeps the input that
// led here as a crash reproducer.
[[noreturn]] inline void Fail(std::string_view what, std::string_view detail = {})
{
    std::fprintf(stderr, "fuzz: %.*s\n", static_cast<int>(what.size()), what.data());
    if (!detail.empty())
        std::fprintf(stderr, "fuzz: %.*s\n", static_cast<int>(detail.size()), detail.data());
    std::abort();
}

inline void Prepare(const char* label)
{
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::string error;
    if (!ResourceRoot::Find("", error)) {
        std::fprintf(stderr, "fuzz: %s\n", error.c_str());
        std::exit(1);
    }
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string("nyangjip-fuzz-") + label + "-XXXXXX"))
                              .string();
    if (!mkdtemp(pattern.data())) {
        std::fprintf(stderr, "fuzz: cannot make a scratch folder like %s\n", pattern.c_str());
        std::exit(1);
    }
    ScratchFolder() = pattern;
    std::atexit(RemoveScratchFolder);
    Log::SetEcho(false);
}

// The log keeps every line in memory; a fuzzer runs millions of inputs.
inline void ForgetLog()
{
    Log::Clear();
}

}
