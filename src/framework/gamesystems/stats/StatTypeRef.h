#pragma once

#include "framework/gamesystems/stats/StatType.h"

namespace Ravelnor::Engine {
class ContentReader;
}

namespace Ravelnor::GameSystems {

/// A handle to a stat type, which may be missing. Unlike a Ref it compares by code: two are equal when both are
/// missing or both measure the same quantity.
///
/// Content gives the name of an object in "/Game Objects/Stat Types" (`statType: Gold`), or a path.
class StatTypeRef {
public:
    StatTypeRef() = default;
    StatTypeRef(std::nullptr_t) {}
    StatTypeRef(StatType& target) : type(target) {}
    StatTypeRef(StatType* target) : type(target) {}
    StatTypeRef(Ref<StatType> target) : type(target) {}

    StatType* Get() const { return type.Get(); }
    StatType& operator*() const { return *type; }
    StatType* operator->() const { return &*type; }
    explicit operator bool() const { return static_cast<bool>(type); }

    /// Null for a missing type.
    StatCode Code() const {
        const StatType* target = Get();
        return target ? target->StatCode : StatCode::Null;
    }

    bool operator==(const StatTypeRef& other) const {
        const StatType* mine = Get();
        const StatType* theirs = other.Get();
        return mine == theirs || (mine && theirs && *mine == *theirs);
    }

    void Describe(Fields& fields);
    void ReadShorthand(std::string_view text, ContentReader& reader);

private:
    Ref<StatType> type;
};

} // namespace Ravelnor::GameSystems
