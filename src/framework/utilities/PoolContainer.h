#pragma once

#include "engine/Engine.h"

#include <optional>
#include <unordered_map>

namespace Ravelnor::Utilities {

/// One slot of a pool. The slot stays when its copy is destroyed, and is refilled with the next of that name.
struct PoolItem {
    enum class State { Free, InUse, BeingGivenBack };

    Ref<Component> Data;
    std::string TypeId; ///< the name under which the copy is reused
    int InstanceId = 0;
    State Use = State::Free;
    std::int64_t TimesHandedOut = 0;
    DateTime Expires;

    bool HasCopy() const { return Data && !Data->Owner().IsBeingDestroyed(); }
};

/// The slots of one pool, and the two ways to find one. Slots are named by index, because game code that runs while a
/// copy is made or given back can use the pool and make the list grow.
class PoolContainer {
public:
    explicit PoolContainer(int defaultSize);

    std::vector<PoolItem> PoolItems;

    /// No slot below this is free.
    int NextLookupIndex = 0;

    std::optional<int> FindFree(std::string_view typeId);
    std::optional<int> FindSlotOf(const Component& copy) const;

    int Append(std::string_view typeId);
    void Fill(int slot, Component& copy);
    void Free(int slot);

private:
    std::unordered_map<int, int> instanceIndex;
};

} // namespace Ravelnor::Utilities
