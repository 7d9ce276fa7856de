#pragma once

#include "engine/core/Affine.h"

#include <optional>
#include <vector>

namespace Ravelnor::Engine {

class Sprite;

/// A sprite and where its pivot sits on a slot's bone. Without a sprite it is a place that dressing can fill.
struct Attachment {
    const Sprite* Picture = nullptr;
    Affine Placement;
};

/// What a skeleton's slots can show. Slots and their keys go by their numbers in the SkeletonData.
class Skin {
public:
    /// Null for none, also for a negative number.
    const Attachment* Find(int slot, int key) const {
        if (slot < 0 || slot >= Count(slots))
            return nullptr;
        const auto& keys = slots[static_cast<std::size_t>(slot)];
        if (key < 0 || key >= Count(keys))
            return nullptr;
        const std::optional<Attachment>& entry = keys[static_cast<std::size_t>(key)];
        return entry ? &*entry : nullptr;
    }

    void Set(int slot, int key, const Attachment& attachment) { grownTo(grownTo(slots, slot), key) = attachment; }

private:
    template <class T>
    static T& grownTo(std::vector<T>& list, int index) {
        list.resize(std::max(list.size(), static_cast<std::size_t>(index) + 1));
        return list[static_cast<std::size_t>(index)];
    }

    std::vector<std::vector<std::optional<Attachment>>> slots;
};

} // namespace Ravelnor::Engine
