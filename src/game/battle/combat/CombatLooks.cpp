/*
 * Plays the sights and sounds of combat: casts, impacts, flinches, health bars, deaths and the
 * guardian's appearance. It works out no damage and takes its looks from the leveler or the
 * ability. A missing skeleton, energy bar or sound just leaves out that part. Timing flows back to
 * the caller through PerformCast, whose result tells how long the cast animation lasts.
 */
#include "game/battle/combat/CombatLooks.h"

#include "engine/graphics/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "framework/gamesystems/levelers/LevelerExtensions.h"
#include "framework/utilities/AudioManager.h"
#include "framework/utilities/MonoFactoryManager.h"
#include "game/battle/combat/SpellEffectTargets.h"
#include "game/battle/party/PartyMember.h"
#include "game/battle/visuals/AssetInfoAbility.h"
#include "game/battle/visuals/RenderManager.h"
#include "game/battle/visuals/WorldEnergyBar.h"
#include "game/world/ConstantsManager.h"

namespace Ravelnor::CurrentGame {
namespace {

constexpr float DefaultShakePower = 0.3f;
constexpr float DefaultShakeSeconds = 0.5f;

constexpr float CriticalPushBack = 1.5f;
constexpr float DeathPitchVariation = 0.04f;
constexpr float LandingVolume = 0.25f;

constexpr float GuardianAlpha = 0.9f;
constexpr float GuardianScale = 2.2f;
constexpr float GuardianGrowSeconds = 0.2f;
constexpr float GuardianFadeInSeconds = 0.25f;
constexpr float GuardianFadeOutSeconds = 0.8f;
constexpr float GuardianLifeSeconds = 1;

// The looping idle animation is queued behind the single one, so the unit does not freeze in its
// last pose. The caller must have made sure that there is a skeleton.
void playThenIdle(const AssetInfoGame& look, std::string_view animation) {
    look.SkeletonAnimation->SetAnimation(animation, false);
    look.SkeletonAnimation->AddAnimation(look.DefaultAnimations.Idle, true);
}

void playSound(const AudioClipInfo* sound) {
    if (sound)
        AudioManager::Instance()->PlayClip(sound->AudioClip, sound->Delay, sound->RandomPitchVariation, CombatVolume);
}

// An empty result means that nothing was played, which lets PerformCast choose a substitute; a
// duration of 0 would not.
std::optional<float> playCastAnimation(const AssetInfoGame& look, const AssetInfoAbility* visuals) {
    if (!visuals || !look.SkeletonAnimation)
        return std::nullopt;
    const std::string castAnimation = visuals->AnimationCast();
    if (!look.SkeletonAnimation->HasAnimation(castAnimation))
        return std::nullopt;
    playThenIdle(look, castAnimation);
    return look.SkeletonAnimation->AnimationDuration(castAnimation);
}

} // namespace

// Without an unlockable, the looks are those of the unit's basic attack.
AssetInfoAbility* VisualsOf(Leveler& leveler, const Unlockable* unlockable) {
    return AbilityVisualsOf(unlockable ? unlockable->AssetsGame : leveler.AssetsGame()).Get();
}

float PerformCast(Leveler& caster, const Unlockable* unlockable) {
    const AssetInfoAbility* visuals = VisualsOf(caster, unlockable);
    std::optional<float> seconds = playCastAnimation(caster.AssetsGame(), visuals);
    // If the skeleton lacks the ability's animation, the basic attack's is played and its length
    // returned. The sound below still comes from the ability's own visuals.
    if (!seconds && unlockable)
        seconds = playCastAnimation(caster.AssetsGame(), VisualsOf(caster, nullptr));
    if (visuals)
        playSound(visuals->AudioCastInfo());
    // With no animation at all the cast takes no time, so it does not keep the caster busy.
    return seconds.value_or(0);
}

void PlayImpact(const AssetInfoAbility& visuals) {
    if (visuals.ShakeCameraOnHit) {
        // A duration of 0 marks the shake as not authored, and then both values are replaced: a
        // power of 0.8 with a duration of 0 shakes at 0.3 for 0.5 seconds.
        const bool isAuthored = visuals.ShakeDuration != 0;
        RenderManager::Instance()->ShakeScreen(isAuthored ? visuals.ShakePower : DefaultShakePower,
                                               isAuthored ? visuals.ShakeDuration : DefaultShakeSeconds);
    }
    playSound(visuals.AudioHitInfo());
}

void Flinch(Leveler& leveler) {
    if (const AssetInfoGame& look = leveler.AssetsGame(); look.SkeletonAnimation)
        playThenIdle(look, look.DefaultAnimations.TakeDamage);
}

void ShowHealth(Leveler& leveler) {
    if (const Ref<WorldEnergyBar> bar = EnergyBarOf(leveler))
        bar->Change(GetHPPercentage(leveler), ConstantsManager::TimeWorldEnergyBarAnimateTakeDamage,
                    ConstantsManager::TimeWorldEnergyBarHideAfterShow, true);
}

void ShowDeath(Leveler& leveler, bool isCritical) {
    if (const Ref<WorldEnergyBar> bar = EnergyBarOf(leveler))
        bar->Change(0, 0, 0, false);
    // Unlike a flinch, no idle animation follows, so the body stays down.
    if (const AssetInfoGame& look = leveler.AssetsGame(); look.SkeletonAnimation)
        look.SkeletonAnimation->SetAnimation(look.DefaultAnimations.Death, false);

    // Movement is stopped before the push-back begins, so that the stop concerns the walk and not
    // the push.
    RenderManager::StopMovement(leveler, false);
    const float pushBackSeconds = RenderManager::DeathPushBack(leveler, isCritical ? CriticalPushBack : 1);
    // The shadow may be wiggling at the standing or the running speed, so both are switched off.
    RenderManager::WiggleShadow(leveler, false, ConstantsManager::ShadowWiggleSpeed);
    RenderManager::WiggleShadow(leveler, false, ConstantsManager::ShadowWiggleSpeedRunning);

    const AudioClips& clips = ConstantsManager::Instance()->Audio;
    const bool isBeast = HasAttribute(leveler.Attributes, AttributeName::Race, AttributeValue::RaceType_QuadPedal);
    AudioManager& audio = *AudioManager::Instance();
    if (const AudioClip* cry = isBeast ? clips.DeathCreature : clips.Death)
        audio.PlayClip(cry, 0, DeathPitchVariation, CombatVolume);
    // The body is heard to land halfway through the push-back: after 0.3 seconds for one of 0.6.
    audio.PlayClip(clips.DeathLand, pushBackSeconds / 2, DeathPitchVariation, LandingVolume);
}

// Does nothing for a guardian without a sprite.
void RenderGuardianSprite(Leveler& guardian, const PartyMember& target) {
    if (!guardian.AssetsGame().Sprite)
        return;
    RenderInfo info;
    info.Scale = info.Fade = true;
    info.FadeStartingAlpha = GuardianAlpha;
    info.ScaleDuration = GuardianGrowSeconds;
    info.FadeDuration = GuardianFadeInSeconds;
    info.TransformScale = {GuardianScale, GuardianScale};
    // Only the hit position on the target matters here, so no attacker and no cast position are
    // given.
    info.TransformPosition =
        GetSpellEffectTargetInfo(nullptr, target, SpellEffectTargeting::Null, SpellEffectTargeting::Target)
            .PositionHit();

    SpriteRenderer& sprite = RenderManager::RenderSprite(*guardian.AssetsGame().Sprite, guardian.ReferenceName, true,
                                                         info, &target.Leveler->Owner(), std::nullopt, false);
    RenderManager::Fade(sprite, true, GuardianFadeOutSeconds, GuardianFadeInSeconds, 0, false);
    // The removal is scheduled, not immediate, which leaves the sprite one second in which to grow
    // and fade.
    MonoFactoryManager::Instance()->Destroy(sprite, GuardianLifeSeconds, RenderManager::SpritePool);
}

} // namespace Ravelnor::CurrentGame
