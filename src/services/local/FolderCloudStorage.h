#pragma once

#include "services/local/CloudStorage.h"

#include <filesystem>

namespace Ravelnor::Services {

/// Keeps the cloud's documents as JSON files in a folder, which several running games may share.
/// The folder is made when the first one is written.
class FolderCloudStorage : public CloudStorage {
public:
    explicit FolderCloudStorage(std::filesystem::path path) : folder(std::move(path)) {}

    std::optional<std::string> Read(const std::string& name) override;
    void Update(const std::string& name, const Change& change) override;

private:
    std::filesystem::path fileOf(const std::string& name) const;

    std::filesystem::path folder;
};

} // namespace Ravelnor::Services
