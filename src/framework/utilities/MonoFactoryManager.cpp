/*
 * Lends out copies of template components and takes them back into named pools of slots. A request
 * looks for a free slot by reuse name, appends one if there is none, and then reuses the copy in
 * it or makes a new one. Destroy finds the slot of a copy again and frees it, or destroys an
 * object that has none. Game code can run in the middle of both, so a slot's state changes before
 * that code is reached. Init starts an endless routine that clears out expired copies.
 */
#include "framework/utilities/MonoFactoryManager.h"

#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/scene/ContentCheck.h"
#include "engine/scene/Fields.h"
#include "framework/utilities/NumberText.h"

#include <set>

namespace Ravelnor::Utilities {

constexpr double DefaultLifeDays = 100;
constexpr double SweepSeconds = 90;
constexpr double MonitorSeconds = 10;

void PoolInfo::Describe(Fields& fields) {
    fields.Required("name", Name)("defaultSize", DefaultSize);
}

void MonoFactoryManager::Describe(Fields& fields) {
    MonoSingleton::Describe(fields);
    fields("poolInfo", Pools)("debugMode", DebugMode)("debugModeInstantiate", DebugModeInstantiate);
    fields("debugMonitorPoolSizes", DebugMonitorPoolSizes);
}

void MonoFactoryManager::Check(ContentCheck& check) const {
    std::set<std::string> names;
    for (const PoolInfo& info : Pools)
        if (!names.insert(info.Name).second)
            check.Fail("poolInfo", Format("there are two pools named \"{}\"", info.Name));
}

void MonoFactoryManager::Init() {
    // The size is tested first, so a pool of size 0 is never inserted and a later request for it
    // throws in poolNamed.
    for (const PoolInfo& info : Pools)
        if (info.DefaultSize > 0 && !pools.try_emplace(info.Name, info.DefaultSize).second)
            throw std::invalid_argument(Format("MonoFactoryManager: there are two pools named \"{}\"", info.Name));
    StartRoutine(sweepExpired());
    if (DebugMonitorPoolSizes)
        StartRoutine(monitorPoolSizes());
}

PoolContainer& MonoFactoryManager::poolNamed(std::string_view name) {
    const auto found = pools.find(name);
    if (found == pools.end())
        throw std::out_of_range(Format("MonoFactoryManager: there is no pool named \"{}\"", name));
    return found->second;
}

Component& MonoFactoryManager::clone(const Component& source, std::string_view objName, SceneObject* parent,
                                     bool setActive, std::string_view pool, DateTime expires) {
    Component& copy = pool.empty()
                          ? CloneComponent(source, parent)
                          : takeFromPool(source, objName.empty() ? source.Name() : objName, parent, pool, expires);
    // False does not deactivate anything; a reused copy is still inactive from giveBack.
    if (setActive)
        copy.Owner().SetActive(true);
    return copy;
}

Component& MonoFactoryManager::takeFromPool(const Component& source, std::string_view objName, SceneObject* parent,
                                            std::string_view pool, DateTime expires) {
    PoolContainer& container = poolNamed(pool);
    // A slot that is found may be empty, because its copy has expired or was destroyed. It is then
    // filled again below, and the pool does not grow.
    const std::optional<int> found = findInPool(pool, objName);
    const int slot = found ? *found : container.Append(objName);

    // The slot is taken first: making or moving the copy runs game code, which may ask this pool for another.
    PoolItem& item = At(container.PoolItems, slot);
    item.Use = PoolItem::State::InUse;
    // Set anew at every hand-out, so reuse also renews the term of a copy.
    item.Expires = expires.IsSet() ? expires : Time::UtcNow().AddDays(DefaultLifeDays);
    ++item.TimesHandedOut;
    if (item.HasCopy()) {
        Component& reused = *item.Data;
        // Without a parent, a reused copy stays where giveBack left it.
        if (parent)
            reused.Owner().SetParent(parent, Keep::LocalPlacement);
        return reused;
    }

    if (DebugMode || (DebugModeInstantiate && !found))
        Log::LogMessage(
            Format("MonoFactoryManager.Clone: {0} object in pool - {1}, instantiating. Pool({1}) pool size: {2}",
                   found ? "found destroyed(expired)" : "not found", pool, GroupedText(Count(container.PoolItems))));
    // The slot is filled by its index, as a request made while cloning may have appended further
    // slots.
    Component& made = CloneComponent(source, parent);
    container.Fill(slot, made);
    return made;
}

std::optional<int> MonoFactoryManager::findInPool(std::string_view pool, std::string_view objName) {
    PoolContainer& container = poolNamed(pool);
    if (DebugMode && container.NextLookupIndex != 0)
        Log::LogMessage("MonoFactoryManager.findInPool: starting lookup at index: " +
                        GroupedText(container.NextLookupIndex));
    const std::optional<int> slot = container.FindFree(objName);
    if (DebugMode && slot)
        Log::LogMessage(Format("MonoFactoryManager.findInPool: FOR POOLING found object in pool at index: {} - {}",
                               GroupedText(*slot), pool));
    return slot;
}

void MonoFactoryManager::Destroy(Component& obj, float delay, std::string_view pool) {
    // Only an empty name means "no pool"; an unknown one throws before anything is destroyed.
    PoolContainer* container = pool.empty() ? nullptr : &poolNamed(pool);
    const std::optional<int> slot = container ? container->FindSlotOf(obj) : std::nullopt;
    if (DebugMode && container && !slot)
        Log::LogMessage(
            Format("MonoFactoryManager.findInPool: FOR DESTROY Can't find {} - {}", obj.InstanceId(), pool));

    if (slot && delay > 0)
        StartRoutine(giveBackLater(container, *slot, delay));
    else if (slot)
        giveBack(*container, *slot);
    else if (delay != 0)
        StartRoutine(destroyLater(obj, delay));
    else
        destroy(obj);
}

std::string_view MonoFactoryManager::PoolOf(const Component& copy) const {
    // The name returned is a view of the map's key, which stays valid because pools are not
    // removed while the manager lives.
    for (const auto& named : pools)
        if (named.second.FindSlotOf(copy))
            return named.first;
    return {};
}

Routine MonoFactoryManager::giveBackLater(PoolContainer* pool, int slot, float delay) {
    // The count tells one hand-out from the next. If it is 3 here and the copy is returned early
    // and lent again, it is 4 after the wait and the new user keeps the copy. If it was returned
    // but not lent again, the count still matches, and giveBack stops at the state check. The pool
    // pointer survives the wait because a map does not move its elements.
    const std::int64_t use = At(pool->PoolItems, slot).TimesHandedOut;
    co_await Wait(delay);
    // If it came back by another way meanwhile and went out again, it is somebody else's now.
    if (At(pool->PoolItems, slot).TimesHandedOut == use)
        giveBack(*pool, slot);
}

void MonoFactoryManager::giveBack(PoolContainer& pool, int slot) {
    PoolItem& item = At(pool.PoolItems, slot);
    // Stops a second return, including one made by a handler while the first is still under way,
    // so the event is raised once for each use.
    if (item.Use != PoolItem::State::InUse)
        return;
    item.Use = PoolItem::State::BeingGivenBack;
    // Name and copy are taken out of the item here, so the steps below do not depend on the
    // reference if a handler makes the pool grow.
    const Ref<Component> copy = item.Data;
    const std::string typeId = item.TypeId;

    if (copy) {
        copy->Owner().EndUse();
        copy->Owner().SetActive(false);
        if (Owner().Parent())
            copy->Owner().SetParent(&Owner(), Keep::WorldPlacement);
    }
    // The copy is null if it was destroyed while in use. The slot is freed all the same, and the
    // next request that gets it makes a new copy.
    OnRemoveFromPool.Raise(copy.Get(), typeId, true);
    pool.Free(slot);
}

Routine MonoFactoryManager::destroyLater(Ref<Component> object, float delay) {
    co_await Wait(delay);
    destroy(object);
}

void MonoFactoryManager::destroy(Ref<Component> object) {
    // Raised before the destruction, so handlers can still use the component. One of them may
    // destroy it, hence the test afterwards.
    OnRemoveFromPool.Raise(object.Get(), {}, false);
    if (object)
        object->Owner().Destroy();
}

Routine MonoFactoryManager::sweepExpired() {
    for (;;) {
        // Counts real time, whereas the delays given to Destroy are game time. The first sweep
        // comes a full interval after Init.
        co_await WaitRealTime(SweepSeconds);
        for (auto& named : pools)
            destroyExpired(named.first, named.second);
    }
}

void MonoFactoryManager::destroyExpired(const std::string& name, PoolContainer& pool) {
    const DateTime now = Time::UtcNow();
    // The count and the item are looked up afresh on each pass, since destroying a copy raises an
    // event whose handlers may append slots. An expired copy that is in use is left until it has
    // been given back.
    for (int slot = 0; slot < Count(pool.PoolItems); ++slot) {
        PoolItem& item = At(pool.PoolItems, slot);
        if (item.Use == PoolItem::State::Free && item.Expires < now && item.HasCopy()) {
            Log::LogMessage("MonoFactoryManager: Removing object from pool (" + name + ")");
            destroy(std::exchange(item.Data, nullptr)); // out of the slot first, so that no handler is handed it
        }
    }
}

Routine MonoFactoryManager::monitorPoolSizes() {
    for (;;) {
        co_await WaitRealTime(MonitorSeconds);
        for (const auto& named : pools)
            Log::LogMessage(Format("MonoFactoryManager: Pool size for pool {}: {}", named.first,
                                   GroupedText(Count(named.second.PoolItems))));
    }
}

} // namespace Ravelnor::Utilities
