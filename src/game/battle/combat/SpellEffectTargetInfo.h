#pragma once

#include "game/Rules.h"

namespace Ravelnor::CurrentGame {

/// Where a spell effect starts or lands: on the caster, on the target, or on a fixed spot of the half of either.
// clang-format off
RAVELNOR_ENUM(SpellEffectTargeting,
    Null = 0, Attacker = 10,
    AttackersTopCenter = 20, AttackersTopCorner = 30, AttackersBackCenter = 40, AttackersCenter = 50,
    TargetsTopCenter = 60, TargetsTopCorner = 70, TargetsBackCenter = 80, TargetsCenter = 90,
    Target = 100, TargetFeet = 110);
// clang-format on

/// The two anchors between which a spell effect plays. Any of its handles may be empty.
struct SpellEffectTargetInfo {
    Ref<Leveler> LevelerCast;
    Ref<Leveler> LevelerHit;
    Ref<SceneObject> TransformCast;
    Ref<SceneObject> TransformHit;
    Vec2 OffsetCast;
    Vec2 OffsetHit;

    /// Where an effect that flies past its targets reaches them; zero for any other.
    Vec2 PositionHitForDelayHitCalculation;

    /// Where the anchors are now. One that is missing takes the other's object; without either the position is zero.
    Vec2 PositionCast() const { return positionOf(TransformCast, TransformHit, OffsetCast); }
    Vec2 PositionHit() const { return positionOf(TransformHit, TransformCast, OffsetHit); }

private:
    static Vec2 positionOf(Ref<SceneObject> anchor, Ref<SceneObject> other, Vec2 offset) {
        const SceneObject* object = anchor ? anchor.Get() : other.Get();
        return object ? object->Position() + offset : Vec2{};
    }
};

} // namespace Ravelnor::CurrentGame
