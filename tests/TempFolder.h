#pragma once

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>

// A folder of one test's own under the environment's temporary directory
// (TMPDIR). mkdtemp makes its name unique, so tests that ctest runs side by
// side in separate processes never share a file, and nothing depends on a
// folder that another test made first. The folder and all in it go with the
// object.
class TempFolder {
public:
    explicit TempFolder(const std::string& label = "test")
    {
        std::string pattern = (std::filesystem::temp_directory_path() / ("nyangjip-" + label + "-XXXXXX")).string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a folder like " + pattern + ": " + std::strerror(errno));
        path = pattern;
    }
    ~TempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }
    // The path of a file inside the folder.
    std::string File(const std::string& name) const { return (path / name).string(); }

private:
    std::filesystem::path path;
};
