/*
 * Chooses whom one combat action hits and returns them with their outcomes. An action on multiple
 * targets takes all the living of the target side, less those from whom a cleanse or dispel would
 * remove nothing. Any other action first works out an outcome for each unit it can reach, then
 * narrows these to one by rules that differ for allies and opponents. Effects that simply land
 * discard the outcomes and get a bare record instead. The parties are only read, and an empty list
 * means that there is no target.
 */
#include "game/battle/combat/Targeting.h"

#include "framework/gamesystems/levelers/LevelerExtensions.h"
#include "game/battle/combat/Chances.h"
#include "game/battle/combat/Damage.h"
#include "game/battle/combat/Reach.h"

namespace Ravelnor::CurrentGame {
namespace {

/// Below this share of its HP a unit is hurt enough for a healer to put it before others.
constexpr double BadlyHurt = 0.8;

double healthOf(const PartyMember& member) {
    return GetHPPercentage(*member.Leveler);
}

/// The first of those with the least of something. Null for an empty list.
template <class Measure>
PartyMember* lowestBy(const PartyMemberList& members, Measure measure) {
    const auto lowest = std::min_element(members.begin(), members.end(),
                                         [&](const auto& a, const auto& b) { return measure(*a) < measure(*b); });
    return lowest == members.end() ? nullptr : lowest->Get();
}

/// For an effect that simply lands, with nothing rolled or resisted.
TargetList bareRecordFor(const PartyMember* member) {
    if (!member)
        return {};
    PotentialTargeDamage record;
    record.Target = member->Leveler;
    record.DurationPercentage = 1;
    return {record};
}

// The null test comes first, so without a member every record goes and none is compared.
TargetList recordOf(TargetList records, const PartyMember* member) {
    std::erase_if(records, [&](const auto& record) { return !member || record.Target != member->Leveler; });
    return records;
}

/// Heroes favour the two who hold the middle of their front line, and the one nearer to them first.
PartyMember* getBestTargetForBuff(const PartyMember& attacker, const PartyMemberList& candidates) {
    if (candidates.empty())
        return nullptr;
    // A caster at the front centre has its neighbour tried first and itself second, as do casters
    // in the two top slots. The slots are the outer loop, so the order of the candidates does not
    // matter. If neither slot is held by a candidate, the choice falls through to PickOneOf(), as
    // it does for enemies.
    if (const int from = attacker.LiveBattleSlot; BattleSlot::IsHeroSlot(from)) {
        std::array choices{BattleSlot::HeroFrontCenter, BattleSlot::HeroFrontCenterAdjacent};
        if (from == BattleSlot::HeroFrontTop || from == BattleSlot::HeroBackTop || from == BattleSlot::HeroFrontCenter)
            std::swap(choices[0], choices[1]);
        for (const int slot : choices)
            for (const Ref<PartyMember>& candidate : candidates)
                if (candidate->LiveBattleSlot == slot)
                    return candidate.Get();
    }
    return &PickOneOf(candidates);
}

/// For a cure, a cleanse or a dispel: one who has something for it to remove.
PartyMember* getBestTargetCarrying(EffectKinds group, const PartyMember& attacker, const PartyMemberList& candidates) {
    const auto carries = [group](const PartyMember& member) { return EffectKinds::On(*member.Leveler).HasAny(group); };
    // Carriers are sifted out first, so a favoured slot counts only if its holder has something to
    // remove. With no carrier the result is null.
    return getBestTargetForBuff(attacker, MembersWhere(candidates, carries));
}

// The weaker of the central two goes first if badly hurt: at 0.75 it is healed even while someone
// at the back is at 0.3. At exactly 0.8 it no longer counts as badly hurt, and the one at 0.3 is
// chosen. Where neither central unit is among the members, the weakest in front is taken whatever
// its health, and the whole list is searched only if the front is empty.
PartyMember* getBestTargetForHeal(const PartyMemberList& members) {
    const auto isCentral = [](const PartyMember& each) { return each.InFrontCenter() || each.InFrontCenterAdjacent(); };
    PartyMember* central = lowestBy(MembersWhere(members, isCentral), healthOf);
    PartyMember* first = central ? (healthOf(*central) < BadlyHurt ? central : nullptr)
                                 : lowestBy(MembersWhere(members, &PartyMember::InFront), healthOf);
    return first ? first : lowestBy(members, healthOf);
}

// Damage decides, a kill only breaks a tie in damage, and duration only a tie in both. Serving as
// the "less than" of the algorithms, it puts the best blow first.
bool isBetterBlow(const PotentialTargeDamage& a, const PotentialTargeDamage& b) {
    return std::tie(a.Damage, a.Dead, a.DurationPercentage) > std::tie(b.Damage, b.Dead, b.DurationPercentage);
}

// Compares shares of HP, not amounts: 50 of 100 is weaker than 40 of 50.
bool isWeaker(const PotentialTargeDamage& a, const PotentialTargeDamage& b) {
    return GetHPPercentage(*a.Target) < GetHPPercentage(*b.Target);
}

/// The hardest blow wins. Where ranking the blows would not change their order, the weakest unit is hit instead.
TargetList bestBlowOf(TargetList records) {
    if (records.size() > 1) {
        // Blows of 20 and 30 are out of order, so the 30 wins. Blows of 30 and 20 are already in
        // order, as are equal ones, so the unit with the lower share of HP is hit, even if it is
        // the one taking 20.
        const bool isRanked = std::is_sorted(records.begin(), records.end(), isBetterBlow);
        records.front() = *std::min_element(records.begin(), records.end(), isRanked ? isWeaker : isBetterBlow);
        records.resize(1);
    }
    return records;
}

/// The choice of targets for one action.
class Selection {
public:
    Selection(const BattleFacts& battle, const CombatAction& action)
        : battle(battle), action(action), attackerParty(battle.SideOf(action.AttackerLeveler)),
          targetParty(action.TargetsAllies() ? attackerParty : battle.OpponentsOf(action.AttackerLeveler)),
          living(targetParty.GetPartyMembersStillAlive()),
          isHeroAttack(&attackerParty == &battle.Heroes && !action.TargetsAllies()) {}

    TargetList Run() const {
        if (living.empty() || targetParty.IsEntirePartyDead())
            return {};
        // Rolled once for the action, so a blow on several targets is critical for all of them or
        // for none. Enemies and help to allies skip the roll.
        const bool isCritical =
            isHeroAttack && RollChance(CriticalChance(action.AttackerLeveler, action.AttackerEffects));
        const HitKind kind = isCritical ? HitKind::Critical : HitKind::Plain;

        if (describedAs(AttributeName::DamageType, AttributeValue::DamageType_MultipleTarget))
            return everyoneAffected(outcomesFor(living, kind));
        TargetList records = outcomesFor(candidates(), kind);
        // Reach can end any action on a single target here, even a buff, debuff or dispel, though
        // those go on to choose among all the living and not just those within reach.
        if (records.empty())
            return {};
        return action.TargetsAllies() ? oneAlly(std::move(records)) : oneOpponent(std::move(records));
    }

private:
    bool describedAs(AttributeName name, AttributeValue value) const {
        return HasAttribute(action.DescribingAttributes(), name, value);
    }

    PartyMemberList candidates() const {
        // Tested before the weapon type, so a melee healer is not held to melee reach.
        if (action.Carried.Has(AttributeValue::EffectType_Heal))
            return living;
        if (describedAs(AttributeName::WeaponType, AttributeValue::WeaponType_Melee))
            return GetAvailableMeleeTargets(action.Attacker, attackerParty, targetParty);
        return GetAvailableRangedProjectileTargets(action.Attacker, targetParty);
    }

    TargetList outcomesFor(const PartyMemberList& members, HitKind kind) const {
        TargetList records;
        records.reserve(members.size());
        for (const Ref<PartyMember>& member : members)
            records.push_back(
                CalculateDamage(battle, action, *member->Leveler, EffectKinds::On(*member->Leveler), kind));
        return records;
    }

    TargetList everyoneAffected(TargetList records) const {
        const bool cleanses = action.Carried.Has(AttributeValue::EffectType_ClearDOT);
        if (cleanses || action.Carried.Has(AttributeValue::EffectType_Dispel)) {
            // An action that carries both kinds is sifted as a cleanse.
            const EffectKinds removed = cleanses ? EffectGroups::DamageOverTime : EffectGroups::Beneficial;
            std::erase_if(records, [removed](const auto& record) { return !record.TempUnlockables.HasAny(removed); });
        }
        return records;
    }

    TargetList oneOpponent(TargetList records) const {
        // Dispel is tested before debuff, so an action with both looks for a unit with something
        // to remove.
        if (action.Carried.Has(AttributeValue::EffectType_Dispel))
            return carrierOf(EffectGroups::Beneficial);
        if (!action.Carried.Has(AttributeValue::EffectType_Debuff))
            return bestBlowOf(std::move(records));
        if (isHeroAttack)
            return bareRecordFor(&PickOneOf(living));
        // The sign is turned to find the most with a search for the least: of heroes with 120 and
        // 80 DPS, -120 is lowest and the first is chosen.
        return bareRecordFor(lowestBy(living, [](const PartyMember& hero) { return -GetDps(*hero.Leveler); }));
    }

    TargetList oneAlly(TargetList records) const {
        // A lone survivor is treated as a self-cast, which spares the search for an ally.
        const bool isForSelf = Carries(action.Ability, AttributeValue::DamageType_SelfTarget) || living.size() == 1;
        if (action.Carried.HasAny(EffectGroups::Beneficial))
            return bareRecordFor(isForSelf ? &action.Attacker : getBestTargetForBuff(action.Attacker, living));
        if (action.Carried.Has(AttributeValue::EffectType_Cure))
            return carrierOf(EffectGroups::Curable);
        if (action.Carried.Has(AttributeValue::EffectType_ClearDOT))
            return carrierOf(EffectGroups::DamageOverTime);

        if (targetParty.IsEntirePartyMaxHP())
            return {};
        if (isForSelf)
            return recordOf(std::move(records), &action.Attacker);
        records = recordOf(std::move(records), getBestTargetForHeal(living));
        // Drops a heal whose amount is not above zero, so the action finds no target. A heal for
        // oneself has returned before this test.
        std::erase_if(records, [](const auto& record) { return !(record.Damage > 0); });
        return records;
    }

    TargetList carrierOf(EffectKinds group) const {
        return bareRecordFor(getBestTargetCarrying(group, action.Attacker, living));
    }

    const BattleFacts& battle;
    const CombatAction& action;
    // Members are initialised in the order of declaration: the target side needs attackerParty,
    // living needs targetParty, and isHeroAttack needs attackerParty. Moving one above what it
    // reads would use an unset reference.
    const Party& attackerParty;
    const Party& targetParty;
    const PartyMemberList& living;
    const bool isHeroAttack; // only these can be critical
};

} // namespace

TargetList GetTargets(const BattleFacts& battle, const CombatAction& action) {
    return Selection(battle, action).Run();
}

} // namespace Ravelnor::CurrentGame
