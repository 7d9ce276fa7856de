#pragma once

#include "engine/Engine.h"
#include "engine/core/StoredSettings.h"

#include <optional>

/// The stored settings as one text, which is how both hosts keep them: a JSON object whose members are all texts.
namespace Ravelnor::Hosts::SettingsText {

std::string Write(const StoredSettings::Values& values);

/// Nothing for a text that is not of that form.
std::optional<StoredSettings::Values> Read(std::string_view text);

} // namespace Ravelnor::Hosts::SettingsText
