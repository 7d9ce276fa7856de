/*
 * Keeps a tree of objects in which each parent owns its children, together with two states derived
 * from the ancestors. World placement is lazy: a change marks the subtree stale, and World()
 * recomputes it on demand through the parent. Active state is pushed instead: refreshActive
 * carries it down the tree and then tells the components that changed. Moves, additions and clones
 * go through adopt, which settles neither the active state nor any notification, so its callers do
 * that afterwards.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"

#include <stdexcept>

namespace Ravelnor::Engine {

namespace {

// Compares the owned pointers with a plain one and gives the end for no match. Callers use the
// result unchecked, so the item has to be in the list.
template <class List, class T>
auto positionOf(List& list, const T* item) {
    return std::find_if(list.begin(), list.end(), [item](const auto& each) { return each.get() == item; });
}

} // namespace

SceneObject::SceneObject(std::string name, bool activeSelf) : Name(std::move(name)), isActiveSelf(activeSelf) {}

SceneObject::~SceneObject() = default;

std::string SceneObject::Path() const {
    return Parent() ? parent->Path() + "/" + Name : Name;
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(isActiveSelf, active) == active)
        return;
    // The parent hears of the switch even if it is inactive itself. At that moment isActiveSelf is
    // already new while IsActive() still gives the old state.
    if (parent)
        parent->notifyChildrenChanged();
    refreshActive();
}

void SceneObject::Destroy() {
    // The exchange puts an object on the list once, however often this is called. Descendants are
    // not listed; IsBeingDestroyed finds their doomed ancestor by climbing.
    if (!std::exchange(isDoomed, true))
        Scene::Current().doomed.push_back(this);
}

bool SceneObject::IsBeingDestroyed() const {
    return isDoomed || (parent && parent->IsBeingDestroyed());
}

SceneObject& SceneObject::Clone(SceneObject* newParent) const {
    CloneMap map;
    std::unique_ptr<SceneObject> tree = copyTree(map);
    // Fields wait until the whole tree is made, because a reference may point to an object that is
    // copied later than the one holding it.
    map.CopyFields();
    SceneObject& copy = (newParent ? *newParent : *Scene::Current().root).adopt(std::move(tree));
    // OnBuilt runs before the refresh, so components are built by the time they hear that they are
    // active.
    copy.notifyBuilt();
    copy.parent->notifyChildrenChanged();
    copy.refreshActive();
    return copy;
}

bool SceneObject::IsTemplate() const {
    return isLibrary || (parent && parent->IsTemplate());
}

void SceneObject::SetParent(SceneObject* newParent, Keep keep) {
    SceneObject& target = newParent ? *newParent : *Scene::Current().root;
    // An object already under this parent keeps its place among its siblings.
    if (&target == parent)
        return;
    // The object would otherwise end up owning itself, and the walks up through the parents would
    // never end.
    if (target.IsWithin(*this))
        throw std::logic_error(Path() + " cannot move under itself");

    // This has to come before the move, since Position(), Scale() and Rotation() still read the
    // old parent. With a world scale of 3 and rotation of 30 under a target of 2 and 90, the local
    // values become 1.5 and -60.
    if (keep == Keep::WorldPlacement) {
        if (const std::optional<Affine> toLocal = target.World().Inverse()) {
            localPosition = toLocal->Point(Position());
            localScale = {Scale().X / target.Scale().X, Scale().Y / target.Scale().Y};
            localRotation = Rotation() - target.Rotation();
        }
    }
    // Taken now because detach clears the parent pointer.
    SceneObject& oldParent = *parent;
    target.adopt(detach());
    // Only the components of the moved object are told, not those of its descendants.
    for (const auto& component : components)
        component->OnParentChanged();
    oldParent.notifyChildrenChanged();
    target.notifyChildrenChanged();
    refreshActive();
}

SceneObject& SceneObject::AddChild(std::string name, bool active) {
    SceneObject& child = adopt(std::unique_ptr<SceneObject>(new SceneObject(std::move(name), active)));
    // The child settles its state first, so the components told next already see it as active or
    // not.
    child.refreshActive();
    notifyChildrenChanged();
    return child;
}

int SceneObject::SiblingIndex() const {
    return static_cast<int>(positionOf(parent->children, this) - parent->children.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = parent->children;
    const auto to = siblings.begin() + std::clamp(index, 0, Count(siblings) - 1);
    if (to->get() == this)
        return;
    const auto from = positionOf(siblings, this);
    // The rotation shifts only the siblings between the two places. In A B C D, moving B to 2
    // gives A C B D, and moving D to 1 gives A D B C.
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
    parent->notifyChildrenChanged();
}

bool SceneObject::IsWithin(const SceneObject& other) const {
    return this == &other || (parent && parent->IsWithin(other));
}

SceneObject* SceneObject::Find(std::string_view path, Search search) const {
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const auto& child : children) {
        if (child->Name != first || (search == Search::ActiveOnly && !child->isActiveSelf))
            continue;
        // A dead end goes on to the next sibling of the same name: if two children are called A
        // and only the second has a B, "A/B" still finds it.
        if (SceneObject* found = slash == path.npos ? child.get() : child->Find(path.substr(slash + 1), search))
            return found;
    }
    return nullptr;
}

void SceneObject::SetLocalPosition(Vec2 position) {
    localPosition = position;
    markWorldStale();
}

void SceneObject::SetLocalScale(Vec2 scale) {
    localScale = scale;
    markWorldStale();
}

void SceneObject::SetLocalRotation(float degrees) {
    localRotation = degrees;
    markWorldStale();
}

// Multiplies local scales up the tree without regard to rotation.
Vec2 SceneObject::Scale() const {
    return parent ? parent->Scale() * localScale : localScale;
}

// The sum is not wrapped: 270 under 180 gives 450.
float SceneObject::Rotation() const {
    return parent ? parent->Rotation() + localRotation : localRotation;
}

void SceneObject::SetPosition(Vec2 position) {
    if (const std::optional<Affine> toLocal = parent->World().Inverse())
        SetLocalPosition(toLocal->Point(position));
}

void SceneObject::SetRotation(float degrees) {
    SetLocalRotation(degrees - parent->Rotation());
}

// The reference stays good when the list grows, as the list holds pointers and the object itself
// does not move.
SceneObject& SceneObject::adopt(std::unique_ptr<SceneObject> child) {
    child->parent = this;
    child->markWorldStale();
    return *children.emplace_back(std::move(child));
}

std::unique_ptr<SceneObject> SceneObject::detach() {
    const auto position = positionOf(parent->children, this);
    // Ownership leaves the list before the erase, which would otherwise delete the object. The
    // caller must keep the result for the same reason.
    std::unique_ptr<SceneObject> self = std::move(*position);
    parent->children.erase(position);
    parent = nullptr;
    return self;
}

Component& SceneObject::attach(Component::Maker make) {
    Component& component = *components.emplace_back(make());
    component.owner = this;
    // The maker is kept so that copyTree can make a component of the same type without knowing it.
    component.makeAnother = make;
    return component;
}

void SceneObject::finishAdding(Component& component) {
    component.OnBuilt();
    Scene::Current().tellActiveState(component);
}

std::unique_ptr<SceneObject> SceneObject::copyTree(CloneMap& map) const {
    // The library mark, use count and doom are left at their defaults, so a copy from a library
    // can become active.
    std::unique_ptr<SceneObject> copy(new SceneObject(Name, isActiveSelf));
    copy->localPosition = localPosition;
    copy->localScale = localScale;
    copy->localRotation = localRotation;
    map.Add(*this, *copy);
    for (const auto& component : components)
        map.AddComponent(*component, copy->attach(component->makeAnother));
    for (const auto& child : children)
        if (!child->isDoomed)
            copy->adopt(child->copyTree(map));
    return copy;
}

void SceneObject::notifyBuilt() {
    // By count: a hook can add parts of its own, which are told as they are added.
    const std::size_t childCount = children.size();
    for (std::size_t i = 0, count = components.size(); i < count; ++i)
        components[i]->OnBuilt();
    // A hook may also move children away, so the present size limits the earlier count.
    for (std::size_t i = 0; i < std::min(childCount, children.size()); ++i)
        children[i]->notifyBuilt();
}

void SceneObject::notifyChildrenChanged() {
    for (const auto& component : components)
        component->OnChildrenChanged();
}

void SceneObject::refreshActive() {
    // The whole tree knows its new state before any component hears of it, and may change it again when it does.
    std::vector<Component*> changed;
    spreadActive(changed);
    for (Component* component : changed)
        Scene::Current().tellActiveState(*component);
}

void SceneObject::spreadActive(std::vector<Component*>& changed) {
    // Without a parent the result is inactive, which keeps a tree quiet until it is adopted.
    const bool active = isActiveSelf && !isLibrary && parent && parent->isActive;
    // Descendants depend on this flag and their own switches, so they need no visit when it stays
    // the same.
    if (std::exchange(isActive, active) == active)
        return;
    for (const auto& component : components)
        changed.push_back(component.get());
    for (const auto& child : children)
        child->spreadActive(changed);
}

void SceneObject::markWorldStale() {
    if (std::exchange(isWorldStale, true)) // the descendants of a stale object are stale already
        return;
    for (const auto& child : children)
        child->markWorldStale();
}

// Asking the parent for its World() refreshes the ancestors first. No object is therefore fresh
// under a stale one, which lets markWorldStale stop early.
void SceneObject::refreshWorld() const {
    const Affine local = Affine::From(localPosition, localRotation, localScale);
    world = parent ? parent->World() * local : local;
    isWorldStale = false;
}

Component& CloneComponent(const Component& source, SceneObject* parent) {
    const auto& siblings = source.Owner().Components();
    // The index fits the copy because copyTree attaches components in the same order, and those a
    // hook adds come behind them.
    const auto index = positionOf(siblings, &source) - siblings.begin();
    return *At(source.Owner().Clone(parent).Components(), index);
}

} // namespace Ravelnor::Engine
