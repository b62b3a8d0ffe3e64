#include "platform/storage/ResourceRoot.h"

#include "platform/Log.h"

#include <SDL.h>

#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

namespace {

// What a root must hold for the game to start; a trailing slash marks a folder.
const char* const RequiredParts[] = {
    "content/",
    "art/manifest.json",
    "art/sounds/",
    "fonts/NanumSquareRoundR.ttf",
    "fonts/NanumSquareRoundB.ttf",
    "twemoji/",
};

bool looked = false;

// Inside a function, so that a test's start-up code may look before this file's own globals exist.
std::string& Root()
{
    static std::string root;
    return root;
}

// Empty when the folder holds every part, else what is wrong with it.
std::string Lacks(const fs::path& folder)
{
    std::error_code failure;
    if (!fs::exists(folder, failure))
        return "does not exist";
    if (!fs::is_directory(folder, failure))
        return "is not a folder";
    std::string missing;
    for (std::string part : RequiredParts) {
        bool folderPart = part.back() == '/';
        if (folderPart)
            part.pop_back();
        fs::path path = folder / part;
        bool present = folderPart ? fs::is_directory(path, failure) : fs::is_regular_file(path, failure);
        if (!present)
            missing += (missing.empty() ? "" : ", ") + part + (folderPart ? "/" : "");
    }
    return missing.empty() ? "" : "lacks " + missing;
}

// The executable's own folder, with links resolved, so that a link to the
// binary elsewhere still finds the files beside the real one.
bool ExecutableFolder(fs::path& folder, std::string& error)
{
    char* base = SDL_GetBasePath();
    if (!base) {
        error = std::string("cannot tell where the executable is: ") + SDL_GetError();
        return false;
    }
    std::string text = base;
    SDL_free(base);
    while (text.size() > 1 && text.back() == '/')
        text.pop_back();
    folder = text;
    return true;
}

}

bool ResourceRoot::Find(const std::string& chosen, std::string& error)
{
    looked = true;
    std::vector<fs::path> candidates;
    if (!chosen.empty()) {
        candidates.push_back(chosen);
    } else {
        fs::path folder;
        if (!ExecutableFolder(folder, error))
            return false;
        candidates.push_back(folder / "resources");
        candidates.push_back(folder.parent_path() / "share" / "nyangjip");
    }
    std::string report;
    for (const fs::path& candidate : candidates) {
        std::string lacks = Lacks(candidate);
        if (lacks.empty()) {
            Root() = fs::absolute(candidate).lexically_normal().string();
            return true;
        }
        report += (report.empty() ? "" : "; ") + candidate.string() + " " + lacks;
    }
    error = "no resource folder found: " + report;
    if (chosen.empty())
        error += " (--resources DIR names another)";
    return false;
}

const std::string& ResourceRoot::Path()
{
    std::string error;
    if (!looked && !Find("", error))
        Log::Write(error);
    return Root();
}

std::string ResourceRoot::File(const std::string& relative)
{
    if (relative.empty() || fs::path(relative).is_absolute())
        return relative;
    return (fs::path(Path()) / relative).string();
}
