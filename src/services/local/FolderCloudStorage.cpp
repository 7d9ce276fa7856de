/*
 * Maps each document name to one JSON file in the folder. Update holds a lock file from the read
 * to the write, so changes by several games follow one another instead of losing each other's
 * work.
 */
#include "services/local/FolderCloudStorage.h"

#include "engine/core/Files.h"
#include "engine/core/Format.h"

#include <algorithm>

namespace Ravelnor::Services {

std::filesystem::path FolderCloudStorage::fileOf(const std::string& name) const {
    const auto isAllowed = [](unsigned char c) { return std::isalnum(c) || c == '-'; };
    // Without dots or slashes a name cannot lead out of the folder: "player-1" becomes
    // "player-1.json", while "../x" throws.
    if (name.empty() || !std::all_of(name.begin(), name.end(), isAllowed))
        throw std::invalid_argument("not a name for a cloud document: " + name);
    return folder / (name + ".json");
}

std::optional<std::string> FolderCloudStorage::Read(const std::string& name) {
    return Engine::ReadFile(fileOf(name));
}

void FolderCloudStorage::Update(const std::string& name, const Change& change) {
    // The folder must exist before the lock file can be made in it.
    std::filesystem::create_directories(folder);
    // Not the folder itself, which may be a running game's data folder, held for as long as that game runs.
    const Engine::FileLock lock(folder / LockName, Engine::FileLock::IfHeld::Wait);
    if (lock.IsRefused())
        throw std::runtime_error(Engine::Format("The cloud folder {} is held by another program.", folder.string()));
    const std::optional<std::string> present = Read(name);
    const std::string changed = change(present);
    // An unchanged document is not rewritten. One that did not exist differs from any text, so it
    // is written.
    if (changed != present)
        Engine::ReplaceFile(fileOf(name), changed);
}

} // namespace Ravelnor::Services
