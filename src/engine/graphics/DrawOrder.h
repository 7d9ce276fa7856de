#pragma once

#include "engine/core/Ref.h"

#include <vector>

namespace Ravelnor::Engine {

class Renderer;
class SceneObject;
class SortingGroup;

/// Puts a frame's visible renderers in order, back to front, with the members of each sorting group kept together.
class DrawOrder {
public:
    std::vector<const Renderer*> UnderInterface;
    std::vector<const Renderer*> OverInterface;

    void Sort(const std::vector<Ref<Renderer>>& renderers, const std::vector<Ref<SortingGroup>>& groups);

private:
    /// A renderer or a group. Sorting these brings the members of each group side by side.
    struct Entry {
        int Within; ///< the number of the group that holds it
        int LayerRank;
        int Order;
        int Age;
        bool IsOverInterface;
        const Renderer* Drawn; ///< null for a group
        int Group;             ///< a group's own number
    };
    struct GroupPlace {
        const SceneObject* Owner;
        const SortingGroup* Group;
    };

    int groupAround(const SceneObject* object) const;
    void flatten(int group, std::vector<const Renderer*>* into);

    std::vector<GroupPlace> places; // by the owner's address; a group's number is its index here
    std::vector<Entry> entries;
};

} // namespace Ravelnor::Engine
