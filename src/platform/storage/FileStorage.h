#pragma once

#include <optional>
#include <string>
#include <string_view>

// Whole-file text access. Failures write one log line naming the file and
// the reason, and are reported by the result; nothing throws.
class FileStorage {
public:
    static std::optional<std::string> ReadAllText(const std::string& path);
    // Replaces the file's text in place (a crash may leave it torn).
    static bool WriteAllText(const std::string& path, std::string_view text);
    // Replaces the file so that a crash leaves the old text or the new one,
    // never a mix: a temporary file in the same folder is written, flushed to
    // the disk and renamed over the old one, and the folder is flushed too.
    static bool ReplaceAtomically(const std::string& path, std::string_view text);

    static bool Exists(const std::string& path);
    // Follows links; false for a FIFO, a folder, a device or a missing path.
    static bool IsRegularFile(const std::string& path);
    // False when the file may not be opened for reading by this process.
    static bool IsReadable(const std::string& path);
    static bool Move(const std::string& from, const std::string& to);
    static bool Remove(const std::string& path);
    static bool CreateFolder(const std::string& path);
    static std::string Join(const std::string& folder, std::string_view name);
    // The temporary file that ReplaceAtomically writes first.
    static std::string TemporaryPathFor(const std::string& path);
};
