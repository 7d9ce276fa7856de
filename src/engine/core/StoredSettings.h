#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Ravelnor::Engine {

/// The device's store of texts and numbers by key, where the save document and the player's options live.
///
/// Changes are held in memory until Save. This class keeps them nowhere else, which is all that a test needs; each
/// host derives from it to reach its own storage.
class StoredSettings {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    virtual ~StoredSettings() = default;

    /// The running game's store.
    static StoredSettings& Current();

    bool HasKey(std::string_view key) const { return values.find(key) != values.end(); }
    void DeleteKey(std::string_view key);

    /// A key that is absent, or that does not hold a number of the kind asked for, gives the fallback.
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;

    void SetString(std::string_view key, std::string value);
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);

    /// Writes the changes to the device. False when that failed: they stay pending, and the host tells the player.
    bool Save();

protected:
    virtual bool write(const Values&) { return true; }

    Values values;

private:
    bool changed = false;
};

} // namespace Ravelnor::Engine
