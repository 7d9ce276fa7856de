/*
 * Flattens the tree of sorting groups into two back-to-front lists, one for each side of the
 * interface. Sort numbers the groups, makes an entry for each group and visible renderer, sorts
 * the entries by the group that holds them, and lets flatten walk them from the outermost level,
 * putting a group's members where the group itself stands.
 */
#include "engine/graphics/DrawOrder.h"

#include "engine/graphics/Renderer.h"
#include "engine/graphics/SortingGroup.h"
#include "engine/scene/SceneObject.h"

#include <tuple>

namespace Ravelnor::Engine {

namespace {

// Stands for the outermost level; being below every index, it sorts ahead of the groups' members.
constexpr int NoGroup = -1;

} // namespace

void DrawOrder::Sort(const std::vector<Ref<Renderer>>& renderers, const std::vector<Ref<SortingGroup>>& groups) {
    places.clear();
    for (const Ref<SortingGroup>& group : groups)
        if (group)
            places.push_back({&group->Owner(), group.Get()});
    // Must be finished before any entry is made, because groupAround searches this order and a
    // group's number is its index in it. std::less orders unrelated pointers consistently, which a
    // plain < does not promise.
    std::sort(places.begin(), places.end(), [](const auto& a, const auto& b) { return std::less()(a.Owner, b.Owner); });

    entries.clear();
    const auto enter = [&](const auto& sorted, const SceneObject* from, const Renderer* drawn, int group) {
        entries.push_back({groupAround(from), sorted.Layer.Rank(), sorted.SortingOrder, sorted.InstanceId(),
                           sorted.Layer.IsOverInterface(), drawn, group});
    };
    // The search starts at the parent, or a group would find itself as its own holder and flatten
    // would never reach it.
    for (int i = 0; i < Count(places); ++i)
        enter(*At(places, i).Group, At(places, i).Owner->Parent(), nullptr, i);
    for (const Ref<Renderer>& handle : renderers)
        if (const Renderer* renderer = handle.Get(); renderer && renderer->Enabled && renderer->Tint.A > 0)
            enter(*renderer, renderer->IsUngrouped ? nullptr : &renderer->Owner(), renderer, NoGroup);
    // InstanceId settles ties, so equal layers and orders do not swap places between frames.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return std::tie(a.Within, a.LayerRank, a.Order, a.Age) < std::tie(b.Within, b.LayerRank, b.Order, b.Age);
    });

    UnderInterface.clear();
    OverInterface.clear();
    flatten(NoGroup, nullptr);
}

// Climbs from the object itself, so the innermost group wins.
int DrawOrder::groupAround(const SceneObject* object) const {
    for (; object; object = object->Parent()) {
        const auto place = std::partition_point(
            places.begin(), places.end(), [&](const GroupPlace& each) { return std::less()(each.Owner, object); });
        if (place != places.end() && place->Owner == object)
            return static_cast<int>(place - places.begin());
    }
    return NoGroup;
}

/// The outermost group decides on which side of the interface all its members are.
void DrawOrder::flatten(int group, std::vector<const Renderer*>* into) {
    // Entries are sorted by Within first, so a group's members form one run that a binary search
    // can find.
    auto entry = std::partition_point(entries.begin(), entries.end(), [&](const Entry& e) { return e.Within < group; });
    for (; entry != entries.end() && entry->Within == group; ++entry) {
        auto* side = into ? into : entry->IsOverInterface ? &OverInterface : &UnderInterface;
        // A group of order 5 with members of order 1 and 9 puts both below a renderer of order 6
        // outside it on the same layer.
        if (entry->Drawn)
            side->push_back(entry->Drawn);
        else
            flatten(entry->Group, side);
    }
}

} // namespace Ravelnor::Engine
