// One input replaces one file of a copy of the game's content folder: a first
// line naming a content file picks it and the rest is its text; otherwise the
// first byte picks a file in name order. The seeds name their files, so they
// keep their meaning when files are added.
// The content is then loaded as the game scene loads it, tables and house
// layout. Bad content must be refused with a ContentError naming what is
// wrong; any other exception, a crash or a sanitizer report is a fault.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "content/ContentError.h"
#include "content/LoadContent.h"
#include "house/HouseLayout.h"
#include "platform/storage/FileStorage.h"

namespace {

std::filesystem::path contentCopy;
std::vector<std::string> names;
std::vector<std::string> originals;

void WriteText(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out)
        fuzzing::Fail("cannot write the scratch content file", path.string());
}

}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzing::Prepare("content");
    const std::filesystem::path source = ResourceRoot::File("content");
    contentCopy = fuzzing::ScratchFolder() / "content";
    std::filesystem::copy(source, contentCopy, std::filesystem::copy_options::recursive);
    for (const auto& entry : std::filesystem::directory_iterator(contentCopy)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    for (const std::string& name : names)
        originals.push_back(FileStorage::ReadAllText((contentCopy / name).string()).value_or(""));
    // The untouched copy must load, or every input would only show that.
    try {
        const ContentDatabase content = LoadContent(contentCopy.string());
        LoadHouseLayout(contentCopy.string(), content);
    } catch (const ContentError& error) {
        fuzzing::Fail("the game's own content does not load", error.what());
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0 || names.empty())
        return 0;
    fuzzing::ForgetLog();
    const std::string input(reinterpret_cast<const char*>(data), size);
    size_t chosen = data[0] % names.size();
    size_t textStart = 1;
    if (const size_t lineEnd = input.find('\n'); lineEnd != std::string::npos) {
        auto named = std::find(names.begin(), names.end(), input.substr(0, lineEnd));
        if (named != names.end()) {
            chosen = static_cast<size_t>(named - names.begin());
            textStart = lineEnd + 1;
        }
    }
    const std::filesystem::path file = contentCopy / names[chosen];
    WriteText(file, input.substr(textStart));
    try {
        const ContentDatabase content = LoadContent(contentCopy.string());
        LoadHouseLayout(contentCopy.string(), content);
    } catch (const ContentError&) {
        // Refused with a message: what bad content should get.
    }
    WriteText(file, originals[chosen]);
    return 0;
}
