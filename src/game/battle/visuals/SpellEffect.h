#pragma once

#include "engine/graphics/SortingLayer.h"
#include "engine/tween/Tween.h"
#include "framework/gamesystems/looks/PlayingEffect.h"
#include "framework/utilities/AudioClipInfo.h"
#include "game/battle/combat/SpellEffectTargetInfo.h"

namespace Ravelnor::Engine {
class FrameAnimator;
}

namespace Ravelnor::CurrentGame {

RAVELNOR_ENUM(SpellEffectEase, Null = 0, BackForth = 1, FadeUp = 2);

/// One visual effect of an ability: a projectile, a flash where a blow lands, or an animation that clings to a target.
///
/// It is authored as a template. Each use takes a copy from the pool, initialises it, plays it between two anchors and
/// gives it back, and Deinitialize then undoes whatever that use changed.
class SpellEffect : public PlayingEffect {
public:
    Ref<FrameAnimator> Animator;                ///< its object is shown while the effect plays
    Ref<Engine::SpriteRenderer> SpriteRenderer; ///< on a child object: the part that moves, turns and fades
    float MoveSpeed = 0;                        ///< 0 for one that plays at the hit point
    bool Rotate = false;
    float AnimationTime = 0; ///< 0: as long as its flight, or as its animation
    SpellEffectTargeting PositionCast = SpellEffectTargeting::Null;
    SpellEffectTargeting PositionHit = SpellEffectTargeting::Null;
    Vec2 Scale;                       ///< further factors for the sprite, unless zero
    std::optional<Color> SpriteColor; ///< a tint in place of the sprite's own
    Utilities::AudioClipInfo AudioClipInfo;
    bool AudioClipInfoOverridden = false; ///< a unit's template gave it another sound

    bool IsCloned = false;
    Event<SpellEffect&> OnComplete;

    void Describe(Fields& fields) override;
    void Check(ContentCheck& check) const override;

    bool Initialized() const { return initialized; }
    void Initialize();
    void Deinitialize();

    /// The routine ends without a trace if the effect goes back to its pool meanwhile.
    Routine Play(SpellEffectTargetInfo targetInfo, Ref<SceneObject> transformTarget, bool flipX);
    float GetAnimationDuration(const SpellEffectTargetInfo& targetInfo) const;

    /// Stops a pooled copy where it is. Does nothing to a template.
    void Kill() override;

private:
    /// What a use may change.
    struct Defaults {
        Vec2 SpriteScale;
        Vec2 EffectScale;
        float SpriteRotation;
        Color Tint;
        bool FlipX;
        SortingLayer Layer;
        int SortingOrder;
        float MoveSpeed;
        bool Rotate;
        float AnimationTime;
        bool AudioClipInfoOverridden;
    };

    void appear(SceneObject* transformTarget, bool flipX);
    void fly(const SpellEffectTargetInfo& targetInfo, float time, bool flipX);
    Tween sway();
    void face(Vec2 direction, bool flipX);
    Routine followArc(SpellEffectTargetInfo targetInfo, bool flipX);
    void killTweens();

    float arc = 0; // a flight rises by its distance divided by this; 0 is straight
    bool dynamicAngle = true;
    float animationSpeedMultiple = 1;
    float scaleInTime = 0;
    float fadeInTime = 0;
    float fadeOutTime = 0;
    SpellEffectEase ease = SpellEffectEase::Null;

    bool initialized = false;
    std::optional<Defaults> defaults;
};

} // namespace Ravelnor::CurrentGame
