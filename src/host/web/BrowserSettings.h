#pragma once

#include "engine/Engine.h"
#include "engine/core/StoredSettings.h"

#include <optional>
#include <string>

namespace Ravelnor::Hosts {

/// The stored settings of a browser: one item of its local storage, so that a save is whole or not there. Where that
/// storage is blocked or full the game runs on, and the page says so once. Nothing is written over an item that
/// another page has changed since this one read or wrote it.
class BrowserSettings : public StoredSettings {
public:
    BrowserSettings();

protected:
    bool write(const Values& all) override;

private:
    void setAside(const std::string& text);
    void warnOnce();

    bool mayWrite = true; // not over something that could neither be read nor copied, nor over another page's save
    std::optional<std::string> stored; // the item as this page last read or wrote it
    bool hasWarned = false;
};

} // namespace Ravelnor::Hosts
