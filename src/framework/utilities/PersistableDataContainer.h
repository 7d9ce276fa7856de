#pragma once

#include "framework/utilities/RecordMembers.h"

namespace Ravelnor::Utilities {

/// The save document: one JSON text for each registered object, and what is needed to judge them.
struct PersistableDataContainer {
    std::optional<std::vector<std::string>> Data;
    int CompatibilityVersion = 0;
    double AuthoritativeValue = 0; ///< how far the game had got
    std::int64_t TimeStamp = 0;
    std::optional<std::string> Hash;

    void Describe(RecordMembers& members);

    /// What the checksum covers: the first record, the authoritative value and the version. Throws without a record.
    std::string ChecksumText() const;
};

} // namespace Ravelnor::Utilities
