#pragma once

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Scene.h"
#include "framework/utilities/PersistableObject.h"

namespace Ravelnor::Utilities {

/// The base of a manager, of which the running game has one. T is the manager itself.
///
/// The first one to be created or asked for becomes the instance, and its Init runs then, once. So a manager may ask
/// for another in its own Init, whatever their order in the scene. Any further one is left alone.
template <class T>
class MonoSingleton : public PersistableObject {
public:
    /// Empty, with a warning, when no active object carries a T.
    static Ref<T> Instance() {
        if (!stored()) {
            if (T* found = Scene::Current().FindFirst<T>())
                static_cast<MonoSingleton*>(found)->becomeInstance();
            else
                Log::LogWarning("MonoSingleton Warning: Could not find game object of type '" + TypeName(typeid(T)) +
                                "'. Make sure attached in scene.");
        }
        return stored();
    }

    /// The instance, if one has been made by now. Nothing is looked for, so nothing is said when there is none.
    static T* IfMade() { return stored().Get(); }

    /// The manager's one-time set-up. The instance is already stored while it runs.
    virtual void Init() {}

protected:
    void OnCreated() override {
        if (!stored())
            becomeInstance();
    }
    void OnQuit() override { stored() = nullptr; }

private:
    struct Holder : System {
        Ref<T> Manager;
    };

    static Ref<T>& stored() { return Runtime::Current().Use<Holder>().Manager; }

    void becomeInstance() {
        stored() = static_cast<T*>(this);
        Init();
    }
};

} // namespace Ravelnor::Utilities
