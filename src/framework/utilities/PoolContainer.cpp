/*
 * Keeps a pool's slots in a list, with a lower bound for the search and a map from instance id to
 * slot. Append adds a slot without a copy, Fill ties a copy to it, and Free opens it to FindFree
 * again. FindFree claims nothing: the slot stays free until its Use is changed.
 */
#include "framework/utilities/PoolContainer.h"

namespace Ravelnor::Utilities {

PoolContainer::PoolContainer(int defaultSize) {
    PoolItems.reserve(static_cast<std::size_t>(defaultSize));
    instanceIndex.reserve(static_cast<std::size_t>(defaultSize));
}

std::optional<int> PoolContainer::FindFree(std::string_view typeId) {
    for (int slot = NextLookupIndex; slot < Count(PoolItems); ++slot) {
        const PoolItem& item = At(PoolItems, slot);
        if (item.Use == PoolItem::State::Free && item.TypeId == typeId)
            return slot;
        // Moves the bound past leading taken slots only: taken, taken, then free under another
        // name stops it at 2.
        if (item.Use != PoolItem::State::Free && slot == NextLookupIndex)
            ++NextLookupIndex;
    }
    return std::nullopt;
}

std::optional<int> PoolContainer::FindSlotOf(const Component& copy) const {
    const auto found = instanceIndex.find(copy.InstanceId());
    return found == instanceIndex.end() ? std::nullopt : std::optional(found->second);
}

int PoolContainer::Append(std::string_view typeId) {
    PoolItems.emplace_back().TypeId = typeId;
    return Count(PoolItems) - 1;
}

void PoolContainer::Fill(int slot, Component& copy) {
    PoolItem& item = At(PoolItems, slot);
    // Otherwise the former copy's id would still lead to this slot.
    instanceIndex.erase(item.InstanceId);
    item.Data = copy;
    item.InstanceId = copy.InstanceId();
    instanceIndex[item.InstanceId] = slot;
}

void PoolContainer::Free(int slot) {
    At(PoolItems, slot).Use = PoolItem::State::Free;
    NextLookupIndex = std::min(NextLookupIndex, slot);
}

} // namespace Ravelnor::Utilities
