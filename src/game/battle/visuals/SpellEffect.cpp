/*
 * Plays one effect, either flying from caster to target or standing at the target, and reports
 * when it is done. Initialize records the authored state once; Play changes scale, flip and
 * placement on top of it, and Deinitialize restores the recorded values for the next use. The
 * sprite's child object does the flying, spinning and swaying, while the effect's own object can
 * be attached to a target. Play waits out the duration and then raises OnComplete, unless the use
 * it began with has ended by then.
 */
#include "game/battle/visuals/SpellEffect.h"

#include "engine/graphics/FrameAnimator.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/ContentCheck.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Lease.h"
#include "engine/tween/Tweens.h"

namespace Ravelnor::CurrentGame {

namespace {

constexpr float DegreesPerRadian = 57.29578f;
constexpr float SpinSeconds = 0.6f;
constexpr int SpinLoops = 1000;

/// A shot at something further below the caster than this flies straight.
constexpr float DeepestArcTarget = 0.4f;
constexpr float ArcTurnSeconds = 0.05f;

constexpr float SwayDistance = 0.4f;
constexpr float SwaySeconds = 0.15f;
constexpr int SwayLoops = 100;

} // namespace

void SpellEffect::Describe(Fields& fields) {
    fields("animator", Animator).Required("spriteRenderer", SpriteRenderer);
    fields("moveSpeed", MoveSpeed)("arc", arc)("dynamicAngle", dynamicAngle)("rotate", Rotate);
    fields("animationTime", AnimationTime)("animationSpeedMultiple", animationSpeedMultiple);
    fields("positionCast", PositionCast)("positionHit", PositionHit);
    fields("scale", Scale)("scaleInTime", scaleInTime)("fadeInTime", fadeInTime)("fadeOutTime", fadeOutTime);
    fields("ease", ease)("spriteColor", SpriteColor)("audioClipInfo", AudioClipInfo).Copied(AudioClipInfoOverridden);
}

void SpellEffect::Check(ContentCheck& check) const {
    if (SpriteRenderer->Owner().Parent() != &Owner())
        check.Fail("spriteRenderer", "must be on a child of the effect");
    // GetAnimationDuration falls back on the animator's clip when there is neither a speed nor a
    // time, so one of the three must be there.
    if (MoveSpeed == 0 && AnimationTime == 0 && !Animator)
        check.Fail("animationTime", "an effect that does not fly needs a time or an animator");
    // This becomes the animator's speed, by which the clip's length is divided.
    if (!(animationSpeedMultiple > 0))
        check.Fail("animationSpeedMultiple", "must be above 0");
}

void SpellEffect::Initialize() {
    if (std::exchange(initialized, true))
        return;
    // The namespace is spelled out because the member SpriteRenderer hides the type of the same
    // name.
    Engine::SpriteRenderer& sprite = *SpriteRenderer;
    if (!defaults)
        defaults = Defaults{.SpriteScale = sprite.Owner().LocalScale(),
                            .EffectScale = Owner().LocalScale(),
                            .SpriteRotation = sprite.Owner().LocalRotation(),
                            .Tint = sprite.Tint,
                            .FlipX = sprite.FlipX,
                            .Layer = sprite.Layer,
                            .SortingOrder = sprite.SortingOrder,
                            .MoveSpeed = MoveSpeed,
                            .Rotate = Rotate,
                            .AnimationTime = AnimationTime,
                            .AudioClipInfoOverridden = AudioClipInfoOverridden};
    // Applied after the record is made, so that the recorded tint is the authored one. Each new
    // use applies it again, since Deinitialize puts the authored tint back.
    sprite.Tint = SpriteColor.value_or(sprite.Tint);
}

void SpellEffect::Deinitialize() {
    OnComplete.Clear();
    // The tweens go first, because one still running would write over the values restored below.
    killTweens();
    if (Animator)
        Animator->Owner().SetActive(false);
    initialized = false;
    if (!defaults)
        return;

    Engine::SpriteRenderer& sprite = *SpriteRenderer;
    sprite.Owner().SetLocalScale(defaults->SpriteScale);
    sprite.Owner().SetLocalRotation(defaults->SpriteRotation);
    Owner().SetLocalScale(defaults->EffectScale);
    sprite.Tint = defaults->Tint;
    sprite.FlipX = defaults->FlipX;
    sprite.Layer = defaults->Layer;
    sprite.SortingOrder = defaults->SortingOrder;
    MoveSpeed = defaults->MoveSpeed;
    Rotate = defaults->Rotate;
    AnimationTime = defaults->AnimationTime;
    AudioClipInfoOverridden = defaults->AudioClipInfoOverridden;
}

Routine SpellEffect::Play(SpellEffectTargetInfo targetInfo, Ref<SceneObject> transformTarget, bool flipX) {
    // Marks the use that this call belongs to. If the effect has been given back during the wait,
    // the rest must not act on whatever use comes next.
    const Lease<SpellEffect> thisUse = *this;
    appear(transformTarget.Get(), flipX);

    // Must follow appear, which sets the animator speed that this divides by.
    const float time = GetAnimationDuration(targetInfo);
    if (MoveSpeed != 0)
        fly(targetInfo, time, flipX);
    else
        SpriteRenderer->Owner().SetPosition(targetInfo.PositionHit());
    // The fade is timed to end with the flight or animation: with a time of 1 and a fade of 0.3,
    // it starts at 0.7.
    if (fadeOutTime > 0)
        Tweens::Fade(*SpriteRenderer, 0, fadeOutTime).SetDelay(time - fadeOutTime);
    const Tween swaying = ease == SpellEffectEase::BackForth ? sway() : Tween();

    // An authored animation time decides the wait even for an effect that flies; the flight itself
    // still takes the time worked out above.
    co_await Wait(AnimationTime > 0 ? AnimationTime : time);
    if (!thisUse)
        co_return;
    swaying.Kill(true);
    if (Animator)
        Animator->Owner().SetActive(false);
    // Raised last, so that nothing here touches the effect after its listeners have run.
    OnComplete.Raise(*this);
}

float SpellEffect::GetAnimationDuration(const SpellEffectTargetInfo& targetInfo) const {
    if (MoveSpeed != 0) {
        const Vec2 start = targetInfo.PositionCast();
        // A distance of 6 at a speed of 12 takes 0.5 seconds. A start exactly at the origin gives
        // a time of 0.
        return start == Vec2{} ? 0 : Distance(start, targetInfo.PositionHit()) / MoveSpeed;
    }
    // A clip of 1.2 seconds at a speed of 2 lasts 0.6.
    return AnimationTime != 0 ? AnimationTime : Animator->ClipLength() / Animator->Speed;
}

// Leaves a template alone. On a clone it ends the tweens and the component's routines, followArc
// among them, but raises no OnComplete and restores nothing; that is left to Deinitialize.
void SpellEffect::Kill() {
    if (!IsCloned)
        return;
    killTweens();
    StopAllRoutines();
}

void SpellEffect::appear(SceneObject* transformTarget, bool flipX) {
    SceneObject& sprite = SpriteRenderer->Owner();
    // A zero scale means no change. The factor multiplies the present scale, so without a
    // Deinitialize between two plays a factor of 2 would grow to 4.
    if (Scale != Vec2{})
        sprite.SetLocalScale(sprite.LocalScale() * Scale);
    if (transformTarget) {
        Owner().SetParent(transformTarget, Keep::WorldPlacement);
        Owner().SetLocalScale(Owner().LocalScale() * transformTarget->LocalScale());
    }
    if (Animator) {
        Animator->Speed = animationSpeedMultiple;
        Animator->Owner().SetActive(true);
        Animator->Restart();
    }
    // Only turned on here: without flipX, a sprite authored as flipped stays so.
    if (flipX)
        SpriteRenderer->FlipX = true;
    if (fadeInTime > 0)
        Tweens::Fade(*SpriteRenderer, 0, fadeInTime).From();
    // Runs from 0 up to the scale the sprite has now, so the scaling above has to come first.
    if (scaleInTime > 0)
        Tweens::Scale(sprite, 0, scaleInTime).From();
}

void SpellEffect::fly(const SpellEffectTargetInfo& targetInfo, float time, bool flipX) {
    SceneObject& sprite = SpriteRenderer->Owner();
    const Vec2 from = targetInfo.PositionCast();
    const Vec2 to = targetInfo.PositionHit();
    sprite.SetPosition(from);
    if (dynamicAngle)
        face(to - from, flipX);
    if (Rotate)
        Tweens::RotateBy(sprite, flipX ? -360 : 360, SpinSeconds).SetLoops(SpinLoops);

    // From a height of 1, a target at 0.8 is 0.2 below and gets an arc, while one at 0.5 is 0.5
    // below and gets a straight flight.
    if (arc != 0 && from.Y - to.Y < DeepestArcTarget) {
        // The arc value divides the distance, so a larger one flies flatter: over a distance of 6,
        // an arc of 3 rises 2 and an arc of 6 rises 1.
        Tweens::Jump(sprite, to, Distance(from, to) / arc, 1, time);
        if (dynamicAngle)
            StartRoutine(followArc(targetInfo, flipX));
    } else {
        Tweens::Move(sprite, to, time);
    }
}

// Swings around the place where the sprite stands when this is called, so the sprite must be in
// position first. Each round takes 0.6 seconds and ends where the next begins. The loops would
// last a minute, so Play kills the tween when the effect is done.
Tween SpellEffect::sway() {
    SceneObject& sprite = SpriteRenderer->Owner();
    const float x = sprite.Position().X;
    const auto to = [&](float target, float seconds) {
        return Tweens::MoveX(sprite, target, seconds).SetEase(Ease::Linear);
    };
    return Tweens::Sequence(sprite)
        .Append(to(x + SwayDistance, SwaySeconds))
        .Append(to(x - 2 * SwayDistance, 2 * SwaySeconds))
        .Append(to(x, SwaySeconds))
        .SetLoops(SwayLoops);
}

// For a shot to the right the angle is 0, and 180 is added to turn the left-pointing picture
// round. A flipped picture already points right and needs nothing added.
void SpellEffect::face(Vec2 direction, bool flipX) {
    // Projectiles are drawn pointing left.
    SpriteRenderer->Owner().SetRotation(std::atan2(direction.Y, direction.X) * DegreesPerRadian + (flipX ? 0 : 180));
}

// Turns the sprite along the step it made since the last look, and ends once it is seen exactly at
// the target. The target info is taken by value because the routine outlives the call that starts
// it.
Routine SpellEffect::followArc(SpellEffectTargetInfo targetInfo, bool flipX) {
    Vec2 last = targetInfo.PositionCast();
    while (last != targetInfo.PositionHit()) {
        co_await Wait(ArcTurnSeconds);
        const Vec2 now = SpriteRenderer->Owner().Position();
        if (now != last) // one that has landed stays as it came down
            face(now - last, flipX);
        last = now;
    }
}

// Fades are bound to the renderer, while moves, turns and scalings are bound to its scene object,
// so both have to be killed.
void SpellEffect::killTweens() {
    Tweens::Kill(*SpriteRenderer);
    Tweens::Kill(SpriteRenderer->Owner());
}

} // namespace Ravelnor::CurrentGame
