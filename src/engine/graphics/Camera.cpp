/*
 * Maps world units to screen pixels and back, and keeps a camera listed with Drawing while it is
 * active, where Main finds the first live one.
 */
#include "engine/graphics/Camera.h"

#include "engine/core/Host.h"
#include "engine/graphics/Drawing.h"
#include "engine/scene/Fields.h"

namespace Ravelnor::Engine {

Camera* Camera::Main() {
    for (const Ref<Camera>& camera : Drawing::Current().Cameras.All())
        if (camera)
            return camera.Get();
    return nullptr;
}

Affine Camera::ToScreen() const {
    const Vec2 screen = Screen::Current().Size();
    // On a screen 1080 pixels high, a Height of 10 gives 108 pixels per unit.
    const float pixelsPerUnit = Height > 0 ? screen.Y / Height : 0;
    return {{pixelsPerUnit, 0}, {0, pixelsPerUnit}, screen / 2 - Owner().Position() * pixelsPerUnit};
}

Vec2 Camera::ScreenToWorld(Vec2 point) const {
    const std::optional<Affine> toWorld = ToScreen().Inverse();
    // A Height of zero squeezes the world into one point, which cannot be inverted, so the
    // camera's own position is the answer.
    return toWorld ? toWorld->Point(point) : Owner().Position();
}

void Camera::Describe(Fields& fields) {
    fields("height", Height)("background", Background);
}

void Camera::OnActivated() {
    Drawing::Current().Cameras.Add(*this);
}

void Camera::OnDeactivated() {
    Drawing::Current().Cameras.Remove(*this);
}

} // namespace Ravelnor::Engine
