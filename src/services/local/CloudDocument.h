#pragma once

#include "engine/Engine.h"
#include "engine/core/Json.h"
#include "services/local/CloudStorage.h"

namespace Ravelnor::Services {

/// One JSON object in the cloud's storage. One that is not there yet reads as empty. One that is damaged throws, and
/// so is never overwritten.
class CloudDocument {
public:
    explicit CloudDocument(std::string documentName) : name(std::move(documentName)) {}

    Json Read() const;
    void Change(const std::function<void(Json&)>& change) const;

private:
    Json parse(const std::optional<std::string>& text) const;

    CloudStorage* storage = &CloudStorage::Current();
    std::string name;
};

/// Sixteen hexadecimal digits that stand for a text. Ids from outside go through this before they name a document.
std::string Fingerprint(std::string_view text);

/// A new id or code. It does not draw from the game's random numbers, and is the same for the same seed and clock.
std::string NewToken();

} // namespace Ravelnor::Services
