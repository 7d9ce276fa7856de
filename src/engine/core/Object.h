#pragma once

#include <cstdint>

namespace Ravelnor::Engine {

/// Anything that a Ref can point to and that can own an event subscription.
///
/// Every object holds a slot in one table. The slot's generation changes when the object dies, which is how a Ref
/// knows that it is empty. A copy is a new object with an identity of its own.
class Object {
public:
    /// Names one object for as long as it lives, and nothing afterwards.
    struct Identity {
        std::uint32_t Slot = 0;
        std::uint32_t Generation = 0;
    };

    Object();
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    Identity GetIdentity() const { return identity; }

    /// A number that no other living object has.
    int InstanceId() const { return static_cast<int>(identity.Generation); }

    /// The object with this identity, or null once it is gone.
    /// How many are alive in the process.
    static int LiveCount();

    static Object* Resolve(Identity identity) {
        if (identity.Generation == 0)
            return nullptr;
        const Slot& slot = slots[identity.Slot];
        return slot.Generation == identity.Generation ? slot.Target : nullptr;
    }

private:
    struct Slot {
        Object* Target = nullptr;
        std::uint32_t Generation = 0;
    };
    struct Table;

    static Table& table();
    static inline const Slot* slots = nullptr; // the table's storage, so that Resolve can be inlined

    Identity identity;
};

} // namespace Ravelnor::Engine
