#pragma once

#include "engine/core/Affine.h"
#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace Ravelnor::Engine {

/// Looks at the world. Its object's position is the middle of the screen, and the screen's shape decides how far it
/// sees to the sides. Without an active camera the world is not drawn.
class Camera : public Component {
public:
    float Height = 10; ///< of the screen, in world units
    Color Background{0, 0, 0, 1};

    /// The one that has been active longest, or null.
    static Camera* Main();

    /// From the world to screen pixels, whose origin is at the bottom left.
    Affine ToScreen() const;

    Vec2 WorldToScreen(Vec2 point) const { return ToScreen().Point(point); }
    Vec2 ScreenToWorld(Vec2 point) const;

    void Describe(Fields& fields) override;

protected:
    void OnActivated() override;
    void OnDeactivated() override;
};

} // namespace Ravelnor::Engine
