#pragma once

#include "engine/core/Event.h"
#include "engine/core/RoutineOwner.h"

#include <memory>
#include <string>

namespace Ravelnor::Engine {

class ContentCheck;
class Fields;
class SceneObject;

/// A piece of behaviour or data on a scene object. It lives exactly as long as the object.
///
/// A component is default-constructed and then filled in, from content or from the component that it is a clone of,
/// through the list of fields that it gives in Describe. The engine then calls the hooks below.
class Component : public RoutineOwner {
public:
    /// The object that carries this component. It is also the component's transform.
    SceneObject& Owner() const { return *owner; }

    const std::string& Name() const;

    /// Whether the object and all its ancestors are active.
    bool IsActive() const final;

    /// Lists the fields that are authored and cloned; see Fields. An override calls its base's first.
    virtual void Describe(Fields&) {}

    /// Reports, when content is built, what is wrong with it beyond single fields. The whole scene is loaded by then.
    virtual void Check(ContentCheck&) const {}

protected:
    /// The fields are filled in, here and in the whole tree being loaded or cloned. Runs on inactive objects and
    /// templates too, parents first, so it is for deriving state from fields and not for game logic.
    virtual void OnBuilt() {}

    /// Once, inside the load, clone or activation that first makes the object active.
    virtual void OnCreated() {}

    /// Once, later in that frame or in the next: after all the objects made with this one are created.
    virtual void OnStart() {}

    /// Every frame while active, for a component that has called EnableUpdates.
    virtual void OnUpdate() {}

    virtual void OnActivated() {}
    virtual void OnDeactivated() {}

    /// To active components, when the application goes to the background (true) or returns, and before it ends.
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

    /// At the end of the frame in which the object was destroyed, if it was ever created.
    virtual void OnDestroyed() {}

    /// The object has moved under another parent.
    virtual void OnParentChanged() {}

    /// A child was added, removed, reordered, activated or deactivated.
    virtual void OnChildrenChanged() {}

    /// Asks for OnUpdate. Call it in the constructor or in OnCreated.
    void EnableUpdates() { wantsUpdates = true; }

private:
    friend class Scene;
    friend class SceneObject;
    using Maker = std::unique_ptr<Component> (*)();

    SceneObject* owner = nullptr;
    Maker makeAnother = nullptr;
    bool isCreated = false;
    bool isStarted = false;
    bool isLive = false; // has been told that it is active
    bool wantsUpdates = false;
    bool isListedForUpdates = false;
};

} // namespace Ravelnor::Engine
