/*
 * Plays for the user while the matching boosts run: it fires rage abilities, buys upgrades and
 * levels up heroes. monitorAutoRage is an endless routine that looks once a second, while the two
 * buying methods run to completion on each call. Both of those draw random heroes from the active
 * party in passes of five and stop after a pass that achieves nothing. The boost and the party
 * size are checked again before every pass.
 */
#include "framework/gamesystems/Ids.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/gamesystems/levelers/LevelerExtensions.h"
#include "framework/utilities/RandomNumberManager.h"
#include "game/battle/BattleController.h"
#include "game/battle/party/Party.h"
#include "game/director/GameManager.h"
#include "game/world/ConstantsManager.h"
#include "game/world/WorldManager.h"

#include <span>

namespace Ravelnor::CurrentGame {

namespace {

constexpr double AutoRageCheckSeconds = 1;
constexpr std::int64_t BossRageDelaySeconds = 1;
constexpr int PicksPerPass = 5;
// Together with PicksPerPass this limits one call to 50 * 5 = 250 levels.
constexpr int MostLevelUpPasses = 50;

// Each kind has a boost for each orientation, and either switches it on.
constexpr const char* AutoLevelUpBoosts[] = {"B09", "B10"};
constexpr const char* AutoRageBoosts[] = {"B11", "B12"};
constexpr const char* AutoUpgradeBoosts[] = {"B16", "B17"};

// One running boost out of the ids is enough. Ids that are not in the list, and boosts with
// nothing to display, count as not running.
bool isRunning(const LevelerList& boosts, std::span<const char* const> ids) {
    for (const char* id : ids)
        if (const Leveler* boost = FindById(boosts, id))
            if (const Unlockable* effect = boost->GetUnlockableForDisplay();
                effect && effect->CurrentUseType == InUseType::InUse)
                return true;
    return false;
}

// The party must not be empty; callers check Count() before each draw. The same hero can be drawn
// more than once in a pass.
Leveler& pickHero(const Party& party) {
    return *party.Levelers().at(RandomNumberManager::Range(0, party.Count()));
}

} // namespace

Routine GameManager::monitorAutoRage() {
    while (true) {
        if (HeroesActive->Count() > 0 && isRunning(Boosts, AutoRageBoosts)) {
            const BattleController* battle = WorldManager::Instance()->BattleController.Get();
            // Walks a copy of the list, so a change to the party caused by Use() cannot invalidate
            // the loop.
            for (const Ref<Leveler>& hero : std::vector(HeroesActive->Levelers())) {
                if (!battle || !battle->IsBattleActive || !IsMaxRage(*hero) || !IsAlive(*hero))
                    continue;
                // On a boss level rage is held back until the battle has lasted a second, so it
                // goes off on a later check.
                if (battle->IsBossLevel && battle->BattleLength < BossRageDelaySeconds)
                    continue;
                if (Unlockable* rage = GetRageAbility(*hero))
                    rage->Use();
            }
        }
        co_await Wait(AutoRageCheckSeconds);
    }
}

void GameManager::autoBuyUpgradeIfEnabled() {
    if (HeroesActive->Count() == 0 || !isRunning(Boosts, AutoUpgradeBoosts))
        return;
    Stat& gold = Balance(StatCode::Gold);
    bool bought = true;
    // There is no cap on passes; spending and the shrinking set of upgrades end the loop. Since
    // heroes are drawn at random, five poor draws can also end it while another hero could still
    // buy something.
    while (bought && HeroesActive->Count() > 0 && isRunning(Boosts, AutoUpgradeBoosts)) {
        bought = false;
        for (int pick = 0; pick < PicksPerPass && HeroesActive->Count() > 0; ++pick) {
            Leveler& hero = pickHero(*HeroesActive);
            UnlockableList candidates;
            for (const Ref<Unlockable>& unlockable : hero.GetUnlockedUnlockables(false))
                if (unlockable->IsUnlockable())
                    candidates.push_back(unlockable);
            if (candidates.empty())
                continue;
            std::stable_sort(candidates.begin(), candidates.end(),
                             [](auto& a, auto& b) { return a->UnlockLevel < b->UnlockLevel; });
            // The candidate with the lowest UnlockLevel, whatever its price; the stable sort
            // leaves ties in the hero's own order. If it is too expensive, the hero is passed over
            // for this pick and no other candidate is tried.
            Unlockable& cheapest = *candidates.front();
            const StatList costs = hero.GetCostsForUnlockableGlobal(cheapest);
            if (costs.empty())
                continue;
            // Only the first cost is read, and it is paid in gold.
            const double price = costs.front()->ValueComputedGlobal();
            if (!gold.HasEnough(price))
                continue;
            gold.Subtract(price, false, true);
            cheapest.Unlock(true);
            bought = true;
        }
    }
}

void GameManager::autoLevelUpIfEnabled() {
    if (HeroesActive->Count() == 0 || !isRunning(Boosts, AutoLevelUpBoosts))
        return;
    bool levelled = true;
    for (int pass = 0;
         levelled && pass < MostLevelUpPasses && HeroesActive->Count() > 0 && isRunning(Boosts, AutoLevelUpBoosts);
         ++pass) {
        levelled = false;
        for (int pick = 0; pick < PicksPerPass && HeroesActive->Count() > 0; ++pick) {
            Leveler& hero = pickHero(*HeroesActive);
            // Affordability is checked for exactly the one level that is then paid for and gained,
            // so a hero drawn again is checked afresh.
            if (!hero.CanLevelUp(Currencies, 1))
                continue;
            hero.SubtractCostsForLevel(Currencies, 1);
            hero.LevelUp(true);
            levelled = true;
        }
    }
}

} // namespace Ravelnor::CurrentGame
