#pragma once

#include "framework/utilities/RecordMembers.h"

namespace Ravelnor::Utilities {

/// One entry of the save document: the JSON of a record, held as a JSON string. A value of any other kind is kept as
/// its JSON, so that it fails alone when the records are handed out, and the other records still load.
struct DocumentEntry {
    std::string Text;
    bool IsText = true;

    void ReadJson(const Json& json);
    std::string JsonText() const;
};

/// The save document: one JSON text for each registered object, and what is needed to judge them.
struct PersistableDataContainer {
    std::optional<std::vector<DocumentEntry>> Data;
    int CompatibilityVersion = 0;
    double AuthoritativeValue = 0; ///< how far the game had got
    std::int64_t TimeStamp = 0;
    std::optional<std::string> Hash;

    void Describe(RecordMembers& members);

    /// What the checksum covers: the first record, the authoritative value and the version. Throws without a record.
    std::string ChecksumText() const;
};

} // namespace Ravelnor::Utilities
