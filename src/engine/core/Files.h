#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Reading and writing whole files, for what must not be lost. Each function throws std::system_error, whose text names
// the file and the reason.

namespace Ravelnor::Engine {

/// Nothing when there is no such file. Anything there that is not a plain file (a folder, a pipe, a device) throws, and
/// is never waited on.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Gives the file new contents, making its folder if need be, and returns once they are on the disk. A kill or a power
/// cut at any moment, and any failure, leaves either the old contents or the new ones. One writer at a time may use a
/// path: writers in different processes hold a FileLock. A path that is a link keeps it: the file it leads to changes.
/// The error names the file that could not be written, which may be the draft "<name>.new" beside it.
void ReplaceFile(const std::filesystem::path& path, std::string_view contents);

/// Renames a file to the first free name of "<name>.unreadable", "<name>.unreadable-2", ... and gives that path.
std::filesystem::path SetFileAside(const std::filesystem::path& path);

/// A claim on a folder, or on a file that stands for one, against other processes. It ends with this object or with its
/// process, however that ends. Two claims on one path also exclude each other within a process.
class FileLock {
public:
    /// Wait tries again for a few seconds, and then gives up too: a holder that never lets go must not freeze the game.
    enum class IfHeld { Wait, GiveUp };
    static constexpr double LongestWaitSeconds = 3;

    /// A folder must exist; nothing is written to it, so this also works on a full or read-only disk. A file is made
    /// if it is not there.
    FileLock(const std::filesystem::path& path, IfHeld ifHeld);
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

    /// True when it gave up, because another holds the claim.
    bool IsRefused() const { return isRefused; }

private:
    int descriptor;
    bool isRefused = false;
};

} // namespace Ravelnor::Engine
