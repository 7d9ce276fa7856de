#pragma once

#include "engine/Engine.h"
#include "engine/core/StoredSettings.h"
#include "engine/core/System.h"
#include "services/local/CloudStorage.h"

namespace Ravelnor::Services {

/// Keeps the cloud's documents among the device's stored settings, when the host gives them no place of their own.
class SettingsCloudStorage : public System, public CloudStorage {
public:
    std::optional<std::string> Read(const std::string& name) override {
        return settings.HasKey(keyOf(name)) ? std::optional(settings.GetString(keyOf(name))) : std::nullopt;
    }

    void Update(const std::string& name, const Change& change) override {
        settings.SetString(keyOf(name), change(Read(name)));
        if (!settings.Save())
            throw std::runtime_error("The cloud's storage cannot be written.");
    }

private:
    static std::string keyOf(const std::string& name) { return "cloud_" + name; }

    StoredSettings& settings = StoredSettings::Current();
};

} // namespace Ravelnor::Services
