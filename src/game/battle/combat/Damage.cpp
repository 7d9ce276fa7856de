/*
 * Computes the outcome of one action on one target without applying it. CalculateDamage builds a
 * Calculation for a single Run, which settles effect duration, then evasion, then the critical
 * flag, and last the heal or the damage. Damage passes through base, theme, effects and bonuses
 * before resistance and formation reduce it. The steps share one result object, and later ones
 * read what earlier ones wrote, so their order matters.
 */
#include "game/battle/combat/Damage.h"

#include "engine/core/Format.h"
#include "framework/gamesystems/levelers/LevelerExtensions.h"
#include "game/battle/combat/Chances.h"
#include "game/battle/combat/GuardianAid.h"
#include "game/battle/combat/Resistance.h"
#include "game/world/Area.h"
#include "game/world/ConstantsManager.h"
#include "game/world/World.h"

namespace Ravelnor::CurrentGame {
namespace {

// No battle may go on for ever: in the end every blow of an enemy kills.
constexpr double EnrageMultiple = 1'000'000'000;
constexpr std::int64_t MaxBattleLengthWhileIdle = 30;

// Protected and Weakened are looked up on the target, Cursed on the attacker.
constexpr double ProtectedMultiple = 0.5;
constexpr double WeakenedMultiple = 1.5;
constexpr double CursedMultiple = 0.5;

// What strikes a whole party falls unevenly on its formation.
constexpr double ShieldedMultiple = 0.66; // for each unit in front
constexpr double ShieldingMultiple = 1.15;
constexpr double FlankMultiple = 0.4;

// Relies on Faction_8 to Faction_13 standing together in the enum.
bool isRaidFaction(AttributeValue value) {
    return value >= AttributeValue::Faction_8 && value <= AttributeValue::Faction_13;
}

bool isMultipleTarget(const AttributeList& attributes) {
    return HasAttribute(attributes, AttributeName::DamageType, AttributeValue::DamageType_MultipleTarget);
}

/// What an ability sets off counts as spread over a party when the ability is.
bool isMultiTarget(const CombatAction& action) {
    // The parent is asked even when the action itself aims at allies.
    const Unlockable* parent = action.Ability ? action.Ability->ParentUnlockable.Get() : nullptr;
    return (!action.TargetsAllies() && isMultipleTarget(action.DescribingAttributes())) ||
           (parent && isMultipleTarget(parent->StatModifier.Attributes));
}

// The share of a spread blow that one member takes, from where the living stand. With two in
// front, a unit behind takes 0.66 * 0.66 = 0.4356, and one in the back centre with another living
// unit behind takes 0.66 once more, about 0.29. A central front unit with someone behind it takes
// 1.15. Another front unit takes 0.4 while both the centre and an adjacent slot are held. In other
// cases the blow is unchanged.
double formationMultiple(const Party& party, const PartyMember& target) {
    int inFront = 0;
    int behind = 0;
    bool centerHolds = false;
    bool adjacentHolds = false;
    // The dead do not count, so the shielding weakens as the front row falls.
    for (const Ref<PartyMember>& member : party.GetPartyMembersStillAlive()) {
        ++(member->InFront() ? inFront : behind);
        centerHolds |= member->InFrontCenter();
        adjacentHolds |= member->InFrontCenterAdjacent();
    }

    if (inFront > 0 && !target.InFront()) {
        const double shielded = std::pow(ShieldedMultiple, inFront);
        return behind >= 2 && BattleSlot::IsBackCenter(target.LiveBattleSlot) ? shielded * ShieldedMultiple : shielded;
    }
    const bool isCentral = target.InFrontCenter() || target.InFrontCenterAdjacent();
    if (isCentral && behind > 0)
        return ShieldingMultiple;
    return target.InFront() && !isCentral && centerHolds && adjacentHolds ? FlankMultiple : 1;
}

/// The chain of rules for one action and one target.
class Calculation {
public:
    // Keeps references to its arguments, so it must not outlive the call that made it.
    Calculation(const BattleFacts& battle, const CombatAction& action, Leveler& target, EffectKinds targetEffects)
        : battle(battle), action(action), attacker(action.AttackerLeveler), target(target),
          isSpread(isMultiTarget(action)),
          isEnemySide((isSpread || battle.AreaType == AreaType::Raid) && !battle.IsHero(attacker)) {
        result.Target = target;
        // Full duration unless resistDuration shortens it, which runs only for harmful effects.
        result.DurationPercentage = 1;
        result.TempUnlockables = targetEffects;
    }

    // Duration is settled before evasion, so an evaded hit still carries its duration and resist
    // type, but no critical flag.
    PotentialTargeDamage Run(HitKind kind) {
        if (leavesHarmfulEffect())
            resistDuration();
        // A basic attack can be evaded from either side; an ability only from the enemy side, and
        // not as a tick.
        if (!action.Ability || (isEnemySide && kind != HitKind::Tick))
            result.IsEvade = RollChance(EvadeChance(target, result.TempUnlockables, action.AttackerEffects));
        if (result.IsEvade)
            return result;

        // The caller has already decided on the critical; baseDamage reads this flag, so it is set
        // first.
        result.IsCritical = kind == HitKind::Critical;
        const bool heals = action.Carried.Has(AttributeValue::EffectType_Heal);
        // A heal also travels in Damage, capped at the missing HP: with 900 of 1000 HP and a
        // multiple of 0.3 it is 100, not 300. An ability for allies that does not heal leaves
        // Damage alone.
        if (heals)
            result.Damage = std::min(std::ceil(GetMaxHP(target) * action.Ability->GetStatModifierMultiple(0)),
                                     GetMaxHP(target) - GetCurrentHP(target));
        else if (!action.TargetsAllies())
            dealDamage();
        return result;
    }

private:
    // Damage over time counts only with a duration timer, since the same kind without one leaves
    // nothing behind to shorten.
    bool leavesHarmfulEffect() const {
        return canResist() &&
               (action.Carried.HasAny(EffectGroups::Curable) ||
                (action.Carried.HasAny(EffectGroups::DamageOverTime) && action.Ability->TimerInfo.DurationTimer));
    }

    bool canResist() const { return !action.Carried.Has(AttributeValue::EffectType_Dispel); }

    // A Multiplier of 1 means no resistance, and the part above 1 is the share resisted. In a long
    // battle heroes lose theirs, though TypeUsed stays.
    Resistance resistance() const {
        if (!canResist())
            return {};
        Resistance found = GetResistanceToDamageType(battle, action.DescribingAttributes(), attacker, target);
        if (battle.BattleLength > ConstantsManager::MaxBattleLengthBeforeTurnOffResists && battle.IsHero(target))
            found.Multiplier = 1;
        return found;
    }

    // A Multiplier of 1.3 leaves 0.7 of the duration and 2 leaves none, but only above 2 is it a
    // total resist. Below 1 the duration is not lengthened.
    void resistDuration() {
        const Resistance found = resistance();
        const double share = 1 - std::max(0.0, found.Multiplier - 1);
        result.ResistDamageType = found.TypeUsed;
        result.DurationPercentage = std::max(0.0, share);
        result.TotalResist = share < 0;
    }

    // A Multiplier of 1.25 turns 200 into 150. From 2 upwards the hit is a total resist, where
    // resistDuration still needs more than 2.
    void dealDamage() {
        const double amount = withBonusesAgainst(withEffects(withTheme(baseDamage())));

        const Resistance found = resistance();
        result.ResistPercentage = std::max(0.0, found.Multiplier - 1);
        if (result.ResistPercentage < 1)
            result.Damage = std::ceil(amount * (1 - result.ResistPercentage));
        else
            result.TotalResist = true;

        // Comes after the rounding, so the final damage can be a fraction.
        if (isSpread && result.Damage > 0)
            applyFormation();
        // A blow that gets through does not name a type here; it keeps what resistDuration may
        // have set.
        if (result.Damage == 0)
            result.ResistDamageType = found.TypeUsed;
        // Judged by the HP at the time of this calculation; takeDamage looks again when the hit
        // lands.
        result.Dead = result.Damage >= GetCurrentHP(target);
    }

    // With 100 damage, an ability multiple of 1.5 and a critical bonus of 2 this gives 300. The
    // sum is rounded up only once, at the end.
    double baseDamage() const {
        double amount = GetDamage(attacker);
        if (action.IsRageAbility()) {
            amount *= battle.RageMultiple;
            if (battle.RageMultiple > 1)
                log("applying rage bonus multiple of {}", battle.RageMultiple);
        }
        if (isEnraged())
            amount *= EnrageMultiple;
        if (action.Ability)
            amount *= action.Ability->GetStatModifierMultiple(0);
        if (result.IsCritical)
            amount *= GlobalValueOf(attacker, StatCode::CritDamageBonus);
        return std::ceil(amount);
    }

    // The limit itself is still within bounds: an idle battle turns at 31, not 30. Only blows of
    // enemies on heroes are raised.
    bool isEnraged() const {
        const std::int64_t limit =
            battle.IsPlayerIdle ? MaxBattleLengthWhileIdle : ConstantsManager::MaxBattleLengthBeforeIncreaseEnemyDamage;
        return battle.BattleLength > limit && battle.IsHero(target) && !battle.IsHero(attacker);
    }

    // Needs an enemy-side action that bears the area's damage type. A multiple of 0 means the area
    // has no theme bonus, not that damage vanishes. A minimum rank of 0 asks for no rank; with 5,
    // only raids in a world of level 5 or more qualify.
    double withTheme(double amount) const {
        const Area* area = battle.ThisArea;
        if (!isEnemySide || !area || area->DamageTypeTheme == AttributeValue::Null || area->ThemeDamageMultiple == 0 ||
            !HasAttribute(action.DescribingAttributes(), AttributeName::DamageType, area->DamageTypeTheme))
            return amount;
        if (area->ThemeMultipleMinRank != 0 && !isRaidOfRank(area->ThemeMultipleMinRank))
            return amount;
        log("applying theme damage type multiple of {}", area->ThemeDamageMultiple);
        return amount * area->ThemeDamageMultiple;
    }

    bool isRaidOfRank(int rank) const {
        return battle.AreaType == AreaType::Raid && battle.ThisWorld && battle.ThisWorld->Rank().CurrentLevel >= rank;
    }

    // Protected and Weakened cancel each other: 200 becomes 100 with the first alone, 300 with the
    // second alone, and stays 200 with both. A cursed attacker halves the rest. The target's kinds
    // are those handed in by the caller, not read from the unit now.
    double withEffects(double amount) const {
        const bool isProtected = result.TempUnlockables.Has(AttributeValue::EffectType_Protected);
        if (isProtected != result.TempUnlockables.Has(AttributeValue::EffectType_Weakened))
            amount *= isProtected ? ProtectedMultiple : WeakenedMultiple;
        return action.AttackerEffects.Has(AttributeValue::EffectType_Cursed) ? amount * CursedMultiple : amount;
    }

    /// A bonus counts once for the target's tag and once more for the world's.
    double withBonusesAgainst(double amount) const {
        // Bonuses multiply: 1.5 that matches both target and world gives 2.25.
        for (const Attribute& bonus : action.BonusAttributes()) {
            if (bonus.Name != AttributeName::BonusAgainst || bonus.Value == AttributeValue::Empty)
                continue;
            if (HasTag(target.Attributes, bonus.Value))
                amount *= multipleAgainstTarget(bonus);
            // The world's share asks for no guardian, unlike the target's.
            if (battle.ThisWorld && HasTag(battle.ThisWorld->Attributes, bonus.Value))
                amount *= bonus.ValueNumberGlobal;
        }
        return amount;
    }

    // A bonus against a raid faction counts only for an attacker aligned with the active guardian;
    // otherwise it is 1, which changes nothing.
    double multipleAgainstTarget(const Attribute& bonus) const {
        if (!isRaidFaction(bonus.Value))
            log("applying BonusAgainst multiple of {} ({}) for hero: {} against enemy: {}", bonus.ValueNumberGlobal,
                EnumName(bonus.Value), attacker.ReferenceName, target.ReferenceName);
        else if (IsAlignedWithGuardian(attacker, battle.ActiveGuardian))
            log("applying faction damage type multiple for aligned hero: {}", attacker.ReferenceName);
        else
            return 1;
        return bonus.ValueNumberGlobal;
    }

    void applyFormation() {
        // What a blessing on the whole party sets off can hurt an ally, who stands in no opposing formation.
        const Party& opponents = battle.OpponentsOf(attacker);
        const PartyMember* member = opponents.GetPartyMember(target);
        const double multiple = member ? formationMultiple(opponents, *member) : 1;
        if (multiple == 1)
            return;
        result.Damage *= multiple;
        log("damageReduction of {} for target {}", multiple, target.ReferenceName);
    }

    template <class... Args>
    void log(fmt::format_string<Args...> format, Args&&... arguments) const {
        if (battle.LogBattleMessages)
            Log::LogMessage("calculateDamage: " + Format(format, std::forward<Args>(arguments)...));
    }

    const BattleFacts& battle;
    const CombatAction& action;
    Leveler& attacker;
    Leveler& target;
    // Must stay declared above isEnemySide, whose initialiser reads it, because members are
    // initialised in order of declaration.
    const bool isSpread;
    const bool isEnemySide; // only such abilities can be evaded, and only such actions bear the area's theme
    PotentialTargeDamage result;
};

} // namespace

PotentialTargeDamage CalculateDamage(const BattleFacts& battle, const CombatAction& action, Leveler& target,
                                     EffectKinds targetEffects, HitKind kind) {
    return Calculation(battle, action, target, targetEffects).Run(kind);
}

} // namespace Ravelnor::CurrentGame
