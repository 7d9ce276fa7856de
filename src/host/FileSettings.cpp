/*
 * Keeps the stored settings in one locked folder. Construction makes the folder, takes its lock
 * and only then loads the file; later writes replace the whole file. Trouble with reading or
 * writing the file goes to the player through the messenger, while a folder that is in use or
 * cannot be made throws.
 */
#include "host/FileSettings.h"

#include "engine/core/Format.h"
#include "host/SettingsText.h"

#include <cstdlib>

namespace Ravelnor::Hosts {

namespace fs = std::filesystem;

namespace {

// Hands its argument back so that the constructor can make the folder inside the initialiser of
// the lock, which needs the folder to exist. A folder that is already there is no error.
const fs::path& made(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        throw std::system_error(error, Format("cannot make the data folder {}", folder.string()));
    return folder;
}

/// A relative path in one of these variables counts as none.
std::optional<fs::path> folderFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value == '/' ? std::optional<fs::path>(value) : std::nullopt;
}

} // namespace

FileSettings::FileSettings(const fs::path& folder, Messenger messenger)
    : file(folder / FileName), tell(std::move(messenger)), lock(made(folder), FileLock::IfHeld::GiveUp) {
    if (lock.IsRefused())
        throw std::runtime_error(Format(
            "the game is already running on {}. Close it, or choose another folder with --data-dir.", folder.string()));
    // Must come after the lock is won: loading may set the file aside, which must not happen to a
    // file that another running game uses.
    load();
}

// With XDG_DATA_HOME unset and HOME=/home/player, this gives /home/player/.local/share/ravelnor.
fs::path FileSettings::DefaultFolder() {
    if (const auto data = folderFromEnvironment("XDG_DATA_HOME"))
        return *data / "ravelnor";
    if (const auto home = folderFromEnvironment("HOME"))
        return *home / ".local/share/ravelnor";
    throw std::runtime_error("there is no home folder to keep progress in. Choose a folder with --data-dir.");
}

bool FileSettings::write(const Values& all) {
    try {
        ReplaceFile(file, SettingsText::Write(all));
    } catch (const std::system_error& error) {
        // The exchange returns the old state, so a run of failed writes is reported once, and the
        // first success after it once.
        if (!std::exchange(isFailing, true))
            tell(Format("progress is not being saved: {}. The last save is kept, and the game will keep trying.",
                        error.what()));
        return false;
    }
    if (std::exchange(isFailing, false))
        tell("progress is being saved again.");
    return true;
}

// When ReadFile returns no text, the settings are simply empty and nothing is told. A text that
// cannot be parsed and a read that throws both fall through to the end, where the file is set
// aside.
void FileSettings::load() {
    std::string problem = Format("{} is damaged", file.string());
    try {
        const std::optional<std::string> text = ReadFile(file);
        if (std::optional<Values> stored = text ? SettingsText::Read(*text) : Values()) {
            values = std::move(*stored);
            return;
        }
    } catch (const std::system_error& error) {
        problem = error.what();
    }
    tell(Format("{}. It is kept as {}, and the game starts afresh.", problem, SetFileAside(file).string()));
}

} // namespace Ravelnor::Hosts
