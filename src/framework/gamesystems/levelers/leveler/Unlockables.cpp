/*
 * Answers which unlockables are owned or waiting, unlocks the automatic ones, reacts to unlocks
 * and prices them. unlockableUnlocked is the handler that set-up attaches to each unlockable and
 * prestige leveler; it updates the numbers and the look, then passes the event on. Checks and
 * payments share one path: GetCostsForUnlockableGlobal finds the costs and pricesOf turns them
 * into the prices that the base class works with.
 */
#include "framework/gamesystems/levelers/Leveler.h"

namespace Ravelnor::GameSystems {

namespace {

bool isWaiting(const Unlockable& unlockable, int level) {
    // The level is inclusive: at level 5, an unlock level of 5 qualifies and 6 does not.
    return !unlockable.Unlocked && unlockable.UnlockLevel <= level && !unlockable.IsTemporary();
}

} // namespace

UnlockableList Leveler::GetUnlockables() const {
    return selectUnlockables([](const Unlockable& each) { return !each.IsTemporary(); });
}

UnlockableList Leveler::GetUnlockedUnlockables(bool unlocked) const {
    return selectUnlockables([&](const Unlockable& each) { return each.Unlocked == unlocked && !each.IsTemporary(); });
}

Unlockable* Leveler::GetNextRequiredUnlockable() const {
    return findUnlockable([&](const Unlockable& each) { return each.Required && isWaiting(each, CurrentLevel); });
}

// Returns a single match, not a list, and null when nothing is waiting.
Unlockable* Leveler::GetAvailableUnlockables() const {
    return findUnlockable([&](const Unlockable& each) { return isWaiting(each, CurrentLevel); });
}

bool Leveler::UnlockedUnlockableExists() const {
    // Before Initialize an empty list may only mean that the attached unlockables have not been
    // gathered, so the answer is yes. Afterwards an empty list means no. Temporary effects count
    // here too.
    const bool hasNoListYet = Unlockables.empty() && !IsInitialized;
    return hasNoListYet || findUnlockable([](const Unlockable& each) { return each.Unlocked; });
}

/// The result is whether a global modifier was among those unlocked.
bool Leveler::unlockAutoUnlockables(bool raiseEvents) {
    const auto isDue = [&](const Unlockable& each) { return each.AutoUnlock && isWaiting(each, CurrentLevel); };
    bool affectsGlobal = false;
    // The due ones are selected up front, so handlers that change Unlockables during an unlock
    // don't disturb the loop. IsUnlockable is asked just before each unlock and so sees what the
    // earlier ones changed.
    for (const Ref<Unlockable>& unlockable : selectUnlockables(isDue)) {
        if (unlockable->IsUnlockable()) {
            unlockable->Unlock(raiseEvents);
            affectsGlobal = affectsGlobal || unlockable->StatModifier.IsGlobal;
        }
    }
    return affectsGlobal;
}

void Leveler::unlockableUnlocked(Unlockable& unlockable, bool unlocked) {
    // Runs for locking as well as unlocking. Active unlockables don't recalculate here; theirs
    // comes through the unlockableChanged subscriptions.
    if (unlockable.UnlockableType == UnlockType::Passive && unlockable.StatModifier.StatType)
        RecalculateAllStatsAndCostsForCurrentLevel(unlockable.StatModifier.IsGlobal, false);
    if (unlocked && unlockable.UseForDisplay)
        adoptLook(&unlockable);
    // Unlocks in a prestige leveler arrive here too. They can change the look, but as their parent
    // is another leveler they do not activate this one.
    if (unlocked && unlockable.ParentLeveler.Get() == this)
        SetActive(true);
    OnUnlockableUnlocked.Raise(unlockable, unlocked);
}

StatList Leveler::GetCostsForUnlockableGlobal(const Unlockable& unlockable) {
    if (unlockable.CostOverride != 0) {
        // One stat is created on first need and reused, so the next override overwrites what an
        // earlier returned list shows. Read the result before asking for another price.
        if (!unlockableCostOverride)
            unlockableCostOverride = getClonedStat(false);
        unlockableCostOverride->SetValueComputedGlobal(unlockable.CostOverride, false, true);
        unlockableCostOverride->StatType = unlockable.CostOverrideStatType;
        return {unlockableCostOverride};
    }

    StatList costs = CostsForLevelGlobal(unlockable.UnlockLevel);
    // Costs with a base value of 0 are dropped. The rest are scaled: a global cost of 200 with a
    // multiple of 0.5 becomes 100.
    std::erase_if(costs, [](const Ref<Stat>& cost) { return cost->BaseValue == 0; });
    for (const Ref<Stat>& cost : costs)
        cost->SetValueComputedGlobal(cost->ValueComputedGlobal() * unlockable.CostToUnlockMultiple, false, true);
    return costs;
}

std::vector<LevelerBase::Price> Leveler::pricesOf(const Unlockable& unlockable) {
    std::vector<Price> prices;
    // The flag is true for an override whatever the stat's base value; otherwise the base value
    // must be positive.
    for (const Ref<Stat>& cost : GetCostsForUnlockableGlobal(unlockable))
        prices.push_back(
            {cost->StatType, cost->ValueComputedGlobal(), unlockable.CostOverride != 0 || cost->BaseValue > 0});
    return prices;
}

bool Leveler::canMeetCosts(const StatList& availableStats, int numberOfLevels, const Unlockable* unlockable) {
    // For an unlockable the number of levels plays no part; its own price decides.
    return unlockable ? canPay(availableStats, pricesOf(*unlockable))
                      : LevelerBase::canMeetCosts(availableStats, numberOfLevels, nullptr);
}

void Leveler::SubtractCostForUnlockable(Stat& availableStat, const Unlockable& unlockable) {
    payFrom(availableStat, pricesOf(unlockable));
}

void Leveler::SubtractCostsForUnlockable(const StatList& availableStats, const Unlockable& unlockable) {
    pay(availableStats, pricesOf(unlockable));
}

} // namespace Ravelnor::GameSystems
