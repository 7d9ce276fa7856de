/*
 * Runs the life of the scene tree: swapping in a built scene, then starting, updating and
 * destroying its components. SceneBuilder makes a tree apart from the present one, and activate
 * puts it in place. From there tellActiveState moves components between states and fills the
 * unstarted and updating lists, which StartNewComponents and UpdateComponents work through.
 * Callbacks can change the tree and these lists while they are being walked, which shapes most of
 * the loops here.
 */
#include "engine/scene/Scene.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneBuilder.h"

namespace Ravelnor::Engine {

namespace {

/// A count and not a time, so that a scripted game loads over the same frames on every machine.
constexpr int LoadStepsPerFrame = 8000;

} // namespace

struct Scene::PendingLoad {
    explicit PendingLoad(std::string_view sceneName)
        : Name(sceneName), Builder(SceneBuilder::FromPack(Assets::Current(), sceneName)) {}

    std::string Name;
    SceneBuilder Builder;
    SceneLoad State;
};

Scene::Scene() : root(new SceneObject("", true)) {
    root->isActive = true;
}

// Defined here because destroying the pending load needs the complete PendingLoad type.
Scene::~Scene() = default;

Scene& Scene::Current() {
    return Runtime::Current().GetScene();
}

void Scene::Load(std::string_view sceneName) {
    SceneBuilder builder = SceneBuilder::FromPack(Assets::Current(), sceneName);
    // Faulty content throws here, before activate clears the present scene.
    builder.Finish();
    activate(builder, sceneName);
}

void Scene::LoadJson(std::string_view text) {
    SceneBuilder builder = SceneBuilder::FromText(Assets::Current(), text);
    builder.Finish();
    activate(builder, "");
}

Ref<SceneLoad> Scene::LoadInBackground(std::string_view sceneName) {
    // The new load is built before the assignment, so if that throws, an earlier pending load
    // stays. Otherwise the new one replaces it.
    pending = std::make_unique<PendingLoad>(sceneName);
    return pending->State;
}

int Scene::ObjectCount() const {
    int count = -1; // the root is not one
    root->Walk(Search::IncludeInactive, [&](SceneObject&) {
        ++count;
        return false;
    });
    return count;
}

void Scene::AdvanceLoad() {
    if (!pending)
        return;
    // The load is taken out of the member first. If Advance throws, it is not put back and so not
    // tried again. During activation, a callback can begin another load without destroying the one
    // in use.
    std::unique_ptr<PendingLoad> load = std::move(pending);
    Guarded("Loading a scene", [&] {
        // Tested before advancing, so a load that finishes in this call is activated in a later
        // one at the earliest.
        if (load->Builder.IsDone() && load->State.AllowActivation)
            return activate(load->Builder, load->Name);
        load->Builder.Advance(LoadStepsPerFrame);
        load->State.Progress = load->Builder.Progress() * SceneLoad::ReadyProgress;
        pending = std::move(load);
    });
}

void Scene::StartNewComponents() {
    for (std::size_t i = 0; i < unstarted.size(); ++i) { // starting one can make more
        Component* component = unstarted[i].Get();
        // A component that is no longer live is dropped unstarted; tellActiveState lists it again
        // when it next becomes live. The flag is set before the call, so one that is listed twice
        // starts once.
        if (component && component->isLive && !std::exchange(component->isStarted, true))
            Guarded("Starting a component", [&] { component->OnStart(); });
    }
    unstarted.clear();
}

void Scene::UpdateComponents() {
    // The assignment inside the condition is meant: it clears the flag of a component that leaves
    // the list, so that a later activation can add it again.
    std::erase_if(updating, [](const Ref<Component>& component) {
        return !component || !(component->isListedForUpdates = component->isLive);
    });
    // The count is fixed beforehand, so components that are added during this pass wait for the
    // next. Indexing stays valid when the vector grows.
    for (std::size_t i = 0, count = updating.size(); i < count; ++i) {
        Component& component = *updating[i];
        if (component.isLive && component.isStarted)
            Guarded("Updating a component", [&] { component.OnUpdate(); });
    }
}

void Scene::DestroyPending() {
    for (std::size_t i = 0; i < doomed.size(); ++i) // destroying one can doom more
        if (SceneObject* object = doomed[i].Get())
            destroy(*object);
    doomed.clear();
}

void Scene::NotifyPause(bool paused) {
    for (const Ref<Component>& component : liveComponents())
        if (component->isLive)
            Guarded("Pausing a component", [&] { component->OnPause(paused); });
}

void Scene::NotifyQuit() {
    for (const Ref<Component>& component : liveComponents())
        if (component->isLive)
            Guarded("Quitting a component", [&] { component->OnQuit(); });
}

void Scene::Clear() {
    while (!root->children.empty())
        destroy(*root->children.back());
}

void Scene::activate(SceneBuilder& built, std::string_view sceneName) {
    // The old components get their last callbacks while their own tree is still in place.
    Clear();
    name = sceneName;
    root = built.TakeRoot();
    root->isActive = true;
    // Active flags are spread over the whole tree before any callback runs, so OnCreated does not
    // see a half-activated scene.
    std::vector<Component*> activated;
    for (const auto& top : root->children)
        top->spreadActive(activated);
    for (Component* component : activated)
        tellActiveState(*component);
}

// Brings a component in line with whether it is active. OnCreated comes once, on the first
// activation, and OnActivated and OnDeactivated alternate through isLive. Calling it again with no
// change of state gives no second callback.
void Scene::tellActiveState(Component& component) {
    if (!component.IsActive()) {
        component.StopAllRoutines();
        if (std::exchange(component.isLive, false))
            Guarded("Deactivating a component", [&] { component.OnDeactivated(); });
        return;
    }
    if (!std::exchange(component.isCreated, true))
        Guarded("Creating a component", [&] { component.OnCreated(); });
    // OnCreated may have deactivated the component, or caused a nested call that already made it
    // live. In both cases there is nothing left to do.
    if (!component.IsActive() || std::exchange(component.isLive, true))
        return;
    if (!component.isStarted)
        unstarted.push_back(component);
    if (component.wantsUpdates && !std::exchange(component.isListedForUpdates, true))
        updating.push_back(component);
    Guarded("Activating a component", [&] { component.OnActivated(); });
}

void Scene::destroy(SceneObject& object) {
    object.isDoomed = true;
    object.SetActive(false);
    for (const Ref<Component>& component : object.GetAllInChildren<Component>(Search::IncludeInactive)) {
        // A component that was never active has had no OnCreated, so it gets no OnDestroyed
        // either.
        if (component->isCreated)
            Guarded("Destroying a component", [&] { component->OnDestroyed(); });
        component->stopRoutinesBeforeDestruction();
    }
    // The parent is fetched first, because the object is gone after the reset.
    SceneObject& parent = *object.parent;
    object.detach().reset();
    parent.notifyChildrenChanged();
}

std::vector<Ref<Component>> Scene::liveComponents() const {
    std::vector<Ref<Component>> components = root->GetAllInChildren<Component>();
    std::erase_if(components, [](const Ref<Component>& component) { return !component->isLive; });
    return components;
}

} // namespace Ravelnor::Engine
