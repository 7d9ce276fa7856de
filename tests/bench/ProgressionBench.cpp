/*
 * Times the pricing of levels and the refresh of global stats on a hero weighed down with upgrades
 * and items. The constructor builds that hero once for each test, and MillisecondsEach averages
 * the work over many runs.
 */
#include "bench/Figures.h"
#include "support/ProgressionTest.h"

#include <cmath>

namespace Ravelnor::GameSystems {

/// A hero late in the game: sixty upgrades, exponential curves, and three hundred items that each give seven bonuses.
class ProgressionBench : public ProgressionTest {
protected:
    static constexpr int Runs = 200;

    ProgressionBench() {
        // Added before the loop that unlocks the hero's upgrades, so the clones are unlocked as
        // well.
        for (int i = 0; i < 60; ++i)
            Hero().Unlockables.push_back(Clone(Owned(Hero(), "Sharpen"), &Hero().Owner()));
        for (int i = 0; i < 300; ++i) {
            Leveler& item = Clone(Banner(), nullptr);
            // Initialised before its bonuses are read and unlocked, and put among the globals
            // last.
            item.Initialize();
            for (const Ref<Unlockable>& bonus : item.GetUnlockables())
                bonus->Unlock(true);
            Globals->push_back(item);
        }
        for (const Ref<Unlockable>& upgrade : Hero().GetUnlockables())
            upgrade->Unlock(true);
        Hero().CurveInfo.CostCurve = [](int level, int, double baseValue, StatCode) {
            // The division is between whole numbers, so the second factor steps once every hundred
            // levels: at level 250 it is 10.75 squared.
            return std::pow(1.07, level) * baseValue * std::pow(10.75, level / 100);
        };
    }

    static double MillisecondsEach(const std::function<void()>& work) {
        const double all = Bench::CpuMilliseconds([&] {
            for (int run = 0; run < Runs; ++run)
                work();
        });
        return all / Runs;
    }
};

TEST_F(ProgressionBench, PricingTheMostLevels) {
    int levels = 0;
    const double taken = MillisecondsEach([&] { Hero().CostForMaximumLevelsGlobal(nullptr, levels); });
    // The price of a level grows with its number, so the time means something only for a known
    // count.
    EXPECT_EQ(levels, 500);
    Bench::Report("pricing 500 levels of a hero", taken, 1, "ms");
}

TEST_F(ProgressionBench, RefreshingGlobalStats) {
    Bench::Report("refreshing a hero's global stats", MillisecondsEach([&] { Hero().StatsGlobalLive(); }), 0.25, "ms");
}

} // namespace Ravelnor::GameSystems
