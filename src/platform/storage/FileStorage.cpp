/*
 * Reads and writes whole files and wraps the small path operations, turning each system error into
 * a log line and a false or empty result. WriteAllText truncates the target itself, while
 * ReplaceAtomically goes through a temporary file in a fixed order: write, fsync, close, rename,
 * then fsync of the folder. The questions Exists, IsRegularFile and IsReadable log nothing.
 */
#include "platform/storage/FileStorage.h"

#include "platform/Log.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The error number is passed in, so it is taken before building the message can change errno. The
// constant false lets callers return the call directly.
bool Fail(std::string_view action, const std::string& path, int error)
{
    Log::Write(std::string(action) + " " + path + " failed: " + std::strerror(error));
    return false;
}

// One write may take only part of the text: after 4096 of 10000 bytes the next call starts at
// offset 4096. An interrupted call is repeated; a result of 0 counts as failure, so the loop
// cannot spin without progress.
bool WriteAll(int descriptor, std::string_view text)
{
    size_t written = 0;
    while (written < text.size()) {
        ssize_t result = ::write(descriptor, text.data() + written, text.size() - written);
        if (result < 0 && errno == EINTR)
            continue;
        if (result <= 0)
            return false;
        written += static_cast<size_t>(result);
    }
    return true;
}

// A rename changes the folder's entries, which fsync on the file itself does not cover. A bare
// name such as "save.json" has no parent part, hence the ".".
bool SyncFolder(const std::string& path)
{
    std::string folder = std::filesystem::path(path).parent_path().string();
    int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (descriptor < 0)
        return false;
    bool synced = ::fsync(descriptor) == 0;
    ::close(descriptor);
    return synced;
}

}

std::optional<std::string> FileStorage::ReadAllText(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Fail("reading", path, errno);
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    // An empty file is no failure: inserting nothing sets the fail bit of text, not of file, and
    // the result is an empty string.
    if (file.bad()) {
        Fail("reading", path, errno);
        return std::nullopt;
    }
    return text.str();
}

bool FileStorage::WriteAllText(const std::string& path, std::string_view text)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file)
        return Fail("writing", path, errno);
    file.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Pushes the buffered bytes out now, so that a full disk shows in the check below and not
    // unnoticed in the destructor.
    file.flush();
    if (!file)
        return Fail("writing", path, errno);
    return true;
}

bool FileStorage::ReplaceAtomically(const std::string& path, std::string_view text)
{
    std::string temporary = TemporaryPathFor(path);
    int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0)
        return Fail("writing", temporary, errno);
    bool written = WriteAll(descriptor, text) && ::fsync(descriptor) == 0;
    // Saved at once, because close and unlink may overwrite errno.
    int error = errno;
    // Close can report a late write error. It counts only when the earlier steps succeeded, so the
    // first error is the one logged.
    if (::close(descriptor) != 0 && written) {
        written = false;
        error = errno;
    }
    if (!written) {
        ::unlink(temporary.c_str());
        return Fail("writing", temporary, error);
    }
    // The temporary file lies in the same folder, so the rename stays on one file system and
    // replaces the old file in one step.
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        error = errno;
        ::unlink(temporary.c_str());
        return Fail("replacing", path, error);
    }
    // The new text is already in place under path, so a failure here is logged and the result
    // stays true.
    if (!SyncFolder(path))
        Log::Write("flushing the folder of " + path + " failed: " + std::strerror(errno));
    return true;
}

bool FileStorage::Exists(const std::string& path)
{
    std::error_code error;
    return std::filesystem::exists(path, error);
}

bool FileStorage::IsRegularFile(const std::string& path)
{
    struct stat status { };
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

bool FileStorage::IsReadable(const std::string& path)
{
    return ::access(path.c_str(), R_OK) == 0;
}

bool FileStorage::Move(const std::string& from, const std::string& to)
{
    if (::rename(from.c_str(), to.c_str()) != 0)
        return Fail("moving", from + " to " + to, errno);
    return true;
}

bool FileStorage::Remove(const std::string& path)
{
    if (::unlink(path.c_str()) != 0)
        return Fail("removing", path, errno);
    return true;
}

bool FileStorage::CreateFolder(const std::string& path)
{
    std::error_code error;
    // A folder that already exists is no error, so the call can be repeated.
    std::filesystem::create_directories(path, error);
    if (error) {
        Log::Write("creating the folder " + path + " failed: " + error.message());
        return false;
    }
    return true;
}

std::string FileStorage::Join(const std::string& folder, std::string_view name)
{
    return (std::filesystem::path(folder) / name).string();
}

std::string FileStorage::TemporaryPathFor(const std::string& path)
{
    return path + ".tmp";
}
