#pragma once

#include "framework/utilities/PersistableData.h"

#include <memory>

namespace Ravelnor::Utilities {

/// Something that writes its state into a saved record and restores itself from one.
///
///     std::unique_ptr<PersistableData> Lamp::GetPersistableData() {
///         auto record = NewRecord<LampPersistableData>();
///         record->Fuse = RecordOf<TimerPersistableData>(*Fuse);
///         return record;
///     }
///     void Lamp::LoadFromPersistedData(const PersistableData* data, std::string_view json) {
///         if (const auto record = RecordFrom<LampPersistableData>(data, json))
///             Fuse->Load(record->Fuse);
///     }
class IPersistable {
public:
    /// The key under which the persistence manager knows it; empty for a nested object.
    std::string PersistKey;
    bool IsInitialized = false;

    virtual std::unique_ptr<PersistableData> GetPersistableData() = 0;

    /// One argument carries the record: an owner hands over the object, the persistence manager its text.
    /// With neither, nothing changes.
    virtual void LoadFromPersistedData(const PersistableData* data, std::string_view json) = 0;

    virtual void Initialize() = 0;

    /// Loads a nested record. An absent one changes nothing.
    void Load(const PersistableData& record) { LoadFromPersistedData(&record, {}); }
    template <class Record>
    void Load(const std::optional<Record>& record) {
        if (record)
            Load(*record);
    }

protected:
    ~IPersistable() = default;
};

/// The record that LoadFromPersistedData was given, or null for none. Throws when it is not a Record.
template <class Record>
std::shared_ptr<const Record> RecordFrom(const PersistableData* data, std::string_view json) {
    if (data) // borrowed, not owned
        return std::shared_ptr<const Record>(std::shared_ptr<void>(), &dynamic_cast<const Record&>(*data));
    auto parsed = std::make_shared<Record>();
    return !json.empty() && RecordMembers::FromJson(json, *parsed) ? parsed : nullptr;
}

/// A nested object's record, as the value that its owner's record holds.
template <class Record>
Record RecordOf(IPersistable& object) {
    return std::move(dynamic_cast<Record&>(Require(object.GetPersistableData().get())));
}

/// The records of those objects of a list of handles that are wanted. Absent, rather than empty, when none is.
template <class Record, class Objects, class Wanted>
std::optional<std::vector<Record>> RecordsOf(const Objects& objects, Wanted isWanted) {
    std::vector<Record> records;
    for (const auto& object : objects)
        if (object && isWanted(*object))
            records.push_back(RecordOf<Record>(*object));
    if (records.empty())
        return std::nullopt;
    return records;
}

/// Hands each record to the first object of a list of handles that has its Id. One that matches nothing is skipped.
template <class Record, class Objects>
void LoadById(const std::optional<std::vector<Record>>& records, const Objects& objects) {
    if (!records)
        return;
    for (const Record& record : *records) {
        for (const auto& object : objects) {
            if (object && object->Id == record.Id) {
                object->Load(record);
                break;
            }
        }
    }
}

} // namespace Ravelnor::Utilities
