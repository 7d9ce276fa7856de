#pragma once

#include "engine/scene/SceneObject.h"

namespace Ravelnor::Engine {

class SceneBuilder;

/// A scene that is being loaded over several frames, while the present one goes on.
class SceneLoad : public Object {
public:
    /// Where the progress stops while activation is held.
    static constexpr float ReadyProgress = 0.9f;

    /// While false, the loaded scene waits. Otherwise it replaces the present one at the start of the next frame.
    bool AllowActivation = true;
    float Progress = 0;
};

/// The tree of objects that is being played. It loads scenes from content and tells components what happens to them.
class Scene {
public:
    Scene();
    ~Scene();

    static Scene& Current();

    /// The name of the scene that was loaded last.
    const std::string& Name() const { return name; }

    /// Replaces everything with a scene of the pack at once. For hosts and tests, between frames.
    /// Throws ContentError, and changes nothing, when the content is faulty.
    void Load(std::string_view sceneName);

    /// The same for a scene given as JSON in the packer's form.
    void LoadJson(std::string_view text);

    /// Begins to load a scene. The handle is empty once that scene is active.
    Ref<SceneLoad> LoadInBackground(std::string_view sceneName);

    /// A new object at the top of the scene.
    SceneObject& Create(std::string objectName, bool active = true) {
        return root->AddChild(std::move(objectName), active);
    }

    const std::vector<std::unique_ptr<SceneObject>>& TopObjects() const { return root->Children(); }

    /// The object with this path from the top, such as "Game Objects/Heroes".
    SceneObject* Find(std::string_view path, Search search = Search::ActiveOnly) const {
        return root->Find(path, search);
    }

    /// The first T on an active object, depth first.
    template <class T>
    T* FindFirst() const {
        for (const auto& top : TopObjects())
            if (T* match = top->IsActive() ? top->GetInChildren<T>() : nullptr)
                return match;
        return nullptr;
    }

    int ObjectCount() const;

private:
    friend class Runtime;
    friend class SceneObject;

    // The steps of a frame, and of the application's life.
    void AdvanceLoad();
    void StartNewComponents();
    void UpdateComponents();
    void DestroyPending();
    void NotifyPause(bool paused);
    void NotifyQuit();
    void Clear();

    void activate(SceneBuilder& built, std::string_view sceneName);
    void tellActiveState(Component& component);
    void destroy(SceneObject& object);
    std::vector<Ref<Component>> liveComponents() const;

    std::string name;
    std::unique_ptr<SceneObject> root;
    std::vector<Ref<Component>> unstarted;
    std::vector<Ref<Component>> updating;
    std::vector<Ref<SceneObject>> doomed;

    struct PendingLoad;
    std::unique_ptr<PendingLoad> pending;
};

} // namespace Ravelnor::Engine
