#include "services/local/FolderCloudStorage.h"

#include "engine/core/Files.h"

#include <algorithm>

namespace Ravelnor::Services {

std::filesystem::path FolderCloudStorage::fileOf(const std::string& name) const {
    const auto isAllowed = [](unsigned char c) { return std::isalnum(c) || c == '-'; };
    if (name.empty() || !std::all_of(name.begin(), name.end(), isAllowed))
        throw std::invalid_argument("not a name for a cloud document: " + name);
    return folder / (name + ".json");
}

std::optional<std::string> FolderCloudStorage::Read(const std::string& name) {
    return Engine::ReadFile(fileOf(name));
}

void FolderCloudStorage::Update(const std::string& name, const Change& change) {
    std::filesystem::create_directories(folder);
    const Engine::FileLock lock(folder, Engine::FileLock::IfHeld::Wait);
    const std::optional<std::string> present = Read(name);
    const std::string changed = change(present);
    if (changed != present)
        Engine::ReplaceFile(fileOf(name), changed);
}

} // namespace Ravelnor::Services
