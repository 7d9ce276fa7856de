#pragma once

#include "services/local/CloudStorage.h"

#include <filesystem>

namespace Ravelnor::Services {

/// Keeps the cloud's documents as JSON files in a folder, which several running games may share.
/// The folder is made when the first one is written. A change waits a few seconds at most for another device's to end,
/// and then fails.
class FolderCloudStorage : public CloudStorage {
public:
    /// The file whose lock keeps two devices from changing the folder at once.
    static constexpr const char* LockName = "cloud.lock";

    explicit FolderCloudStorage(std::filesystem::path path) : folder(std::move(path)) {}

    std::optional<std::string> Read(const std::string& name) override;
    void Update(const std::string& name, const Change& change) override;

private:
    std::filesystem::path fileOf(const std::string& name) const;

    std::filesystem::path folder;
};

} // namespace Ravelnor::Services
