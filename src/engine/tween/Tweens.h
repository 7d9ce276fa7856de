#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"
#include "engine/tween/Tween.h"

namespace Ravelnor::Engine {
class SceneObject;
}

/// Starts and kills tweens. Each has a target with which it dies: a scene object for movement, scale and rotation, and
/// a component for its colour or volume. So a sprite and the object that carries it are different targets.
namespace Ravelnor::Engine::Tweens {

Tween Move(SceneObject& object, Vec2 to, float seconds);
Tween MoveX(SceneObject& object, float to, float seconds);
Tween MoveY(SceneObject& object, float to, float seconds);
Tween MoveLocal(SceneObject& object, Vec2 to, float seconds);
Tween MoveLocalX(SceneObject& object, float to, float seconds);
Tween MoveLocalY(SceneObject& object, float to, float seconds);

/// Goes to a world position in hops that rise this high above the straight way.
Tween Jump(SceneObject& object, Vec2 to, float height, int hops, float seconds);

Tween Scale(SceneObject& object, Vec2 to, float seconds);
Tween Scale(SceneObject& object, float to, float seconds);
Tween ScaleX(SceneObject& object, float to, float seconds);

/// Turns by any angle, full turns included.
Tween RotateBy(SceneObject& object, float degrees, float seconds);

/// Swings about the local position `vibrato` times a second, by up to `strength` on each axis and less and less.
/// Each swing goes back the other way, give or take `randomness` degrees.
Tween Shake(SceneObject& object, float seconds, Vec2 strength, int vibrato = 10, float randomness = 90);

/// Changes a member of the target.
Tween Value(const Object& target, float& member, float to, float seconds);
Tween Value(const Object& target, Color& member, Color to, float seconds);

/// Changes the alpha of anything with a Tint, or of a group with an Alpha.
template <class T>
Tween Fade(T& target, float alpha, float seconds) {
    if constexpr (requires { target.Tint; })
        return Value(target, target.Tint.A, alpha, seconds);
    else
        return Value(target, target.Alpha, alpha, seconds);
}
template <class T>
Tween Tint(T& target, Color to, float seconds) {
    return Value(target, target.Tint, to, seconds);
}
template <class T>
Tween Volume(T& source, float to, float seconds) {
    return Value(source, source.Volume, to, seconds);
}

/// An empty sequence to append steps to. Its steps are killed only with it: by its target, identity or handle.
Tween Sequence(const Object& target);

void Kill(const Object& target, bool complete = false);
void KillById(std::string_view id, bool complete = false);
bool IsTweening(const Object& target);

/// How many tweens are playing or kept.
int LiveCount();

} // namespace Ravelnor::Engine::Tweens
