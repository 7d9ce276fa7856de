// The highlight of a rage ability: the battlefield darkens, and the caster and its targets stand out above it.

#include "game/battle/BattleController.h"

#include "engine/graphics/SortingGroup.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/tween/Tweens.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "game/battle/combat/CombatLooks.h"
#include "game/battle/visuals/RenderManager.h"
#include "game/world/ConstantsManager.h"
#include "game/world/WorldManager.h"

namespace Ravelnor::CurrentGame {
namespace {

constexpr float BackdropAlpha = 0.75f;
constexpr float CasterScale = 1.25f;
constexpr float GrowSeconds = 0.1f;
constexpr float ShrinkSeconds = 0.2f;
constexpr const char* BattlefieldLayer = "Battlefield";

/// A hero who leaves the party meanwhile loses its member, and must still be put back.
struct Highlighted {
    Ref<PartyMember> Member;
    Ref<Leveler> Unit;
};

void setLayer(Leveler& leveler, std::string_view layer) {
    if (SortingGroup* group = leveler.AssetsGame().SortingGroup.Get())
        group->Layer = SortingLayer::Named(layer);
}

Highlighted raise(PartyMember& member) {
    ++member.RageTargetCount;
    setLayer(*member.Leveler, RageLayer);
    return {member, member.Leveler};
}

void lower(const Highlighted& each) {
    // The count covers overlapping highlights: a unit raised twice goes from 2 to 1 here and keeps
    // the rage layer until the second call. When the member is gone there is no count left, so the
    // unit is put back at once.
    const bool isStillHighlighted = each.Member && --each.Member->RageTargetCount > 0;
    if (each.Unit && !isStillHighlighted)
        setLayer(*each.Unit, BattlefieldLayer);
}

// With out false the backdrop darkens the field; true clears it again.
void fadeBackdrop(bool out) {
    RenderManager::Fade(*WorldManager::Instance()->FadeSpriteRage, out,
                        out ? ConstantsManager::FadeOutTimeRage : ConstantsManager::FadeInTimeRage, 0, BackdropAlpha,
                        true);
}

void grow(const AssetInfoGame& look) {
    if (look.SkeletonAnimation) {
        SceneObject& figure = look.SkeletonAnimation->Owner();
        Tweens::Scale(figure, figure.LocalScale() * CasterScale, GrowSeconds);
    }
}

void shrink(const AssetInfoGame& look) {
    // Goes back to the default scale instead of dividing by CasterScale, because two overlapping
    // grows can have multiplied to 1.5625.
    if (look.SkeletonAnimation)
        Tweens::Scale(look.SkeletonAnimation->Owner(), look.DefaultSkeletonAnimationScale(), ShrinkSeconds);
}

} // namespace

Routine BattleController::doRageFade(Ref<PartyMember> attacker, PartyMemberList targets, float duration) {
    // Highlights can overlap, so the first to start darkens the field and the last to end clears
    // it.
    if (rageCountActive++ == 0)
        fadeBackdrop(false);
    // The attacker must still be there at this point; what is needed after the wait is kept in
    // references that can turn empty.
    const Highlighted caster = raise(*attacker);
    grow(caster.Unit->AssetsGame());
    std::vector<Highlighted> others;
    for (const Ref<PartyMember>& target : targets)
        others.push_back(raise(*target));

    co_await Wait(duration);

    if (--rageCountActive == 0)
        fadeBackdrop(true);
    if (caster.Unit)
        shrink(caster.Unit->AssetsGame());
    // A caster who is also among the targets was raised twice, so it is lowered twice, here and in
    // the loop.
    lower(caster);
    for (const Highlighted& each : others)
        lower(each);
}

} // namespace Ravelnor::CurrentGame
