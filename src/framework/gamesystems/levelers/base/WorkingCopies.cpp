/*
 * Keeps the stat copies on which level values are calculated, so that the configured stats are not
 * overwritten. follow pairs each source with a copy by position, getStatsForLevel runs the curve
 * over the copies, and GetStatsForLevel and GetCostsForLevel choose the sources and the curve.
 * Pooled copies are noted in pooledStats, and releaseCopies returns them after every list has let
 * go of them.
 */
#include "framework/gamesystems/levelers/LevelerBase.h"

#include "framework/utilities/MonoFactoryManager.h"

#include <algorithm>

namespace Ravelnor::GameSystems {

using Utilities::MonoFactoryManager;

namespace {

constexpr const char* CopyName = "GenericStat";
constexpr const char* CopyPool = "genericStatForCloning";

} // namespace

Stat& LevelerBase::getClonedStat(bool pooled) {
    // Without a template the copy is a child of the leveler's object, whatever pooled says, and is
    // not entered in pooledStats.
    if (!GenericStatForCloning)
        return Owner().AddChild(CopyName).Add<Stat>([](Stat& blank) {
            blank.BaseValue = 0;
            blank.NeedsPersist = false;
        });

    // A copy that nobody will give back lies under the leveler, and so goes with it.
    if (!pooled || Owner().IsBeingDestroyed())
        return MonoFactoryManager::Instance()->Clone(*GenericStatForCloning, &Owner(), true, false, "");

    Stat& copy = MonoFactoryManager::Instance()->Clone(*GenericStatForCloning, CopyName, nullptr, CopyPool);
    // An object from the pool may still carry the state of its last use.
    copy.StartFrom(*GenericStatForCloning);
    pooledStats.push_back(copy);
    return copy;
}

void LevelerBase::releaseCopies() {
    // Emptying the list first means that a second call finds nothing to give back.
    const StatList released = std::exchange(pooledStats, {});
    const auto isReleased = [&](const Ref<Stat>& stat) {
        return std::find(released.begin(), released.end(), stat) != released.end();
    };
    // Every list drops its references before the copies go back, since the pool may hand the same
    // objects to somebody else.
    std::erase_if(Stats, isReleased);
    std::erase_if(CostInfo.LevelUpCosts, isReleased);
    tempStats = {};
    tempCosts = {};
    cacheStatsGlobal.clear();
    SetCacheValid(false);

    for (const Ref<Stat>& copy : released)
        if (copy)
            MonoFactoryManager::Instance()->Destroy(*copy, 0, CopyPool);
}

/// Gives the working list one copy for each source.
void LevelerBase::follow(const StatList& sources, WorkingList& working) {
    // Current matches the sources, while Made only grows. Going from 3 sources to 1 and back to 3
    // uses the same three copies throughout, so switching to the activation cost and back makes no
    // new ones.
    working.Current.resize(sources.size());
    for (std::size_t i = 0; i < sources.size(); ++i) {
        const bool isNew = i == working.Made.size();
        if (isNew)
            working.Made.push_back({getClonedStat(PoolClonedStats), nullptr});

        WorkingList::Copy& copy = working.Made[i];
        if (copy.Source != sources[i]) {
            copy.Source = sources[i];
            copy.Target->TakeIdentity(*copy.Source);
            copy.Target->TakeSettings(*copy.Source);
        }
        // The value is taken over once, when the copy is made. Taking it on each call would wipe
        // out what has been gathered on the copy since.
        if (isNew)
            copy.Target->SetValue(copy.Source->Value(), false, false);
        working.Current[i] = copy.Target;
    }
}

const StatList& LevelerBase::getStatsForLevel(int level, const StatList& sources, WorkingList& working,
                                              const Curve& curve, bool isCost) {
    follow(sources, working);
    for (std::size_t i = 0; i < sources.size(); ++i) {
        Stat& copy = *working.Current[i];
        // Costs take their settings anew on each call, whereas stats do so just when follow sees a
        // different source.
        if (isCost)
            copy.TakeSettings(*sources[i]);
        calculateStatForLevel(level, copy, curve, isCost, true);
    }
    return working.Current;
}

const StatList& LevelerBase::GetStatsForLevel(int level) {
    return getStatsForLevel(level, Stats, tempStats, CurveInfo.StatCurve, false);
}

const StatList& LevelerBase::Costs() {
    if (IsActive || !CostInfo.ActivateCost)
        return CostInfo.LevelUpCosts;
    // Kept in a member because the method returns a reference; a local list would be gone by then.
    activationCosts.assign(1, CostInfo.ActivateCost);
    return activationCosts;
}

const Curve& LevelerBase::costCurve() const {
    // An inactive leveler without an activation curve falls back to the ordinary cost curve.
    return !IsActive && CurveInfo.CostCurveActivate ? CurveInfo.CostCurveActivate : CurveInfo.CostCurve;
}

const StatList& LevelerBase::GetCostsForLevel(int level) {
    return getStatsForLevel(level, Costs(), tempCosts, costCurve(), true);
}

} // namespace Ravelnor::GameSystems
