#pragma once

#include "framework/utilities/RecordMembers.h"

namespace Ravelnor::Utilities {

/// The base of every persistable object's saved record. A record adds its own members and lists them after its base's:
///
///     void Describe(RecordMembers& members) override {
///         PersistableData::Describe(members);
///         members("0", TimeLeft)("1", IsPaused);
///     }
///
/// Stored documents carry the JSON names, so a name never changes and a retired one is never used again.
struct PersistableData {
    PersistableData() = default;
    PersistableData(const PersistableData&) = default;
    PersistableData(PersistableData&&) = default;
    PersistableData& operator=(const PersistableData&) = default;
    PersistableData& operator=(PersistableData&&) = default;
    virtual ~PersistableData() = default;

    std::string Key; ///< routes a top-level record back to its owner
    std::string Id;

    virtual void Describe(RecordMembers& members) { members.UnlessEmpty("_k", Key).UnlessEmpty("@", Id); }
};

} // namespace Ravelnor::Utilities
