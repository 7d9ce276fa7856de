/*
 * Gives each Object a slot in one process-wide table and a fresh generation number, so that a kept
 * identity can later be checked against the slot. Construction fills a slot; destruction clears it
 * and puts it on the free list for reuse.
 */
#include "engine/core/Object.h"

#include <vector>

namespace Ravelnor::Engine {

struct Object::Table {
    std::vector<Slot> Slots;
    std::vector<std::uint32_t> Free;
    std::uint32_t LastGeneration = 0;
};

Object::Table& Object::table() {
    // Never freed: objects with static storage may outlive any other static.
    static Table* const instance = new Table;
    return *instance;
}

int Object::LiveCount() {
    const Table& all = table();
    return static_cast<int>(all.Slots.size() - all.Free.size());
}

Object::Object() {
    Table& all = table();
    if (all.Free.empty()) {
        all.Free.push_back(static_cast<std::uint32_t>(all.Slots.size()));
        all.Slots.emplace_back();
        // Growing can move the storage, so the pointer that Resolve reads is renewed here, the one
        // place where Slots grows.
        slots = all.Slots.data();
    }
    if (++all.LastGeneration == 0) // 0 marks an empty handle
        ++all.LastGeneration;
    // A reused slot gets a new generation: if the object {3, 7} dies and slot 3 is taken again as
    // {3, 8}, old handles with 7 no longer match.
    identity = {all.Free.back(), all.LastGeneration};
    all.Free.pop_back();
    all.Slots[identity.Slot] = {this, identity.Generation};
}

Object::~Object() {
    Table& all = table();
    all.Slots[identity.Slot] = {};
    all.Free.push_back(identity.Slot);
}

} // namespace Ravelnor::Engine
