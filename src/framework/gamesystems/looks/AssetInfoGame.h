#pragma once

#include "engine/tween/Tween.h"
#include "framework/gamesystems/looks/AbilityVisuals.h"
#include "framework/gamesystems/looks/SkelvaneAttachment.h"
#include "framework/gamesystems/looks/UnitBar.h"

#include <optional>

namespace Ravelnor::Engine {
class Renderer;
class SkeletonAnimation;
class SortingGroup;
class SpriteRenderer;
} // namespace Ravelnor::Engine

namespace Ravelnor::GameSystems {

/// The names of the animations that movement and combat ask of a unit's skeleton.
struct DefaultAnimationInfo {
    std::string Walk = "Walk";
    std::string Jog = "Jog";
    std::string Run = "Run";
    std::string TakeDamage = "TakeDamage";
    std::string Death = "Death";
    std::string Idle = "Idle";

    void Describe(Fields& fields);
};

/// How a unit or an unlockable looks on the battlefield: one sprite or a dressed skeleton, with its shadow, its energy
/// bar and its ability's effects. It records the authored state on first use, so that a reset can put it back.
class AssetInfoGame {
public:
    Ref<SpriteRenderer> Sprite;
    Ref<SpriteRenderer> SpriteShadow;
    Ref<Engine::SkeletonAnimation> SkeletonAnimation; ///< it is its own renderer
    std::optional<std::vector<SkelvaneAttachment>> SkelvaneAttachments;
    DefaultAnimationInfo DefaultAnimations;
    Ref<AbilityVisuals> AssetInfoAbility; ///< a template is replaced by a copy of the unit's own
    Ref<UnitBar> WorldEnergyBar;          ///< likewise
    Vec2 DefaultPositionWorldEnergyBar;
    Vec2 DefaultPositionShadow; ///< used when its x is not 0
    Ref<Engine::SortingGroup> SortingGroup;
    bool PoolClonedWorldEnergyBar = true;

    /// The unit's current move, and the changes of animation that belong to it.
    Tween CurrentTweener;
    RoutineHandle RunAnimationRoutine;
    RoutineHandle IdleAnimationRoutine;

    Ref<SceneObject> Transform; ///< the root of the look, from Initialize on
    Vec2 DefaultSpriteShadowScale;
    Vec2 DefaultSpriteShadowPosition;
    bool IsFlippedX = false;

    void Describe(Fields& fields);

    /// Acts on first use only.
    void Initialize(SceneObject& transform);

    /// Dresses the skeleton in those attachments that have a sprite.
    void SetSkelvaneAttachments();

    /// Restores what Initialize recorded. The dressing, the energy bar and IsFlippedX stay.
    void Reset();

    /// Undoes what a fall or a wiggle did to the shadow.
    void ResetShadow();

    void FlipX(bool flip);

    Vec2 DefaultSkeletonAnimationScale() const { return defaultSkeletonPlacement.Scale; }

    /// The pool that the energy bar's copy belongs to; empty for none.
    const char* EnergyBarPool() const { return PoolClonedWorldEnergyBar ? UnitBar::PoolName : ""; }

private:
    /// Where a renderer stood at first, and whether it showed.
    struct Placement {
        Vec2 Position;
        Vec2 Scale;
        bool Enabled = true;

        static Placement Of(const Renderer& renderer);
        void Restore(Renderer& renderer) const;
    };

    void initializeShadow();
    void initializeSkeleton();

    bool initialized = false;
    const Engine::Sprite* defaultSprite = nullptr;
    Placement defaultSpritePlacement;
    Ref<Engine::SkeletonAnimation> defaultSkeletonAnimation;
    Placement defaultSkeletonPlacement;
};

} // namespace Ravelnor::GameSystems
