/*
 * Builds an object tree from a scene's JSON in small steps, so that a load can be spread over
 * frames. The constructor plans a flat list of objects. Advance then makes them with their
 * components, reads the components' fields, and finally reports what went wrong or declares the
 * tree built. Problems are gathered along the way and thrown together as one ContentError. The
 * plan points into the JSON document, which the builder therefore keeps.
 */
#include "engine/scene/SceneBuilder.h"

#include "engine/core/Format.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/ContentCheck.h"
#include "engine/scene/Fields.h"

#include <nlohmann/json.hpp>

namespace Ravelnor::Engine {

namespace {

/// One mistake in a shared entry shows in everything that is like it. The first few say enough.
constexpr std::size_t MostProblemsShown = 40;

// Gives a shared null for a missing member. Looping over null does nothing, so an object without
// "children" or "components" needs no special case.
const Json& memberOf(const Json& object, std::string_view name) {
    static const Json absent;
    const auto found = object.find(name);
    return found == object.end() ? absent : *found;
}

template <class T>
void readIfGiven(const Json& object, std::string_view name, T& value) {
    try {
        // Absent and null both leave the value as it was, which keeps the object's default.
        if (const Json& member = memberOf(object, name); !member.is_null())
            ContentReader::Read(member, value);
    } catch (const ContentError& error) {
        ContentReader::Fail(Format("{}: {}", name, error.what()));
    }
}

} // namespace

SceneBuilder SceneBuilder::FromPack(Assets& assets, std::string_view sceneName) {
    return SceneBuilder(assets, assets.ReadJson("scene", sceneName));
}

SceneBuilder SceneBuilder::FromText(Assets& assets, std::string_view json) {
    return SceneBuilder(assets, Json::parse(json));
}

SceneBuilder::SceneBuilder(Assets& pack, Json scene)
    : assets(pack), document(std::make_unique<Json>(std::move(scene))), root(new SceneObject("", true)) {
    // The root is entry 0 and already made, so top objects find their parent by index like the
    // others. The document is held by pointer, so these addresses survive a move of the builder.
    objects.push_back({document.get(), 0, root.get()});
    plan(memberOf(*document, "objects"), 0);
}

SceneBuilder::SceneBuilder(SceneBuilder&&) noexcept = default;
SceneBuilder::~SceneBuilder() = default;

// One step makes an object, reads one component's fields, or finishes the build. All objects exist
// before the first field is read, because a path in a field may lead to an object that comes later
// in the document.
void SceneBuilder::Advance(int steps) {
    for (; steps > 0 && !isDone; --steps) {
        if (objectsMade < objects.size()) {
            make(objects[objectsMade++]);
        } else if (componentsRead < components.size()) {
            readFields(components[componentsRead++]);
        } else {
            // This throws before isDone is set, so a faulty scene never counts as done.
            throwProblems();
            root->notifyBuilt();
            isDone = true;
        }
    }
}

void SceneBuilder::Finish() {
    Advance(std::numeric_limits<int>::max());
}

float SceneBuilder::Progress() const {
    if (isDone)
        return 1;
    const auto share = [](std::size_t done, std::size_t all) {
        // The added one avoids dividing by zero and keeps the result below 1 until the last step
        // is done. With 3 of 9 objects made and no components yet, the shares are 0.3 and 0, which
        // gives 0.15.
        return static_cast<float>(done) / static_cast<float>(all + 1);
    };
    return (share(objectsMade, objects.size()) + share(componentsRead, components.size())) / 2;
}

void SceneBuilder::Check() {
    // Load problems throw here, so components are checked only when all their fields could be
    // read.
    Finish();
    for (const MadeComponent& component : components) {
        ContentCheck check;
        try {
            component.Made->Check(check);
        } catch (const std::exception& error) {
            // An exception from one component becomes a problem of its own, and the rest are still
            // checked.
            check.Problems.push_back(error.what());
        }
        for (const std::string& problem : check.Problems)
            report(component, problem);
    }
    throwProblems();
}

// Lists a parent before its children, so it is made first. If A holds B and is followed by C, the
// entries after the root are A with parent 0, B with parent 1 and C with parent 0. Parents are
// indices because the vector may move as it grows.
void SceneBuilder::plan(const Json& descriptions, std::size_t parent) {
    for (const Json& description : descriptions) {
        objects.push_back({&description, parent, nullptr});
        plan(memberOf(description, "children"), objects.size() - 1);
    }
}

void SceneBuilder::make(PlannedObject& planned) {
    const Json& description = *planned.Description;
    SceneObject& object = objects[planned.Parent].Made->adopt(std::unique_ptr<SceneObject>(new SceneObject("", true)));
    planned.Made = &object;
    // The first bad value skips the rest of this group, but the components below are still
    // attached, so their problems show in the same report.
    try {
        readIfGiven(description, "name", object.Name);
        readIfGiven(description, "active", object.isActiveSelf);
        readIfGiven(description, "library", object.isLibrary);
        readIfGiven(description, "position", object.localPosition);
        readIfGiven(description, "scale", object.localScale);
        readIfGiven(description, "rotation", object.localRotation);
    } catch (const ContentError& error) {
        report(description, object, error.what());
    }
    for (const Json& component : memberOf(description, "components")) {
        const std::string_view type = ContentReader::Text(memberOf(component, "type"));
        if (const ComponentTypes::Maker maker = ComponentTypes::Find(type))
            components.push_back({&object.attach(maker), &component, &description});
        else
            report(description, object, Format("{}: there is no such component", type));
    }
}

void SceneBuilder::readFields(const MadeComponent& component) {
    Fields fields;
    component.Made->Describe(fields);
    try {
        // Without "fields" the record is null, and required fields are still reported. ReadRecord
        // stops at its first problem, so a component adds at most one here.
        ContentReader(assets, &component.Made->Owner()).ReadRecord(memberOf(*component.Description, "fields"), fields);
    } catch (const ContentError& error) {
        report(component, error.what());
    }
}

void SceneBuilder::report(const Json& description, const SceneObject& object, std::string_view problem) {
    problems.push_back(Format("{}: {}: {}", description.value("source", "scene"), object.Path(), problem));
}

// Puts the type before the problem, so "seconds: this field is required" on a Mover becomes
// "Mover.seconds: this field is required".
void SceneBuilder::report(const MadeComponent& component, std::string_view problem) {
    const std::string_view type = ContentReader::Text(memberOf(*component.Description, "type"));
    report(*component.ObjectDescription, component.Made->Owner(), Format("{}.{}", type, problem));
}

void SceneBuilder::throwProblems() const {
    if (problems.empty())
        return;
    std::string text = problems.front();
    // Starts at 1 because the text already holds the first problem. With 43 problems, 40 are
    // shown, followed by "... and 3 more".
    for (std::size_t i = 1; i < std::min(problems.size(), MostProblemsShown); ++i)
        text += "\n" + problems[i];
    if (problems.size() > MostProblemsShown)
        text += Format("\n... and {} more", problems.size() - MostProblemsShown);
    throw ContentError(text);
}

} // namespace Ravelnor::Engine
