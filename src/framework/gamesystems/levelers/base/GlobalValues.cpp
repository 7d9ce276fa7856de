/*
 * Works out the values that stats and costs have once the active global levelers have had their
 * say. For each stat or cost, the factors with a matching code are multiplied together and applied
 * to the locally computed value, and the result is written onto the working copies that
 * GetStatsForLevel and GetCostsForLevel hand out. getStatsGlobal puts a time-limited cache in
 * front of this: a refresh moves the results into a second, longer-lived set of copies and then
 * reports the changes to listeners.
 */
#include "framework/gamesystems/levelers/Leveler.h"

#include <algorithm>

namespace Ravelnor::GameSystems {

namespace {

/// A factor that a global leveler puts on everyone's stats of one code.
struct GlobalFactor {
    StatCode Code;
    double Factor;
};

/// Few stats carry a factor, so they are gathered in one walk rather than searched for each stat.
std::vector<GlobalFactor> globalFactorsOf(const LevelerList& levelers) {
    std::vector<GlobalFactor> factors;
    for (const Ref<Leveler>& each : levelers) {
        const Leveler* leveler = each.Get();
        if (!leveler || !leveler->IsActive)
            continue;
        // A zero global value counts as no factor. Where several stats of one leveler share a
        // code, just the one that FindStat returns is taken, so a duplicate does not multiply
        // twice.
        for (const Ref<Stat>& stat : leveler->Stats)
            if (stat->ValueComputedGlobal() != 0 && FindStat(leveler->Stats, stat->Code()) == stat.Get())
                factors.push_back({stat->Code(), stat->ValueComputedGlobal()});
    }
    return factors;
}

} // namespace

// The returned list is the shared working list, so a later call for another level overwrites it;
// read it before asking again.
const StatList& LevelerBase::StatsForLevelGlobal(int level, bool readOnly) {
    const StatList& copies = GetStatsForLevel(level);
    const auto factors = GlobalLevelers ? globalFactorsOf(*GlobalLevelers) : std::vector<GlobalFactor>();
    for (const Ref<Stat>& copy : copies) {
        const StatCode code = copy->Code();
        // Starting from 1 leaves a stat without factors at its computed value. With factors 2 and
        // 1.5 on its code, a computed 10 becomes 30.
        double product = 1;
        for (const GlobalFactor& factor : factors)
            if (factor.Code == code && copy->StatType)
                product *= factor.Factor;
        copy->SetValueComputedGlobal(product * copy->ValueComputed(), false, !readOnly && IsInitialized);
    }
    return copies;
}

double LevelerBase::globalCostFactor(const Stat& cost) const {
    double product = 1;
    if (!GlobalLevelers)
        return product;
    for (const Ref<Leveler>& each : *GlobalLevelers) {
        const Leveler* leveler = each.Get();
        if (!leveler || !leveler->IsActive)
            continue;
        const Stat* match = FindStat(leveler->CostInfo.LevelUpCosts, cost.StatType);
        // Zero is passed over here too, since multiplying by it would make the cost free whatever
        // the other levelers say.
        if (match && match->ValueComputedGlobal() != 0)
            product *= match->ValueComputedGlobal();
    }
    return product;
}

Stat& LevelerBase::costForLevelGlobal(Stat& cost) const {
    cost.SetValueComputedGlobal(globalCostFactor(cost) * cost.ValueComputed(), false, false);
    return cost;
}

const StatList& LevelerBase::CostsForLevelGlobal(int level) {
    const StatList& copies = GetCostsForLevel(level);
    for (const Ref<Stat>& copy : copies)
        costForLevelGlobal(*copy);
    return copies;
}

Stat& LevelerBase::CoolDownTimeCostGlobal() {
    return costForLevelGlobal(*CostInfo.CoolDownTimeCost);
}

void LevelerBase::SetCacheValid(bool valid) {
    statsCache.IsValid = valid;
    if (!valid && !statCache.empty())
        statCache.clear();
}

const StatList& LevelerBase::getStatsGlobal(bool allowFromCache, bool readOnly) {
    // readOnly matters only when a refresh takes place; a fresh cache is returned as it stands.
    if (!allowFromCache || !statsCache.IsFresh(CacheTimeout))
        refreshStatsGlobal(readOnly);
    return cacheStatsGlobal;
}

/// Listeners hear only when every copy is up to date: a question of theirs overwrites the list that is being read.
void LevelerBase::refreshStatsGlobal(bool readOnly) {
    struct Change {
        Ref<Stat> Copy;
        double OldValue;
    };
    std::vector<Change> changes;

    // An inactive leveler may stand at level 0, and its stats are then shown as for level 1.
    const StatList& computed = StatsForLevelGlobal(std::max(CurrentLevel, 1), readOnly);
    while (cacheStatsGlobal.size() < computed.size())
        cacheStatsGlobal.push_back(getClonedStat(PoolClonedStats));
    for (std::size_t i = 0; i < computed.size(); ++i) {
        const Stat& entry = *computed[i];
        Stat& copy = *cacheStatsGlobal[i];
        // Read before the copy is overwritten, because the copy itself is the sole record of the
        // previous value.
        const double oldValue = copy.ValueComputedGlobal();
        copy.TakeIdentity(entry);
        copy.TakeSettings(entry);
        copy.SetMaxValue(entry.MaxValue());
        copy.SetValueComputedGlobal(entry.ValueComputedGlobal(), true, false);
        if (!readOnly && copy.ValueComputedGlobal() != oldValue)
            changes.push_back({copy, oldValue});
    }
    // Marked before the events go out, so that a listener asking for the cached stats gets this
    // list instead of starting another refresh from within the event.
    statsCache.MarkRefreshed();

    for (const Change& change : changes)
        change.Copy->OnValueComputedGlobalChanged.Raise(*change.Copy, change.OldValue,
                                                        change.Copy->ValueComputedGlobal());
}

} // namespace Ravelnor::GameSystems
