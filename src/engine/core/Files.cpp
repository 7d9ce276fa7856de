#include "engine/core/Files.h"

#include "engine/core/Format.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace Ravelnor::Engine {

namespace fs = std::filesystem;

namespace {

constexpr mode_t OwnerOnly = 0600;
constexpr int LockRetryMilliseconds = 10;

[[noreturn]] void fail(std::string_view action, const fs::path& path) {
    const int reason = errno;
    throw std::system_error(reason, std::generic_category(), Format("cannot {} {}", action, path.string()));
}

/// Repeats a system call that a signal interrupted.
template <class Call>
auto uninterrupted(Call call) {
    auto result = call();
    while (result < 0 && errno == EINTR)
        result = call();
    return result;
}

struct OpenFile {
    OpenFile(const fs::path& path, int flags) : Descriptor(::open(path.c_str(), flags | O_CLOEXEC, OwnerOnly)) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (Descriptor >= 0)
            ::close(Descriptor);
    }

    const int Descriptor;
};

bool writeAndSync(const fs::path& path, std::string_view contents) {
    const OpenFile file(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    if (file.Descriptor < 0)
        return false;
    while (!contents.empty()) {
        const auto written = uninterrupted([&] { return ::write(file.Descriptor, contents.data(), contents.size()); });
        if (written < 0)
            return false;
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return ::fsync(file.Descriptor) == 0;
}

/// A rename is only safe from a power cut once the folder is synced. Some file systems cannot do that, and say EINVAL.
bool syncFolder(const fs::path& folder) {
    const OpenFile opened(folder, O_RDONLY | O_DIRECTORY);
    return opened.Descriptor >= 0 && (::fsync(opened.Descriptor) == 0 || errno == EINVAL);
}

/// Where a chain of links ends, which need not exist yet. The file itself when it is no link.
fs::path linkedFile(const fs::path& path) {
    constexpr int MostLinks = 40; // as the system's own limit on a chain
    fs::path file = path;
    std::error_code unreadable;
    for (int links = 0; links < MostLinks && fs::is_symlink(file, unreadable); ++links) {
        const fs::path target = fs::read_symlink(file, unreadable);
        if (unreadable)
            break;
        file = target.is_absolute() ? target : file.parent_path() / target;
    }
    return file;
}

} // namespace

std::optional<std::string> ReadFile(const fs::path& path) {
    // Without O_NONBLOCK a pipe of that name would hold the open until something wrote into it.
    const OpenFile file(path, O_RDONLY | O_NONBLOCK);
    if (file.Descriptor < 0) {
        if (errno == ENOENT)
            return std::nullopt;
        fail("read", path);
    }
    struct stat status {};
    if (::fstat(file.Descriptor, &status) != 0)
        fail("read", path);
    if (!S_ISREG(status.st_mode)) {
        errno = S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
        throw std::system_error(errno, std::generic_category(),
                                Format("cannot read {}: it is not a file", path.string()));
    }
    std::string contents;
    std::array<char, 16384> chunk;
    while (const auto size = uninterrupted([&] { return ::read(file.Descriptor, chunk.data(), chunk.size()); })) {
        if (size < 0)
            fail("read", path);
        contents.append(chunk.data(), static_cast<std::size_t>(size));
    }
    return contents;
}

// A link stays a link: the file it leads to gets the new contents, written beside it, so that whatever reads it by
// another path keeps seeing every save.
void ReplaceFile(const fs::path& path, std::string_view contents) {
    const fs::path file = linkedFile(path);
    const fs::path folder = fs::absolute(file).parent_path();
    std::error_code toldByTheWrite;
    fs::create_directories(folder, toldByTheWrite);

    // A draft left by a run that was killed, or anything else under its name, is not worth keeping.
    const fs::path draft = fs::path(file) += ".new";
    std::error_code stale;
    if (fs::exists(fs::symlink_status(draft, stale)))
        fs::remove(draft, stale);
    const auto giveUp = [&](const fs::path& failed) {
        const int reason = errno;
        ::unlink(draft.c_str());
        errno = reason;
        fail("write", failed);
    };
    if (!writeAndSync(draft, contents))
        giveUp(draft);
    if (::rename(draft.c_str(), file.c_str()) != 0)
        giveUp(file);
    if (!syncFolder(folder))
        fail("sync", folder);
}

fs::path SetFileAside(const fs::path& path) {
    fs::path aside = fs::path(path) += ".unreadable";
    for (int number = 2; fs::exists(fs::symlink_status(aside)); ++number)
        aside = fs::path(path) += Format(".unreadable-{}", number);
    if (::rename(path.c_str(), aside.c_str()) != 0)
        fail("set aside", path);
    return aside;
}

FileLock::FileLock(const fs::path& path, IfHeld ifHeld)
    : descriptor(
          ::open(path.c_str(), O_RDONLY | O_CLOEXEC | (fs::is_directory(path) ? O_DIRECTORY : O_CREAT), OwnerOnly)) {
    if (descriptor < 0)
        fail("open", path);
    const int attempts =
        ifHeld == IfHeld::Wait ? static_cast<int>(LongestWaitSeconds * 1000 / LockRetryMilliseconds) : 0;
    for (int attempt = 0;; ++attempt) {
        // Any other failure means a file system without locks, which is no reason not to go on.
        isRefused = uninterrupted([&] { return ::flock(descriptor, LOCK_EX | LOCK_NB); }) != 0 && errno == EWOULDBLOCK;
        if (!isRefused || attempt >= attempts)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(LockRetryMilliseconds));
    }
}

FileLock::~FileLock() {
    ::close(descriptor);
}

} // namespace Ravelnor::Engine
