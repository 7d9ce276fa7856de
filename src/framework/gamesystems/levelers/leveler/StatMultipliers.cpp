/*
 * Applies the factors of unlockables and prestige levelers on top of the base calculation of a
 * stat or cost. calculateStatForLevel takes the base result, then each counting prestige leveler's
 * curve and modifiers, then this leveler's own modifiers. Local factors change the computed value
 * itself, while global ones are gathered in a separate global value.
 * RecalculateStatsForCurrentLevel tells listeners once the numbers are done.
 */
#include "framework/gamesystems/levelers/Leveler.h"

namespace Ravelnor::GameSystems {

namespace {

/// A modifier with attributes acts through the attribute bonuses instead, unless it is a temporary effect's.
bool actsDirectlyOn(const Unlockable& unlockable, const Stat& stat, bool isCost) {
    const StatModifier& modifier = unlockable.StatModifier;
    // The test that StatType is set keeps a modifier without a stat from matching a stat that has
    // no type either.
    return unlockable.IsModifierInForce() && modifier.ModifyCostsOnly == isCost && modifier.StatType &&
           modifier.StatType == stat.StatType && (modifier.CountAttributes <= 0 || unlockable.IsTemporary());
}

} // namespace

void Leveler::SetCacheValid(bool valid) {
    LevelerBase::SetCacheValid(valid);
    attributesCache.IsValid = valid;
}

void Leveler::RecalculateStatsForCurrentLevel(const Unlockable* unlockable) {
    calculateLevelUpCostsAndStats(true);
    OnStatsAndCostsRecalculated.Raise(*this, unlockable && unlockable->StatModifier.IsGlobal);
}

void Leveler::calculateStatsForCurrentLevel(const StatList& list, const Curve& curve, bool isCost, bool readOnly) {
    // The values are about to be worked out anew, so the cached attributes are marked stale first,
    // even for a read-only pass.
    attributesCache.IsValid = false;
    LevelerBase::calculateStatsForCurrentLevel(list, curve, isCost, readOnly);
}

void Leveler::calculateStatForLevel(int level, Stat& stat, const Curve& curve, bool isCost, bool readOnly) {
    LevelerBase::calculateStatForLevel(level, stat, curve, isCost, readOnly);
    for (const Ref<Leveler>& prestige : PrestigeLevelers) {
        // Prestige levelers act on stats only; costs skip them entirely.
        if (isCost || !prestige->countsAsPrestige())
            continue;
        // A base value of 1 yields the bare factor: if the curve makes 1.5 of it, a stat of 200
        // becomes 300. Without a curve the factor is 1. A stat with its curve disabled skips this
        // step but still gets the modifiers below.
        if (!stat.CurveDisabled)
            stat.SetValueComputed(stat.ValueComputed() * prestige->prestigeFactor(1, stat.Code()));
        prestige->addStatModifiersFromUnlockables(stat, false, readOnly);
    }
    addStatModifiersFromUnlockables(stat, isCost, readOnly);
}

double Leveler::prestigeFactor(double baseValue, StatCode code) const {
    return CurveInfo.StatCurve ? CurveInfo.StatCurve(CurrentLevel, BaseLevelForCurveStats, baseValue, code) : baseValue;
}

/// Local factors go into the stat's own value. The product of the global ones is what this leveler offers the others.
void Leveler::addStatModifiersFromUnlockables(Stat& stat, bool isCost, bool readOnly) const {
    // A leveler still being set up, or one that is only being read, changes the global value
    // without raising events.
    const bool raiseEvents = IsInitialized && !readOnly;
    double globalProduct = 0; // none yet
    for (std::size_t i = 0; i < Unlockables.size(); ++i) {
        const Unlockable* unlockable = Unlockables[i].Get();
        if (!unlockable || !actsDirectlyOn(*unlockable, stat, isCost))
            continue;
        const double multiple = GetUnlockableMultiple(*unlockable, &stat, stat.Code(), isCost);
        // Local factors compound: 100 with factors 1.2 and 1.5 becomes 120 and then 180. An active
        // leveler collects global factors in the product instead, and an inactive one sets the
        // global value to 0.
        if (!unlockable->StatModifier.IsGlobal)
            stat.SetValueComputed(multiple * stat.ValueComputed());
        else if (IsActive)
            globalProduct = globalProduct == 0 ? multiple : globalProduct * multiple;
        else
            stat.SetValueComputedGlobal(0, false, raiseEvents);
    }
    if (globalProduct != 0) {
        const double before = stat.ValueComputedGlobal();
        // A global value of 0 counts as none yet, so multiplying by it would lose the product.
        // With 2 already there and a product of 3, the result is 6.
        stat.SetValueComputedGlobal(before == 0 ? globalProduct : globalProduct * before, true, raiseEvents);
    }
}

double Leveler::GetUnlockableMultiple(const Unlockable& unlockable, const Stat* stat, StatCode statCode,
                                      bool isCost) const {
    const double own = unlockable.GetStatModifierMultiple(0);
    const Leveler* owner = unlockable.ParentLeveler.Get();
    // Costs, stats with their curve disabled and unlockables whose parent has no such curve use
    // the plain multiple.
    if (isCost || (stat && stat->CurveDisabled) || !owner || !owner->CurveInfo.UnlockableStatCurve)
        return own;

    const StatCode code = stat && stat->StatType ? stat->Code() : statCode;
    const double curved = owner->CurveInfo.UnlockableStatCurve(CurrentLevel, BaseLevelForCurveStats, own, code,
                                                               unlockable.StatModifier.Attributes);
    double withPrestige = 1;
    for (const Ref<Leveler>& prestige : PrestigeLevelers)
        if (prestige->countsAsPrestige())
            withPrestige *= prestige->prestigeFactor(curved, stat ? stat->Code() : StatCode::Null);
    // The prestige factor was computed from the curved multiple and already contains it, so it
    // replaces that multiple. With 1.5 curved and one prestige curve that doubles its base, the
    // result is 3. If no prestige leveler counts, the product stays 1 and the curved multiple is
    // used.
    return withPrestige != 1 ? withPrestige : curved;
}

} // namespace Ravelnor::GameSystems
