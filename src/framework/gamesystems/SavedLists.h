#pragma once

#include <optional>
#include <vector>

// Saved records nest a single record as a list of one, so that it can be absent.

namespace Ravelnor::GameSystems {

template <class Record>
std::optional<std::vector<Record>> ListOfOne(Record record) {
    std::vector<Record> list;
    list.push_back(std::move(record));
    return list;
}

/// Null for a list that is absent or empty.
template <class Record>
const Record* FirstOf(const std::optional<std::vector<Record>>& list) {
    return list && !list->empty() ? &list->front() : nullptr;
}

} // namespace Ravelnor::GameSystems
