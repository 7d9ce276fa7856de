#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Reading and writing whole files, for what must not be lost. Each function throws std::system_error, whose text names
// the file and the reason.

namespace Ravelnor::Engine {

/// Nothing when there is no such file.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Gives the file new contents, making its folder if need be, and returns once they are on the disk. A kill or a power
/// cut at any moment, and any failure, leaves either the old contents or the new ones. One writer at a time may use a
/// path: writers in different processes hold a FileLock.
void ReplaceFile(const std::filesystem::path& path, std::string_view contents);

/// Renames a file to the first free name of "<name>.unreadable", "<name>.unreadable-2", ... and gives that path.
std::filesystem::path SetFileAside(const std::filesystem::path& path);

/// A claim on a folder against other processes. It ends with this object or with its process, however that ends.
class FileLock {
public:
    enum class IfHeld { Wait, GiveUp };

    /// The folder must exist. Nothing is written, so this also works on a full or read-only disk.
    FileLock(const std::filesystem::path& folder, IfHeld ifHeld);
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
