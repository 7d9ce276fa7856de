/*
 * Copies the upgrades and abilities of templates onto a unit and its prestige levelers, then sets
 * ids, unlock levels and strengths on the copies. The copies are made by appendCopy, whichever
 * list they come from. Base upgrades grow into ladders of tiers, star and rank lists take their
 * levels by position, and extra abilities get their overrides. An enemy's ladder copies come from
 * a pool and are reset to their template before anything else is changed. Copies outside the
 * ladders may also take tags from the unit's weapon kind and element.
 */
#include "game/world/units/UnitUpgrades.h"

#include "engine/core/Format.h"
#include "framework/gamesystems/Ids.h"
#include "framework/gamesystems/levelers/LevelerExtensions.h"
#include "framework/utilities/FlagText.h"
#include "framework/utilities/MonoFactoryManager.h"
#include "game/world/WorldManager.h"
#include "game/world/constants/GameConstants.h"
#include "game/world/units/UnitParts.h"

#include <algorithm>
#include <span>

namespace Ravelnor::CurrentGame {

namespace {

// The unlock levels of a base upgrade's tiers, by its position in the list
constexpr int TierLevels[][6] = {
    {10, 200, 600, 1000, 1400, 1800},
    {50, 300, 700, 1100, 1500, 1900},
    {100, 400, 800, 1200, 1600, 2000},
    {150, 500, 900, 1300, 1700, 2100},
};

// The same for those whose id has this prefix: fewer tiers, later, and all at full strength
constexpr std::string_view ShortLadderPrefix = "ur";
constexpr int ShortTierLevels[][3] = {{500, 1500, 2500}, {1000, 2000, 3000}};

using RankLevels = std::array<int, 4>;
// Upgrades after the fourth keep the level of their template.
constexpr RankLevels HeroRankLevels{100, 250, 500, 1000};

// The period given to a single-use ability once it has been used; the wait before that use is set
// separately.
constexpr float SingleUseCooldownSeconds = 1000;

// A unit that has several of these lends its abilities the first.
constexpr AttributeValue WeaponKinds[] = {AttributeValue::WeaponType_Slashing, AttributeValue::WeaponType_Bludgeoning,
                                          AttributeValue::WeaponType_Piercing};
// Physical is not among them, so a unit that is only physical lends its abilities no element.
constexpr AttributeValue MainElements[] = {AttributeValue::DamageType_Dark,   AttributeValue::DamageType_Earth,
                                           AttributeValue::DamageType_Energy, AttributeValue::DamageType_Fire,
                                           AttributeValue::DamageType_Ice,    AttributeValue::DamageType_Light,
                                           AttributeValue::DamageType_Poison, AttributeValue::DamageType_Wind};

// The position counts every upgrade in the list, of either sort. Past the end of its table the
// span is empty, which leaves the upgrade a single copy at its template's level. The tables are
// static, so the spans stay valid.
std::span<const int> tierLevelsAt(std::size_t position, bool isShort) {
    if (isShort)
        return position < std::size(ShortTierLevels) ? ShortTierLevels[position] : std::span<const int>();
    return position < std::size(TierLevels) ? TierLevels[position] : std::span<const int>();
}

// The result is indexed by the upgrade's position. An area type without a case of its own gives
// four zeros, and these replace the templates' levels just as other values would.
RankLevels enemyRankLevels(AreaType areaType, bool isBoss) {
    switch (areaType) {
    case AreaType::Stage: return isBoss ? RankLevels{100, 250, 750, 1250} : RankLevels{250, 750, 1250, 1750};
    case AreaType::Dungeon: return {50, 250, 500, 750};
    case AreaType::Raid: return {1, 150, 750, 750};
    case AreaType::Challenge: return HeroRankLevels;
    default: return {};
    }
}

// Damage, HP and BonusRageMultiple lose strength only when the modifier is not global; the chances
// and resistances do so either way.
bool weakensByTier(const StatModifier& modifier) {
    switch (modifier.StatType.Code()) {
    case StatCode::EvadeChance:
    case StatCode::CriticalChance:
    case StatCode::ResistanceMagical:
    case StatCode::ResistancePhysical:
    case StatCode::ResistanceRanged: return true;
    case StatCode::Damage:
    case StatCode::HP:
    case StatCode::BonusRageMultiple: return !modifier.IsGlobal;
    default: return false;
    }
}

/// The authored descriptions spoke of the old factor.
void replaceMultiple(StatModifier& modifier, float multiple) {
    modifier.Multiple = multiple;
    modifier.CountAttributes = 0;
    modifier.BonusDescription.clear();
    modifier.BonusDescriptionSmall.clear();
}

// Only the part of the multiple beyond 1 is divided by the tier. A multiple of 1.6 gives 1.3 at
// tier 2, 1.2 at tier 3 and 1.1 at tier 6; one of 0.4 rises to 0.7 at tier 2, so its effect
// shrinks too.
void adjustUpgradePercentageChances(Unlockable& copy, int tier, float defaultMultiple) {
    if (weakensByTier(copy.StatModifier))
        replaceMultiple(copy.StatModifier, (defaultMultiple - 1) / static_cast<float>(tier) + 1);
}

/// Undoes what its last enemy did to a pooled copy.
void startFromTemplate(Unlockable& copy, const Unlockable& model) {
    // A pooled copy may still have the id of the tier it last served. Without this, adding a
    // suffix to x-2 would give x-2-2.
    copy.Id = model.Id;
    copy.ReferenceName = model.ReferenceName;
    copy.UnlockableName = model.UnlockableName;
    copy.UnlockLevel = model.UnlockLevel;
    copy.Unlocked = model.Unlocked;
    copy.CurrentUseType = model.CurrentUseType;
    copy.StatModifier = model.StatModifier;
    if (!model.StatModifier.Attributes.empty())
        copy.StatModifier.Attributes = model.StatModifier.Attributes.List(); // a list of its own

    // Only timers that the template has are put back, to its default duration and its time left,
    // so the copy needs the same timers as its template.
    for (const auto timer : {&TimerInfo::CoolDownTimer, &TimerInfo::DurationTimer}) {
        if (const Timer* authored = (model.TimerInfo.*timer).Get()) {
            (copy.TimerInfo.*timer)->OverridePeriod(authored->DefaultDuration);
            (copy.TimerInfo.*timer)->SetTimeLeft(authored->TimeLeft());
        }
    }
}

/// An empty key gives a copy that is not pooled.
Unlockable& appendCopy(Leveler& receiver, const Unlockable& model, std::string_view poolKey = {}) {
    // The receiver must have an Unlockables object in the scene. The copy becomes its child and
    // also joins the end of the receiver's list, so callers need only adjust what they get back.
    SceneObject& section = Require(receiver.Owner().Find("Unlockables"));
    Unlockable& copy =
        MonoFactoryManager::Instance()->Clone(model, poolKey, &section, true, !poolKey.empty(), UnitUpgrades::PoolName);
    receiver.Unlockables.push_back(copy);
    return copy;
}

// The order of the values decides, not that of the attributes. Null means that the unit holds none
// of them.
AttributeValue firstHeld(const AttributeList& attributes, std::span<const AttributeValue> values) {
    for (const AttributeValue value : values)
        if (HasValue(attributes, value))
            return value;
    return AttributeValue::Null;
}

// Only physical damage without a weapon kind takes the unit's. An ability that names its own kind
// keeps it, and a second call adds nothing.
void addWeaponTypeToAbility(const Leveler& unit, Unlockable& ability) {
    SharedAttributes& tags = ability.StatModifier.Attributes;
    const bool isPlainBlow = HasValue(tags, AttributeValue::DamageType_Physical) &&
                             HasValue(tags, AttributeValue::EffectType_Damage) &&
                             firstHeld(tags, WeaponKinds) == AttributeValue::Null;
    const AttributeValue kind = firstHeld(unit.Attributes, WeaponKinds);
    if (isPlainBlow && kind != AttributeValue::Null)
        tags.push_back({AttributeName::WeaponType, kind});
}

void applyOverrides(Unlockable& ability, const ExtraAbilities& extra) {
    if (extra.MultipleOverride != 0)
        replaceMultiple(ability.StatModifier, ability.StatModifier.Multiple * extra.MultipleOverride);
    if (Timer* duration = ability.TimerInfo.DurationTimer.Get(); duration && extra.DurationOverride != 0)
        duration->OverridePeriod(extra.DurationOverride);

    // The duration is dealt with above because an ability without a cooldown may still have one.
    Timer* coolDown = ability.TimerInfo.CoolDownTimer.Get();
    if (!coolDown)
        return;
    if (extra.CooldownOverride != 0) {
        // A single-use ability with an override of 12 starts with 12 seconds left, and after its
        // use waits the long period of 1000. Without a cooldown override, SingleUse changes
        // nothing.
        coolDown->OverridePeriod(extra.SingleUse ? SingleUseCooldownSeconds : extra.CooldownOverride);
        if (extra.SingleUse)
            coolDown->SetTimeLeft(extra.CooldownOverride);
    }
    // This comes last, so it wins over the time left that a single use has just set.
    if (extra.TimeLeftOverride != 0)
        coolDown->SetTimeLeft(extra.TimeLeftOverride);
}

} // namespace

void UnitUpgrades::AddUpgrades(Leveler& receiver, const List& upgrades, bool racial) const {
    const auto& starLevels = GameConstants::EvolveUpgradeRequiredRank;
    for (std::size_t i = 0; i < upgrades.size(); ++i) {
        Unlockable& copy = appendCopy(receiver, *upgrades[i]);
        // The receiver's id keeps copies of one rage ability on different receivers apart. Their
        // unlock level stays that of the template.
        if (IsRageAbility(receiver, copy)) {
            copy.Id += "-" + receiver.Id;
        } else if (copy.Id.empty() && !copy.NeedsPersist) {
            // Only an upgrade without an id that need not persist gets one made up, and with it a
            // star level. The number is the place in the list, so the third upgrade ends in 3 even
            // if the first two have ids of their own.
            copy.Id = Format("{}{}", FlagText(racial), i + 1);
            if (i < starLevels.size())
                copy.UnlockLevel = starLevels[i];
        }
        tagAbility(copy);
    }
}

void UnitUpgrades::AddUpgradesWithAddExtra(const List& upgrades) const {
    for (std::size_t i = 0; i < upgrades.size(); ++i)
        addLadder(*upgrades[i], i);
}

// The first tier keeps the template's id, names and strength. The second upgrade of a list, with
// the id x, becomes x at level 50, x-2 at 300 and so on up to x-6 at 1900. Later tiers are copied
// from the template as well, not from the tier before.
void UnitUpgrades::addLadder(const Unlockable& upgrade, std::size_t position) const {
    // Two classes may each have an upgrade of the same name, so the pool goes by the whole path.
    const std::string poolKey = isEnemy ? upgrade.Owner().Path() : "";
    const bool isShort = upgrade.Id.starts_with(ShortLadderPrefix);
    const std::span<const int> levels = tierLevelsAt(position, isShort);

    Unlockable& first = cloneUnlockable(upgrade, poolKey);
    if (!levels.empty())
        first.UnlockLevel = levels.front();
    // Tier 1 exists already, so counting starts at 2, and the level is at the index one lower. An
    // empty span makes no further tiers.
    for (int tier = 2; tier <= Count(levels); ++tier) {
        Unlockable& copy = cloneUnlockable(upgrade, poolKey);
        const std::string number = std::to_string(tier);
        copy.UnlockLevel = levels[tier - 1];
        copy.Id += "-" + number;
        // The tiers of an enemy's long ladder differ by id but share their names.
        if (isShort || !isEnemy) {
            copy.ReferenceName += " " + number;
            copy.UnlockableName += " " + number;
        }
        // The template's multiple is passed on, so that each tier is weakened from full strength.
        if (!isShort)
            adjustUpgradePercentageChances(copy, tier, upgrade.StatModifier.Multiple);
    }
}

// Base upgrades go to the unit itself, never to a prestige leveler. An enemy's copies unlock by
// themselves and are marked as pooled; for a hero both flags are cleared, whatever the template
// says.
Unlockable& UnitUpgrades::cloneUnlockable(const Unlockable& upgrade, const std::string& poolKey) const {
    Unlockable& copy = appendCopy(unit, upgrade, poolKey);
    if (isEnemy)
        startFromTemplate(copy, upgrade);
    copy.AutoUnlock = copy.IsPooled = isEnemy;
    return copy;
}

// The area type matters only for enemies: a stage boss unlocks its first rank upgrade at 100,
// another enemy there at 250. Ids are left as the template has them.
void UnitUpgrades::AddUpgradesRank(Leveler& receiver, const List& upgrades, AreaType areaType) const {
    const RankLevels levels = isEnemy ? enemyRankLevels(areaType, IsBoss(receiver)) : HeroRankLevels;
    for (std::size_t i = 0; i < upgrades.size(); ++i) {
        Unlockable& copy = appendCopy(receiver, *upgrades[i]);
        if (i < levels.size())
            copy.UnlockLevel = levels[i];
        tagAbility(copy);
    }
}

// The tags come from the unit even when the ability belongs to one of its prestige levelers.
// Heroes lend their weapon kind but no element.
void UnitUpgrades::tagAbility(Unlockable& ability) const {
    addWeaponTypeToAbility(unit, ability);
    if (isEnemy)
        WorldManager::AddDamageTypeToAbility(unit, ability);
}

void AddExtraAbilities(Leveler& unit, const std::vector<ExtraAbilities>& extraAbilities) {
    // Counted once, before anything is added. With 5 unlockables, the second entry that names an
    // ability gets number 7, even if the first was found on the unit and not copied.
    int number = Count(unit.Unlockables);
    for (const ExtraAbilities& extra : extraAbilities) {
        if (!extra.Unlockable)
            continue;
        ++number;
        Unlockable* ability = FindById(unit.Unlockables, extra.Unlockable->Id);
        // The new id takes the place of the template's, so the search by template id will not find
        // this copy for a later entry. An ability that was found is not tagged again.
        if (!ability) {
            ability = &appendCopy(unit, *extra.Unlockable);
            ability->Id = unit.ReferenceName + std::to_string(number);
            ability->AutoUnlock = true;
            ability->UnlockLevel = extra.UnlockLevelOverride != 0 ? extra.UnlockLevelOverride : 1;
            addWeaponTypeToAbility(unit, *ability);
            WorldManager::AddDamageTypeToAbility(unit, *ability);
        }
        applyOverrides(*ability, extra);
    }
}

// Each call on a damage ability appends an element, so call it once per ability. A unit with both
// fire and dark gives dark, which comes first in MainElements.
void WorldManager::AddDamageTypeToAbility(const Leveler& parentLeveler, Unlockable& unlockable) {
    SharedAttributes& tags = unlockable.StatModifier.Attributes;
    if (!HasAttribute(tags, AttributeName::EffectType, AttributeValue::EffectType_Damage))
        return;
    if (const AttributeValue element = firstHeld(parentLeveler.Attributes, MainElements);
        element != AttributeValue::Null)
        tags.push_back({AttributeName::DamageType, element});
}

} // namespace Ravelnor::CurrentGame
