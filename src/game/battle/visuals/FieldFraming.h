#pragma once

#include "game/Rules.h"

namespace Ravelnor::Engine {
class Camera;
}

namespace Ravelnor::CurrentGame {

/// Fits the fight to a landscape screen, where the panels stand at the left instead of below.
///
/// It carries the camera on a child, and moves and zooms it so that the fight fills the free part of the screen. It
/// also spreads out the battlefield that landscape screens share with the narrowest phones, since parties advance twice
/// as far there. In portrait everything stays as it is authored.
class FieldFraming : public Component {
public:
    FieldFraming() { EnableUpdates(); }

    void Describe(Fields& fields) override;

protected:
    void OnBuilt() override;
    void OnUpdate() override;

private:
    Ref<Camera> camera;
    Ref<SceneObject> narrowBattlefield;
    float landscapeSpread = 1;
    float panelWidth = 0; // as a share of the screen's height
    float fieldWidth = 0; // in world units: what must fit beside the panel
    float leastHeight = 0;
    float mostHeight = 0;
    float centerY = 0;
};

} // namespace Ravelnor::CurrentGame
