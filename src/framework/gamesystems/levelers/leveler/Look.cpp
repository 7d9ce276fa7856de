/*
 * Picks the unlockable whose look a leveler shows, switches to that look, and takes the visuals
 * out of play. GetUnlockableForDisplay makes the choice and adoptLook records it in lookSource
 * after resetting the look in use. stopVisuals hands energy bars and playing effects back to
 * MonoFactoryManager and ends the ability's effects.
 */
#include "framework/gamesystems/levelers/Leveler.h"

#include "framework/gamesystems/looks/PlayingEffect.h"
#include "framework/utilities/MonoFactoryManager.h"

namespace Ravelnor::GameSystems {

using Utilities::MonoFactoryManager;

namespace {

/// Only an initialized look with a skeleton has a bar of its own. Any other still points at the authored one.
void giveBackEnergyBar(AssetInfoGame& look) {
    if (!look.WorldEnergyBar || !look.Transform || !look.SkeletonAnimation)
        return;
    // The exchange empties the reference before the bar goes back, so a look that stopVisuals
    // reaches twice returns its bar once.
    UnitBar& bar = *std::exchange(look.WorldEnergyBar, nullptr);
    MonoFactoryManager& pools = *MonoFactoryManager::Instance();
    pools.Destroy(bar, 0, pools.PoolOf(bar));
}

} // namespace

Unlockable* Leveler::GetUnlockableForDisplay() const {
    for (const Ref<Leveler>& prestige : PrestigeLevelers)
        if (Unlockable* shown = prestige->IsActive ? prestige->GetUnlockableForDisplay() : nullptr)
            return shown;

    Unlockable* highestOwned = nullptr;
    Unlockable* lowest = nullptr;
    for (const Ref<Unlockable>& each : Unlockables) {
        if (!each || !each->UseForDisplay)
            continue;
        // With unlock levels 1 and 5 owned and 10 still locked, 5 is shown; with none owned, 1 is.
        // Both comparisons are strict, so on equal levels the earlier entry stays.
        if (each->Unlocked && !each->IsTemporary() && (!highestOwned || each->UnlockLevel > highestOwned->UnlockLevel))
            highestOwned = each.Get();
        if (!lowest || each->UnlockLevel < lowest->UnlockLevel)
            lowest = each.Get();
    }
    return highestOwned ? highestOwned : lowest;
}

void Leveler::resetLook() {
    AssetsGame().Reset();
    AssetsUI().Reset();
}

void Leveler::adoptLook(Unlockable* unlockable) {
    if (!unlockable)
        return;
    resetLook();
    lookSource = unlockable;
    // EnergyBarPool reads this flag when the look's Initialize clones the bar. A copy made before
    // keeps the pool it was made for.
    unlockable->AssetsGame.PoolClonedWorldEnergyBar = PoolClonedStats;
}

void Leveler::stopVisuals() {
    giveBackEnergyBar(AssetsGame());
    for (const Ref<Unlockable>& unlockable : Unlockables)
        if (unlockable)
            giveBackEnergyBar(unlockable->AssetsGame);

    for (const Ref<PlayingEffect>& effect : Owner().GetAllInChildren<PlayingEffect>()) {
        effect->Kill();
        MonoFactoryManager::Instance()->Destroy(*effect, 0, PlayingEffect::PoolName);
    }
    if (AssetsGame().AssetInfoAbility)
        AssetsGame().AssetInfoAbility->Kill();
}

} // namespace Ravelnor::GameSystems
