#pragma once

#include "framework/utilities/MonoSingleton.h"
#include "framework/utilities/PoolContainer.h"

#include <any>
#include <map>

namespace Ravelnor::Utilities {

/// An authored pool. One whose size is 0 or less is not created.
struct PoolInfo {
    std::string Name;
    int DefaultSize = 0;

    void Describe(Fields& fields);
};

/// Makes and disposes of the run-time copies of authored objects. A copy from a named pool is deactivated and kept when
/// it is given back, for the next request of the same name, until it expires. Also holds a small cache by key.
class MonoFactoryManager : public MonoSingleton<MonoFactoryManager> {
public:
    std::vector<PoolInfo> Pools;
    bool DebugMode = false;
    bool DebugModeInstantiate = false;
    bool DebugMonitorPoolSizes = false;

    /// An object leaves use: back into its pool (with its reuse name, and true), or to be destroyed (with no name, and
    /// false). The component is null when it was destroyed during the delay.
    Event<Component*, std::string_view, bool> OnRemoveFromPool;

    void Describe(Fields& fields) override;
    void Check(ContentCheck& check) const override;
    void Init() override;

    /// A copy of the template under the parent: from the pool, or a plain one when `poolObject` is false or the pool's
    /// name is empty. An empty `objName` stands for the template's name. Throws for an unknown pool.
    template <class T>
    T& Clone(const T& obj, std::string_view objName, SceneObject* parent, bool setActive, bool poolObject,
             std::string_view pool, DateTime expiresFromPool = {}) {
        return dynamic_cast<T&>(clone(obj, objName, parent, setActive, poolObject ? pool : "", expiresFromPool));
    }
    template <class T>
    T& Clone(const T& obj, SceneObject* parent, bool setActive, bool poolObject, std::string_view pool,
             DateTime expiresFromPool = {}) {
        return Clone(obj, std::string_view(), parent, setActive, poolObject, pool, expiresFromPool);
    }
    template <class T>
    T& Clone(const T& obj, std::string_view objName, SceneObject* parent, std::string_view pool) {
        return Clone(obj, objName, parent, true, true, pool);
    }

    /// After this much game time, gives a copy back to its pool, or destroys an object that is not from that pool.
    void Destroy(Component& obj, float delay, std::string_view pool);

    /// The name of the pool that a copy came from; empty for none.
    std::string_view PoolOf(const Component& copy) const;

    /// The first value stored under a key stays.
    template <class T>
    void CacheAdd(std::string key, T obj, DateTime expires = {}) {
        cache.emplace(std::move(key), CacheItem{std::move(obj), expires});
    }

    /// Null when the key is absent, or holds another type.
    template <class T>
    T* CacheGet(std::string_view key) {
        const auto found = cache.find(key);
        return found == cache.end() ? nullptr : std::any_cast<T>(&found->second.Data);
    }

private:
    struct CacheItem {
        std::any Data;
        DateTime Expires;
    };

    Component& clone(const Component& source, std::string_view objName, SceneObject* parent, bool setActive,
                     std::string_view pool, DateTime expires);
    Component& takeFromPool(const Component& source, std::string_view objName, SceneObject* parent,
                            std::string_view pool, DateTime expires);
    std::optional<int> findInPool(std::string_view pool, std::string_view objName);
    PoolContainer& poolNamed(std::string_view name);

    void giveBack(PoolContainer& pool, int slot);
    void destroy(Ref<Component> object);
    void destroyExpired(const std::string& name, PoolContainer& pool);
    Routine giveBackLater(PoolContainer* pool, int slot, float delay);
    Routine destroyLater(Ref<Component> object, float delay);
    Routine sweepExpired();
    Routine monitorPoolSizes();

    std::map<std::string, PoolContainer, std::less<>> pools;
    std::map<std::string, CacheItem, std::less<>> cache;
};

} // namespace Ravelnor::Utilities
