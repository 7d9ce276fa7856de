#pragma once

#include "engine/scene/Lease.h"
#include "framework/gamesystems/looks/AssetInfoGame.h"
#include "game/battle/visuals/SpellEffect.h"

namespace Ravelnor::CurrentGame {

/// How an ability or a basic attack looks and sounds when it is used and when it lands. It launches those effects, and
/// keeps track of them so that they can all be ended at once.
class AssetInfoAbility : public AbilityVisuals {
public:
    Ref<SpellEffect> SpellEffectCast; ///< the template of what flies from caster to target, if anything does
    Ref<SpellEffect> SpellEffectHit;
    bool ShakeCameraOnHit = false;
    float ShakePower = 0;
    float ShakeDuration = 0;
    int CastRepeatTimes = 0; ///< launches after the first
    float CastRepeatDelay = 0;
    float DelayCast = 0;
    float DelayHit = 0;
    std::vector<AudioClipInfo> AudioCastInfoList;
    std::vector<AudioClipInfo> AudioHitInfoList;
    std::vector<std::string> AnimationsCast;

    void Describe(Fields& fields) override;
    void Check(ContentCheck& check) const override;

    /// Each draws one from its list. An empty list gives an empty name or null, and makes no draw.
    std::string AnimationCast() const;
    const AudioClipInfo* AudioCastInfo() const;
    const AudioClipInfo* AudioHitInfo() const;

    /// An empty sorting layer leaves the effect on its own.
    Routine PlayCast(SpellEffectTargetInfo targetInfo, bool flipX, float scaleMultiplier, float moveSpeedMultiplier,
                     std::string sortingLayer, float volume);

    /// An animation time of 0 leaves the effect's own. With a target to cling to, the effect moves with it.
    void PlayHit(const SpellEffectTargetInfo& targetInfo, Ref<SceneObject> transformTarget, bool flipX,
                 float animationTime, float scaleMultiplier, std::string_view sortingLayer, float volume,
                 const AudioClipInfo* audioClipInfoOverride);

    void Kill() override;

private:
    static SpellEffect& takeEffect(const SpellEffect& model, std::string_view use, float scaleMultiplier,
                                   std::string_view sortingLayer);
    void launch(SpellEffect& effect, AudioClipInfo sound, float volume, Routine play);

    std::vector<Lease<SpellEffect>> currentlyActive;
    bool isKilled = false;
};

/// A look's ability visuals; empty when it has none.
inline Ref<AssetInfoAbility> AbilityVisualsOf(const AssetInfoGame& look) {
    return look.AssetInfoAbility.As<AssetInfoAbility>();
}

} // namespace Ravelnor::CurrentGame
