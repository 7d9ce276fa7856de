#pragma once

#include "engine/core/Json.h"
#include "engine/scene/SceneObject.h"

namespace Ravelnor::Engine {

class Assets;

/// Builds the objects of an authored scene, a few at a time, apart from the running one and with nothing active.
///
/// It first makes the whole tree and then reads the fields, so that a reference can point anywhere. Problems do not
/// stop it: it throws one ContentError at the end that names the file, the object and the field of each.
class SceneBuilder {
public:
    static SceneBuilder FromPack(Assets& assets, std::string_view sceneName);
    static SceneBuilder FromText(Assets& assets, std::string_view json);
    SceneBuilder(SceneBuilder&&) noexcept;
    ~SceneBuilder();

    /// Does some of the work: a step makes one object or reads one component.
    void Advance(int steps);
    void Finish();
    bool IsDone() const { return isDone; }

    /// From 0 to 1.
    float Progress() const;

    /// Finishes, and then lets every component check itself. This is what the build runs on all content.
    void Check();

    /// The hidden object whose children are the top of the scene.
    std::unique_ptr<SceneObject> TakeRoot() { return std::move(root); }

private:
    struct PlannedObject {
        const Json* Description;
        std::size_t Parent; ///< its index in the plan
        SceneObject* Made;
    };
    struct MadeComponent {
        Component* Made;
        const Json* Description;
        const Json* ObjectDescription;
    };

    SceneBuilder(Assets& pack, Json scene);

    void plan(const Json& descriptions, std::size_t parent);
    void make(PlannedObject& planned);
    void readFields(const MadeComponent& component);
    void report(const Json& description, const SceneObject& object, std::string_view problem);
    void report(const MadeComponent& component, std::string_view problem);
    void throwProblems() const;

    Assets& assets;
    std::unique_ptr<Json> document;
    std::unique_ptr<SceneObject> root;
    std::vector<PlannedObject> objects; // depth first, the root at 0
    std::vector<MadeComponent> components;
    std::size_t objectsMade = 1;
    std::size_t componentsRead = 0;
    std::vector<std::string> problems;
    bool isDone = false;
};

} // namespace Ravelnor::Engine
