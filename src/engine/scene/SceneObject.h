#pragma once

#include "engine/core/Affine.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Ravelnor::Engine {

class CloneMap;

/// Whether a lookup looks at inactive objects.
enum class Search { ActiveOnly, IncludeInactive };

/// What stays the same when an object moves under another parent.
enum class Keep { LocalPlacement, WorldPlacement };

/// A named node of the scene tree, with a placement relative to its parent and any number of components.
///
/// Deactivating or destroying an object takes its descendants with it. Objects are made by Scene::Create, AddChild,
/// Clone or a scene load, and belong to their parent.
class SceneObject final : public Object {
public:
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject() override;

    std::string Name;

    /// "Top/Middle/Name".
    std::string Path() const;

    // Life

    /// Its own switch, and whether all its ancestors' are on too.
    bool IsActiveSelf() const { return isActiveSelf; }
    bool IsActive() const { return isActive; }
    void SetActive(bool active);

    /// Takes effect at the end of the frame. Until then nothing changes and every handle stays valid.
    void Destroy();
    bool IsBeingDestroyed() const;

    /// A deep copy under the parent (at the top for null) with the same local placement and active switch.
    /// References inside the copied tree are remapped and those outside shared. No listener or routine is copied.
    SceneObject& Clone(SceneObject* parent) const;

    /// Whether it lies in a library: a top-level object whose contents are never active and are there to be cloned.
    bool IsTemplate() const;

    /// A pool ends the use of an object that it takes back; see Lease.
    int UseCount() const { return useCount; }
    void EndUse() { ++useCount; }

    // The tree

    /// Null at the top of the scene.
    SceneObject* Parent() const { return parent && parent->parent ? parent : nullptr; }

    /// Makes it the last child of the parent, or of the scene for null. Under a parent with a scale of 0 there is no
    /// world placement to keep, and the local one stays.
    void SetParent(SceneObject* newParent, Keep keep);

    SceneObject& AddChild(std::string name, bool active = true);
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children; }

    int SiblingIndex() const;

    /// An index outside the list of siblings means the nearest end.
    void SetSiblingIndex(int index);

    /// Whether it is the other object or lies below it.
    bool IsWithin(const SceneObject& other) const;

    /// The first descendant with this path, such as "Unlockables/MainCharacter".
    SceneObject* Find(std::string_view path, Search search = Search::IncludeInactive) const;

    /// Calls visit for this object and its descendants, depth first, until one call returns true.
    /// ActiveOnly passes over descendants whose own switch is off, so it also works inside an inactive tree.
    template <class Visit>
    bool Walk(Search search, Visit&& visit) {
        if (visit(*this))
            return true;
        for (const auto& child : children)
            if ((child->isActiveSelf || search == Search::IncludeInactive) && child->Walk(search, visit))
                return true;
        return false;
    }

    // Components

    /// On an active object the component is created before this returns; `setUp` can fill in its fields first.
    template <class T, class SetUp>
    T& Add(SetUp&& setUp) {
        T& component = static_cast<T&>(attach(MakeComponent<T>));
        setUp(component);
        finishAdding(component);
        return component;
    }
    template <class T>
    T& Add() {
        return Add<T>([](T&) {});
    }
    template <class T>
    static std::unique_ptr<Component> MakeComponent() {
        return std::make_unique<T>();
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// The first component that is a T: on this object; on it or an ancestor; on it or a descendant. Null for none.
    template <class T>
    T* Get() const {
        for (const auto& component : components)
            if (T* match = dynamic_cast<T*>(component.get()))
                return match;
        return nullptr;
    }
    template <class T>
    T* GetInParents() const {
        for (const SceneObject* object = this; object; object = object->parent)
            if (T* match = object->Get<T>())
                return match;
        return nullptr;
    }
    template <class T>
    T* GetInChildren(Search search = Search::ActiveOnly) {
        T* match = nullptr;
        Walk(search, [&](SceneObject& object) { return (match = object.Get<T>()) != nullptr; });
        return match;
    }

    /// Every T on this object; on it and its descendants, depth first.
    template <class T>
    std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> matches;
        collect(matches);
        return matches;
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::ActiveOnly) {
        std::vector<Ref<T>> matches;
        Walk(search, [&](SceneObject& object) {
            object.collect(matches);
            return false;
        });
        return matches;
    }

    // Placement. Rotations are in degrees, counter-clockwise.

    Vec2 LocalPosition() const { return localPosition; }
    Vec2 LocalScale() const { return localScale; }
    float LocalRotation() const { return localRotation; }
    void SetLocalPosition(Vec2 position);
    void SetLocalScale(Vec2 scale);
    void SetLocalRotation(float degrees);

    Vec2 Position() const { return World().Origin; }
    Vec2 Scale() const;
    float Rotation() const;

    /// Does nothing under a parent with a scale of 0, where every local position is the same place.
    void SetPosition(Vec2 position);
    void SetRotation(float degrees);

    /// From local to world coordinates.
    const Affine& World() const {
        if (isWorldStale)
            refreshWorld();
        return world;
    }

private:
    friend class Scene;
    friend class SceneBuilder;
    friend class ContentReader;

    SceneObject(std::string name, bool activeSelf);

    template <class T>
    void collect(std::vector<Ref<T>>& matches) const {
        for (const auto& component : components)
            if (T* match = dynamic_cast<T*>(component.get()))
                matches.push_back(match);
    }

    SceneObject& adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> detach();
    Component& attach(Component::Maker make);
    void finishAdding(Component& component);
    std::unique_ptr<SceneObject> copyTree(CloneMap& map) const;
    void notifyBuilt();
    void notifyChildrenChanged();
    void refreshActive();
    void spreadActive(std::vector<Component*>& changed);
    void markWorldStale();
    void refreshWorld() const;

    SceneObject* parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::unique_ptr<Component>> components;
    Vec2 localPosition;
    Vec2 localScale{1, 1};
    float localRotation = 0;
    mutable Affine world;
    int useCount = 0;
    mutable bool isWorldStale = true;
    bool isActiveSelf;
    bool isActive = false;
    bool isLibrary = false;
    bool isDoomed = false;
};

/// Clones the object that carries a component, and gives the copy's counterpart of that component.
Component& CloneComponent(const Component& source, SceneObject* parent);
template <class T>
T& Clone(const T& source, SceneObject* parent) {
    return static_cast<T&>(CloneComponent(source, parent));
}

} // namespace Ravelnor::Engine
