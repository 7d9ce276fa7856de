/*
 * Turns the two position values of a spell effect into scene objects and offsets. A fixed spot
 * resolves through a table to a battle slot and from there to its marker, while a unit resolves to
 * its own transform. The cast value is worked through before the hit value, so where both set the
 * same end, the object named by the hit value stays.
 */
#include "game/battle/combat/SpellEffectTargets.h"

#include "engine/skeleton/SkeletonAnimation.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "game/battle/party/Party.h"
#include "game/battle/visuals/RenderManager.h"

namespace Ravelnor::CurrentGame {
namespace {

using Targeting = SpellEffectTargeting;

struct Spot {
    Targeting OnOwnHalf;
    Targeting OnOtherHalf;
    int HeroSlot;
    int EnemySlot;
};
constexpr Spot Spots[] = {
    {Targeting::AttackersTopCorner, Targeting::TargetsTopCorner, BattleSlot::TargetLeftTopCorner,
     BattleSlot::TargetRightTopCorner},
    {Targeting::AttackersTopCenter, Targeting::TargetsTopCenter, BattleSlot::TargetLeftTopCenter,
     BattleSlot::TargetRightTopCenter},
    {Targeting::AttackersBackCenter, Targeting::TargetsBackCenter, BattleSlot::TargetLeftBackCenter,
     BattleSlot::TargetRightBackCenter},
    {Targeting::AttackersCenter, Targeting::TargetsCenter, BattleSlot::TargetLeftCenter, BattleSlot::TargetRightCenter},
};

/// None for a value that names no fixed spot.
int slotOf(Targeting value, bool isCasterHero) {
    // Whether the value means the caster's own half is compared with whether the caster is a hero.
    // TargetsCenter from an enemy gives false == false, so the hero slot; from a hero it gives
    // false == true, so the enemy slot.
    for (const Spot& spot : Spots)
        if (value == spot.OnOwnHalf || value == spot.OnOtherHalf)
            return (value == spot.OnOwnHalf) == isCasterHero ? spot.HeroSlot : spot.EnemySlot;
    return BattleSlot::None;
}

Ref<SceneObject> markerOf(Targeting value, const PartyMember* attacker) {
    return RenderManager::Instance()->GetBattleSlotToBattlefieldTransform(
        slotOf(value, attacker && attacker->Party->IsHeroes));
}

/// From the unit's feet up to the middle of its figure.
Vec2 bodyCenterOffset(const AssetInfoGame& look) {
    if (!look.SkeletonAnimation || !look.Transform)
        return {};
    // Only the height is kept. With the transform at 1 and the middle of the bounds at 3 the
    // offset is 2, added later to wherever the unit then stands.
    return {0, look.SkeletonAnimation->Bounds().Center().Y - look.Transform->Position().Y};
}

/// A unit is always the same end of the effect: the caster its start, the target its landing.
void anchorToUnit(SpellEffectTargetInfo& info, Targeting value) {
    if (value == Targeting::Attacker && info.LevelerCast) {
        info.TransformCast = info.LevelerCast->AssetsGame().Transform;
        info.OffsetCast = bodyCenterOffset(info.LevelerCast->AssetsGame());
    }
    // TargetFeet sets no offset of its own, unlike Target.
    if (value == Targeting::Target || value == Targeting::TargetFeet)
        info.TransformHit = info.LevelerHit->AssetsGame().Transform;
    if (value == Targeting::Target)
        info.OffsetHit = bodyCenterOffset(info.LevelerHit->AssetsGame());
}

} // namespace

SpellEffectTargetInfo GetSpellEffectTargetInfo(const PartyMember* attacker, const PartyMember& target,
                                               SpellEffectTargeting positionCast, SpellEffectTargeting positionHit) {
    SpellEffectTargetInfo info;
    info.LevelerCast = attacker ? attacker->Leveler : nullptr;
    info.LevelerHit = target.Leveler;

    if (IsSpellEffectTargetStaticLocation(positionCast))
        info.TransformCast = markerOf(positionCast, attacker);
    anchorToUnit(info, positionCast);
    if (IsSpellEffectTargetStaticLocation(positionHit))
        info.TransformHit = markerOf(positionHit, attacker);
    // A hit value of Attacker fills the cast end. PositionHit() then falls back to the caster's
    // object as long as TransformHit is empty.
    anchorToUnit(info, positionHit);

    // What sweeps through to the back of a party hurts it on passing its middle.
    if (positionHit == Targeting::TargetsBackCenter)
        if (const Ref<SceneObject> middle = markerOf(Targeting::TargetsCenter, attacker))
            info.PositionHitForDelayHitCalculation = middle->Position();
    return info;
}

bool IsSpellEffectTargetStaticLocation(SpellEffectTargeting target) {
    // Either side would do for the second argument, as it only chooses between the two slots of a
    // spot.
    return slotOf(target, true) != BattleSlot::None;
}

} // namespace Ravelnor::CurrentGame
