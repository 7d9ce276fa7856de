#pragma once

#include "engine/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/StoredSettings.h"

#include <functional>

namespace Ravelnor::Hosts {

/// The stored settings of a desktop: one file in a data folder, which this object keeps other processes out of.
///
/// Nothing that was saved is ever lost to a failure. A write that fails leaves the old file, and a file that cannot be
/// read is set aside under another name.
class FileSettings : public StoredSettings {
public:
    static constexpr std::string_view FileName = "settings.json";

    /// Hears what the player must be told: that a file was set aside, that saving fails, that it works again.
    using Messenger = std::function<void(const std::string& message)>;

    /// Throws when the folder is in use or cannot be made, or holds an unreadable file that cannot be moved.
    FileSettings(const std::filesystem::path& folder, Messenger messenger);

    /// "ravelnor" in the user's data folder, by the XDG rules.
    static std::filesystem::path DefaultFolder();

    /// Whether the last write failed.
    bool IsFailing() const { return isFailing; }

protected:
    bool write(const Values& all) override;

private:
    void load();

    std::filesystem::path file;
    Messenger tell;
    FileLock lock;
    bool isFailing = false;
};

} // namespace Ravelnor::Hosts
