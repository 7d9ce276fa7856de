#pragma once

#include "engine/Engine.h"
#include "engine/canvas/Actions.h"

namespace Ravelnor::Engine {
class Image;
class Label;
} // namespace Ravelnor::Engine

namespace Ravelnor::Services {

/// What a local service shows where the real one would put up a screen of its own. The service holds the state and
/// works without the panel; the panel follows it every frame, from an object that stays active.
class ServicePanel : public Component, public ActionProvider {
public:
    ServicePanel() { EnableUpdates(); }

    void Describe(Fields& fields) override;

protected:
    virtual bool isWanted() const = 0;
    virtual void refresh() = 0;

    void OnUpdate() override;

private:
    Ref<SceneObject> view;
};

} // namespace Ravelnor::Services
