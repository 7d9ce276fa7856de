/*
 * Buys, values and refunds the ranks that heroes pay for with shards. AutoRank hands the party to
 * a RankBuyer, which first lifts ranks below the average and then raises all of them together,
 * each purchase going through BuyPrestigeLevel. The wallet is held by reference, so what one
 * purchase spends is already gone when the next is checked. A refund is worked out from current
 * levels, so it has to be totalled before any level is reset.
 */
#include "game/world/ConstantsManager.h"

#include "framework/gamesystems/levelers/Leveler.h"
#include "game/battle/party/Party.h"
#include "game/world/units/UnitParts.h"
#include <algorithm>

namespace Ravelnor::CurrentGame {

namespace {

// Bounds each phase of AutoRank, so a rich wallet cannot keep one call looping without end.
constexpr int MaxPasses = 100;

// The list is const but the Stat returned is not, so writing to it changes the wallet itself.
Stat& shardsIn(const StatList& currencies) {
    return Require(FindStat(currencies, StatCode::ExtraCurrency1));
}

/// One call of AutoRank.
class RankBuyer {
public:
    RankBuyer(const Party& party, const StatList& wallet, int ranksPerPurchase, bool withEvents)
        : currencies(wallet), buyCount(ranksPerPurchase), raiseEvents(withEvents) {
        for (const Ref<Leveler>& hero : party.Levelers())
            ranks.push_back(&RankLevelerOf(*hero));
    }

    bool BoughtAny = false;

    /// False when the shards ran out.
    bool LiftThoseBelowAverage() {
        // The average is taken afresh on each pass. Levels 1, 2, 6 bought singly become 2, 3, 6,
        // then 3, 4, 6, then 4, 5, 6, then 5, 5, 6 and at last 6, 6, 6, where none lags.
        for (int pass = 0; pass < MaxPasses; ++pass) {
            const std::vector<Leveler*> lagging = belowAverage(openRanks());
            if (lagging.empty())
                break;
            if (buyForEach(lagging) < Count(lagging))
                return false;
        }
        return true;
    }

    void RaiseAllAlike() {
        // The estimate may be too low, since it prices all ranks like the lowest, so a pass can
        // still stop partway. A pass that buys nothing ends the loop, as when all ranks are at
        // their maximum.
        for (int pass = 0; pass < MaxPasses && shardsIn(currencies).HasEnough(estimateForOnePass()); ++pass)
            if (buyForEach(openRanks()) == 0)
                break;
    }

private:
    static bool isLower(const Leveler* a, const Leveler* b) { return a->CurrentLevel < b->CurrentLevel; }

    /// Those below their maximum, lowest first.
    std::vector<Leveler*> openRanks() const {
        std::vector<Leveler*> open = ranks;
        std::erase_if(open, [](const Leveler* rank) { return rank->CurrentLevel >= rank->MaxLevels; });
        // Lowest first, so scarce shards go to those furthest behind; the stable sort keeps party
        // order among equals.
        std::stable_sort(open.begin(), open.end(), isLower);
        return open;
    }

    static std::vector<Leveler*> belowAverage(std::vector<Leveler*> some) {
        double total = 0;
        for (const Leveler* rank : some)
            total += rank->CurrentLevel;
        const double count = Count(some);
        // Compares level times count with the total, which avoids a division. For 1, 2, 6 the
        // total is 9: 3 and 6 fall below it and stay, 18 does not. Equal levels leave nobody.
        std::erase_if(some, [&](const Leveler* rank) { return rank->CurrentLevel * count >= total; });
        return some;
    }

    double estimateForOnePass() const {
        // Dereferencing the minimum needs at least one rank; AutoRank turns an empty party away
        // beforehand.
        Leveler& lowest = **std::min_element(ranks.begin(), ranks.end(), isLower);
        return lowest.CostForMultipleLevelsGlobal(buyCount, 0).ValueComputedGlobal() * Count(ranks);
    }

    /// How many were bought before the first that could not be paid.
    int buyForEach(const std::vector<Leveler*>& some) {
        int bought = 0;
        for (Leveler* rank : some) {
            if (!ConstantsManager::BuyPrestigeLevel(*rank, buyCount, currencies, raiseEvents))
                break;
            BoughtAny = true;
            ++bought;
        }
        return bought;
    }

    std::vector<Leveler*> ranks;
    const StatList& currencies;
    int buyCount;
    bool raiseEvents;
};

} // namespace

double ConstantsManager::GetTotalShardsSpentOnRank(Leveler& hero) {
    Leveler& rank = RankLevelerOf(hero);
    return rank.CurrentLevel > 0 ? rank.CostForMultipleLevelsGlobal(rank.CurrentLevel, 1).ValueComputedGlobal() : 0;
}

double ConstantsManager::GetTotalShardsSpentOnRank(const LevelerList& heroes) {
    double total = 0;
    for (const Ref<Leveler>& hero : heroes)
        total += GetTotalShardsSpentOnRank(*hero);
    return total;
}

bool ConstantsManager::BuyPrestigeLevel(Leveler& leveler, int buyCount, const StatList& currencies, bool raiseEvents) {
    // Buys no more than the levels left: at 8 of 10, a request for 5 becomes 2. At the maximum it
    // becomes 0 and the purchase is refused with nothing spent.
    buyCount = std::min(buyCount, leveler.MaxLevels - leveler.CurrentLevel);
    if (buyCount < 1 || !leveler.CanLevelUp(currencies, buyCount))
        return false;

    leveler.SubtractCostsForLevel(currencies, buyCount);
    if (buyCount == 1)
        leveler.LevelUp(raiseEvents);
    else // always activating: ranks give nothing while their leveler is inactive, as it is after a refund
        leveler.SetLevel(leveler.CurrentLevel + buyCount, true, true);
    return true;
}

void ConstantsManager::ReclaimAllShards(Party& heroesActive, const StatList& currencies, bool resetReclaimCosts) {
    const LevelerList heroes = heroesActive.Levelers();
    Stat& shards = shardsIn(currencies);
    // Must come before the loop: once the levels are 0, the amount spent would also come out as 0.
    shards.SetValue(shards.Value() + GetTotalShardsSpentOnRank(heroes), true, false);

    for (const Ref<Leveler>& hero : heroes) {
        Leveler& rank = RankLevelerOf(*hero);
        rank.SetLevel(0, true, true);
        rank.SetActive(false);
        if (resetReclaimCosts)
            hero->CostInfo.PremiumCost->SetValue(0, true, false);
    }
}

bool ConstantsManager::AutoRank(Party& heroesActive, const StatList& currencies, int buyCount, bool raiseEvents) {
    if (heroesActive.Count() == 0)
        return false;
    RankBuyer buyer(heroesActive, currencies, buyCount, raiseEvents);
    if (buyer.LiftThoseBelowAverage())
        buyer.RaiseAllAlike();
    return buyer.BoughtAny;
}

} // namespace Ravelnor::CurrentGame
