/*
 * Works out what one or more levels cost and how many a currency can buy, and takes the payment.
 * PriceWalk steps through the levels, sumOfLevels totals one cost, and pricesFrom gathers those
 * totals for canPay to check and for pay or payFrom to subtract. Paying does not check the
 * balance, so canMeetCosts belongs before it. Both price from NextLevel(), so the level should
 * rise only after the payment.
 */
#include "framework/gamesystems/unlockables/Unlockable.h"

#include <algorithm>

namespace Ravelnor::GameSystems {

namespace {

constexpr int MostLevelsAtOnce = 500;

} // namespace

/// Prices one cost level after level, in its working copy.
class LevelerBase::PriceWalk {
public:
    // costIndex must name an existing cost, as the result of At is dereferenced at once. The cache
    // is keyed by level alone, so only cost 0 uses it; a second cost would mix its prices in.
    PriceWalk(LevelerBase& owner, int costIndex, int firstLevel)
        : Cost(*At(owner.GetCostsForLevel(firstLevel), costIndex)), leveler(owner), first(firstLevel),
          globalFactor(owner.globalCostFactor(Cost)), remembers(owner.IsStaticLevelUpCosts && costIndex == 0) {}

    Stat& Cost;

    /// The price of the level that lies so many steps after the first.
    double PriceAt(int step) {
        const int level = ToInt(static_cast<double>(first) + step);
        if (remembers && step > 0)
            if (const auto known = leveler.statCache.find(level); known != leveler.statCache.end())
                return Show(known->second);

        leveler.calculateStatForLevel(level, Cost, leveler.costCurve(), true, true);
        // With a factor of 0.9, a computed 200 is shown as 180. The calculation above clears the
        // global value, so Show must come after it.
        const double price = Show(globalFactor * Cost.ValueComputed());
        if (remembers)
            leveler.statCache[level] = price;
        return price;
    }

    /// Makes an amount the copy's global value, by the copy's rules of rounding.
    double Show(double amount) {
        Cost.SetValueComputedGlobal(amount, false, false);
        return Cost.ValueComputedGlobal();
    }

private:
    LevelerBase& leveler;
    int first;
    double globalFactor; // the same at every level
    bool remembers;
};

Stat& LevelerBase::sumOfLevels(int costIndex, int levels, int startLevel) {
    PriceWalk walk(*this, costIndex, startLevel);
    double sum = 0;
    // Three levels from 5 are 5, 6 and 7. Each price is rounded before it is added, so under
    // whole-number rounding 10.4 twice makes 20, not 21.
    for (int step = 0; step < levels; ++step)
        sum += walk.PriceAt(step);
    walk.Show(sum);
    return walk.Cost;
}

Stat& LevelerBase::CostForMultipleLevelsGlobal(int levels, int startLevel) {
    return sumOfLevels(0, levels, startLevel == 0 ? NextLevel() : startLevel);
}

Stat& LevelerBase::CostForMaximumLevelsGlobal(const Stat* stat, int& maximumLevelsCanAfford) {
    const int levelsLeft = MaxLevels == 0 ? MostLevelsAtOnce : ToInt(static_cast<double>(MaxLevels) - CurrentLevel);
    PriceWalk walk(*this, 0, NextLevel());
    double sum = 0;
    int count = 0;
    for (; count < MostLevelsAtOnce; ++count) {
        const double price = walk.PriceAt(count);
        // With 60 to spend and prices of 10, 20 and 40, the sum stops at 30 and the count at 2.
        // Without a stat, only the level limits end the loop.
        if ((stat && stat->Value() < sum + price) || count >= levelsLeft)
            break;
        sum += price;
    }
    maximumLevelsCanAfford = count;
    // A sum of 0 leaves the last price tried in place: with 5 to spend and a next level at 10, the
    // count is 0 and the cost reads 10.
    if (sum != 0)
        walk.Show(sum);
    return walk.Cost;
}

/// What so many levels cost in each currency. A cost with a base value of 0 only carries a bonus, and is no price.
std::vector<LevelerBase::Price> LevelerBase::pricesFrom(int level, int numberOfLevels) {
    std::vector<Price> prices;
    for (int index = 0; index < Count(Costs()); ++index) {
        if (At(Costs(), index)->BaseValue == 0)
            continue;
        const Stat& sum = sumOfLevels(index, numberOfLevels, level);
        // A base value below 0 makes a price that canPay still tests but pay passes over.
        prices.push_back({sum.StatType, sum.ValueComputedGlobal(), sum.BaseValue > 0});
    }
    return prices;
}

bool LevelerBase::canPay(const StatList& wallet, const std::vector<Price>& prices) {
    // An empty price list counts as payable, while a currency missing from the wallet fails.
    return std::all_of(prices.begin(), prices.end(), [&](const Price& price) {
        const Stat* currency = FindStat(wallet, price.Currency);
        return currency && currency->HasEnough(price.Amount);
    });
}

void LevelerBase::pay(const StatList& wallet, const std::vector<Price>& prices) {
    for (const Price& price : prices)
        if (Stat* currency = FindStat(wallet, price.Currency); currency && price.IsCharged)
            currency->Subtract(price.Amount, false, true);
}

void LevelerBase::payFrom(Stat& currency, const std::vector<Price>& prices) {
    const auto price = std::find_if(prices.begin(), prices.end(),
                                    [&](const Price& each) { return each.Currency == currency.StatType; });
    if (price != prices.end())
        currency.Subtract(price->Amount, false, true);
}

bool LevelerBase::canMeetCosts(const StatList& availableStats, int numberOfLevels, const Unlockable* unlockable) {
    if (!unlockable)
        return CurrentLevel < MaxLevels && canPay(availableStats, pricesFrom(NextLevel(), numberOfLevels));

    // An unlockable is priced once, at the level that unlocks it, whatever numberOfLevels says:
    // 200 with a multiple of 1.5 needs 300.
    std::vector<Price> prices = pricesFrom(unlockable->UnlockLevel, 1);
    for (Price& price : prices)
        price.Amount *= unlockable->CostToUnlockMultiple;
    return canPay(availableStats, prices);
}

void LevelerBase::SubtractCostsForLevel(const StatList& availableStats, int numberOfLevels) {
    pay(availableStats, pricesFrom(NextLevel(), numberOfLevels));
}

void LevelerBase::SubtractCostForLevel(Stat& availableStat, int numberOfLevels) {
    payFrom(availableStat, pricesFrom(NextLevel(), numberOfLevels));
}

} // namespace Ravelnor::GameSystems
