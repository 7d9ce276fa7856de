#pragma once

#include "framework/utilities/IPersistable.h"

namespace Ravelnor::Utilities {

/// A scene component with an identity that can be saved: a manager, a stat, a leveler, a quest, a timer.
/// See IPersistable for how a subclass writes and reads its record.
class PersistableObject : public Component, public IPersistable {
public:
    std::string ReferenceName;
    std::string Id;

    /// Whether its owner should write its record.
    bool NeedsPersist = true;

    void Describe(Fields& fields) override;

    std::unique_ptr<PersistableData> GetPersistableData() override { return std::make_unique<PersistableData>(); }
    void LoadFromPersistedData(const PersistableData*, std::string_view) override {}
    void Initialize() override {}

protected:
    /// A record that carries this object's key and id.
    template <class Record>
    std::unique_ptr<Record> NewRecord() const {
        auto record = std::make_unique<Record>();
        record->Key = PersistKey;
        record->Id = Id;
        return record;
    }
};

} // namespace Ravelnor::Utilities
