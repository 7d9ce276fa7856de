/*
 * Plays an ability's cast and hit effects with clones from a shared pool. PlayCast and PlayHit
 * take one path: takeEffect readies a clone, then launch plays its sound, starts its routine and
 * notes it in currentlyActive. An effect goes back to the pool when it completes, or earlier
 * through Kill, which also stops a cast that is still repeating. Animations and sounds picked from
 * the lists are drawn anew at each call, so a caller that needs the same one twice must keep it.
 */
#include "game/battle/visuals/AssetInfoAbility.h"

#include "engine/core/Format.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/ContentCheck.h"
#include "engine/scene/Fields.h"
#include "engine/skeleton/SkeletonData.h"
#include "framework/gamesystems/levelers/LevelerExtensions.h"
#include "framework/utilities/AudioManager.h"
#include "framework/utilities/MonoFactoryManager.h"
#include "framework/utilities/RandomNumberManager.h"
#include "game/battle/visuals/RenderManager.h"

namespace Ravelnor::CurrentGame {

namespace {

constexpr int OrderOnChosenLayer = 100;

template <class T>
const T* getRandomItem(const std::vector<T>& items) {
    // The upper end is exclusive, so the last index is Count - 1. The pointer leads into the list
    // itself and is valid while that is unchanged.
    return items.empty() ? nullptr : &At(items, RandomNumberManager::Range(0, Count(items)));
}

bool canStillCast(const SpellEffectTargetInfo& targetInfo) {
    // One end is enough to go on with; both may have been there when the wait began.
    return targetInfo.LevelerCast && (targetInfo.TransformCast || targetInfo.TransformHit) &&
           IsAlive(*targetInfo.LevelerCast);
}

void giveBack(SpellEffect& effect) {
    MonoFactoryManager::Instance()->Destroy(effect, 0, SpellEffect::PoolName);
}

} // namespace

void AssetInfoAbility::Describe(Fields& fields) {
    fields("spellEffectCast", SpellEffectCast)("spellEffectHit", SpellEffectHit);
    fields("shakeCameraOnHit", ShakeCameraOnHit)("shakePower", ShakePower)("shakeDuration", ShakeDuration);
    fields("castRepeatTimes", CastRepeatTimes)("castRepeatDelay", CastRepeatDelay);
    fields("delayCast", DelayCast)("delayHit", DelayHit);
    fields("audioCastInfo", AudioCastInfoList)("audioHitInfo", AudioHitInfoList)("animationsCast", AnimationsCast);
}

void AssetInfoAbility::Check(ContentCheck& check) const {
    // Who will use the ability is not known here, and a caster without the animation falls back on its own.
    Assets& assets = Assets::Current();
    const std::vector<std::string> skeletons = assets.Names(SkeletonData::Kind);
    for (const std::string& animation : AnimationsCast) {
        const auto hasIt = [&](const std::string& name) {
            return assets.Get<SkeletonData>(name).FindAnimation(animation) != nullptr;
        };
        // One skeleton with the animation is enough. With no skeletons at all, every listed
        // animation fails.
        if (std::none_of(skeletons.begin(), skeletons.end(), hasIt))
            check.Fail("animationsCast", Format("no skeleton has an animation \"{}\"", animation));
    }
}

std::string AssetInfoAbility::AnimationCast() const {
    const std::string* name = getRandomItem(AnimationsCast);
    return name ? *name : "";
}

const AudioClipInfo* AssetInfoAbility::AudioCastInfo() const {
    return getRandomItem(AudioCastInfoList);
}

const AudioClipInfo* AssetInfoAbility::AudioHitInfo() const {
    return getRandomItem(AudioHitInfoList);
}

Routine AssetInfoAbility::PlayCast(SpellEffectTargetInfo targetInfo, bool flipX, float scaleMultiplier,
                                   float moveSpeedMultiplier, std::string sortingLayer, float volume) {
    // Clears an earlier Kill. One that comes during the wait below sets it again, and the loop
    // then launches nothing.
    isKilled = false;
    if (DelayCast > 0) {
        co_await Wait(DelayCast);
        if (!canStillCast(targetInfo))
            co_return;
    }
    // CastRepeatTimes counts the repeats after the first launch: 2 gives three effects, 0 gives
    // one. Without a CastRepeatDelay they all launch without a pause.
    for (int launched = 0; launched <= CastRepeatTimes && !isKilled; ++launched) {
        SpellEffect& effect = takeEffect(*SpellEffectCast, "PlayCast", scaleMultiplier, sortingLayer);
        effect.MoveSpeed *= moveSpeedMultiplier;
        launch(effect, effect.AudioClipInfo, volume, effect.Play(targetInfo, nullptr, flipX));
        // Also waited after the last launch: with 2 repeats and a delay of 0.5, the routine ends
        // 1.5 after the first.
        if (CastRepeatDelay > 0)
            co_await Wait(CastRepeatDelay);
    }
}

void AssetInfoAbility::PlayHit(const SpellEffectTargetInfo& targetInfo, Ref<SceneObject> transformTarget, bool flipX,
                               float animationTime, float scaleMultiplier, std::string_view sortingLayer, float volume,
                               const AudioClipInfo* audioClipInfoOverride) {
    SpellEffect& effect = takeEffect(*SpellEffectHit, "PlayHit", scaleMultiplier, sortingLayer);
    // 0 keeps the effect's own time.
    if (animationTime != 0)
        effect.AnimationTime = animationTime;
    launch(effect, audioClipInfoOverride ? *audioClipInfoOverride : effect.AudioClipInfo, volume,
           effect.Play(targetInfo, transformTarget, flipX));
}

void AssetInfoAbility::Kill() {
    isKilled = true;
    // The list is emptied before the walk, so whatever Kill sets off cannot change it under the
    // loop.
    for (const Lease<SpellEffect>& effect : std::exchange(currentlyActive, {})) {
        if (effect) {
            effect->Kill();
            giveBack(*effect);
        }
    }
}

SpellEffect& AssetInfoAbility::takeEffect(const SpellEffect& model, std::string_view use, float scaleMultiplier,
                                          std::string_view sortingLayer) {
    SpellEffect& effect = MonoFactoryManager::Instance()->Clone(model, nullptr, true, true, SpellEffect::PoolName);
    // A pooled clone may still carry its last use, which must be undone before Initialize.
    if (effect.Initialized()) {
        Log::LogWarning(Format("AssetInfoAbility: {} - effect did not get Deinitialized", use));
        effect.Deinitialize();
    }
    effect.Initialize();
    if (!sortingLayer.empty()) {
        effect.SpriteRenderer->Layer = SortingLayer::Named(sortingLayer);
        effect.SpriteRenderer->SortingOrder = OrderOnChosenLayer;
    }
    // Multiplied, not set: an effect at scale 2 with a multiplier of 1.5 ends at 3.
    effect.Owner().SetLocalScale(effect.Owner().LocalScale() * scaleMultiplier);
    effect.IsCloned = true;
    return effect;
}

void AssetInfoAbility::launch(SpellEffect& effect, AudioClipInfo sound, float volume, Routine play) {
    effect.OnComplete.Add(effect, giveBack);
    // The sound is a copy, so filling in the volume leaves the ability's data alone. A volume of 0
    // means that the caller's applies.
    if (sound.Volume == 0)
        sound.Volume = volume;
    if (sound.AudioClip)
        AudioManager::Instance()->PlayClip(sound);

    // Under an owner that outlives every unit: an arrow must land, and go back to its pool, when its archer is gone.
    RenderManager::Instance()->StartRoutine(std::move(play));
    // Leases of finished effects are empty; dropping them here keeps the list from growing between
    // calls to Kill.
    std::erase_if(currentlyActive, [](const Lease<SpellEffect>& earlier) { return !earlier; });
    currentlyActive.emplace_back(effect);
}

} // namespace Ravelnor::CurrentGame
