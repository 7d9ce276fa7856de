#pragma once

#include "engine/Engine.h"
#include "engine/scene/ContentCheck.h"

#include <set>

// Objects of the progression model are matched to records, and to requirements, by their ids.

namespace Ravelnor::GameSystems {

/// The first of a list with exactly this id. Null for none.
template <class T>
T* FindById(const std::vector<Ref<T>>& list, std::string_view id) {
    for (const Ref<T>& each : list)
        if (each && each->Id == id)
            return each.Get();
    return nullptr;
}

/// What stands for an object in a list: itself if it is there, else the first with its id. Null for none.
template <class T>
T* FindCounterpart(const std::vector<Ref<T>>& list, const Ref<T>& wanted) {
    T* namesake = nullptr;
    for (const Ref<T>& each : list) {
        if (each == wanted)
            return each.Get();
        if (!namesake && each && wanted && each->Id == wanted->Id)
            namesake = each.Get();
    }
    return namesake;
}

/// Two saved objects with one id would load each other's progress. One without an id goes by its name.
template <class T>
void CheckDistinctIds(ContentCheck& check, std::string_view field, const std::vector<Ref<T>>& list) {
    std::set<std::string> ids;
    for (const Ref<T>& each : list) {
        if (!each || !each->NeedsPersist)
            continue;
        const std::string& id = each->Id.empty() ? each->Name() : each->Id;
        if (!ids.insert(id).second)
            check.Fail(field, "two have the id \"" + id + "\"");
    }
}

} // namespace Ravelnor::GameSystems
