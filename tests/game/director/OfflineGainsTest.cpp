/*
 * Hands made-up absences to OfflineGains::For and compares the gold, stages and boost factors that
 * come back, then takes ThrottlingCheck through stretches of slow checks. The helper away() builds
 * a plain absence, and the tests change the bonuses or boosts they are about. Times are counted
 * from the fixed instant Left, so the expected numbers do not depend on when the tests run.
 */
#include "game/director/OfflineGains.h"
#include "game/director/ThrottlingCheck.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Ravelnor::CurrentGame {
namespace {

const DateTime Left = DateTime::From(2026, 3, 3, 10);
constexpr double Hour = 3600;

/// A stage pays its own number in coins, so the test can tell at which stage the gold was reckoned.
Absence away(double seconds, int stage, double highest) {
    return {.From = Left,
            .Until = Left.AddSeconds(seconds),
            .Stage = stage,
            .HighestStage = highest,
            .StageReward = [](int paidAt) { return static_cast<double>(paidAt); }};
}

TEST(OfflineGainsTest, TheWindowsCapTheGoldButNotTheTimeShown) {
    // Of the 36000 s away, 28800 s are paid: 1920 payments of 20 coins, or 38400 gold. Stage 40 is
    // already half of 80, so no stage is gained.
    const OfflineGains gains = OfflineGains::For(away(10 * Hour, 40, 80));
    EXPECT_EQ(gains.Seconds, 36000);
    EXPECT_EQ(gains.Gold, std::ceil(28800.0 / 15 * (40 * 0.5))) << "eight hours of a stage's half reward per 15 s";
    EXPECT_EQ(gains.Stages, 0) << "the cap is half of the highest stage";
}

TEST(OfflineGainsTest, StagesStopAtTheCapAndTheGoldIsReckonedWhereTheyEnd) {
    const OfflineGains belowCap = OfflineGains::For(away(2 * Hour, 500, 1000));
    EXPECT_EQ(belowCap.MaxStageAllowed, 500);
    EXPECT_EQ(belowCap.Stages, 0);
    EXPECT_EQ(belowCap.Gold, std::ceil(7200.0 / 15 * (500 * 0.5)));

    Absence doubledCap = away(2 * Hour, 500, 1000);
    doubledCap.Bonuses.StagingPercentage = 2;
    const OfflineGains gains = OfflineGains::For(doubledCap);
    // Doubling the cap would allow stage 1000, but nine tenths of the highest stage is the
    // ceiling. 0.9f widened to double lies a little under 0.9, so the ceiling is just below 900.
    EXPECT_DOUBLE_EQ(gains.MaxStageAllowed, 1000 * static_cast<double>(0.9f));
    EXPECT_TRUE(gains.ReachedMaxAllowedStageAllowedBonus);
    // Two hours at 60 stages an hour lead from 500 to 620, and the gold is reckoned at 620.
    EXPECT_EQ(gains.Stages, 120);
    EXPECT_EQ(gains.Gold, std::ceil(7200.0 / 15 * (620 * 0.5)));

    // Eight hours would give 480 stages. The last whole stage under the ceiling is 899, which
    // leaves 399.
    doubledCap.Until = Left.AddSeconds(8 * Hour);
    EXPECT_EQ(OfflineGains::For(doubledCap).Stages, 399) << "up to the whole stage below the ceiling";
}

TEST(OfflineGainsTest, StagesAreRoundedToATenthBeforeTheyAreCut) {
    struct Case {
        double Seconds;
        int Stages;
    };
    // At one stage a minute, 2.96 rounds to 3.0 and gives 3, while 2.94 rounds to 2.9 and is cut
    // to 2.
    for (const Case& each : {Case{2.96 * 60, 3}, Case{2.94 * 60, 2}, Case{0.5 * 60, 0}}) {
        Absence absence = away(each.Seconds, 10, 1000);
        absence.Bonuses.StagingPercentage = 2;
        EXPECT_EQ(OfflineGains::For(absence).Stages, each.Stages) << each.Seconds << " s";
    }
}

TEST(OfflineGainsTest, ABoostThatRanOutCountsForItsShareOfTheAbsence) {
    struct Case {
        double EndsAfterSeconds;
        double Factor;
    };
    // The factor is weighted by time: one boosted hour of four gives 1 + 2 * 1/4 = 1.5. A boost
    // that outlasts the absence counts in full, and one that ended before it not at all.
    for (const Case& each : {Case{1 * Hour, 1.5}, Case{5 * Hour, 3}, Case{-2 * Hour, 1}}) {
        Absence absence = away(4 * Hour, 40, 100);
        absence.ExpiredBoosts.GoldPercentage = {Left.AddSeconds(each.EndsAfterSeconds), 3};
        EXPECT_DOUBLE_EQ(OfflineGains::For(absence).Bonuses.GoldPercentage, each.Factor) << each.EndsAfterSeconds;
    }
}

TEST(OfflineGainsTest, NoTimeAwayOrAClockSetBackPaysNothing) {
    // The negative value puts Until before Left; it must pay the same as no time at all, never a
    // negative amount.
    for (const double seconds : {0.0, -3 * Hour}) {
        Absence absence = away(seconds, 10, 1000);
        absence.Bonuses.StagingPercentage = 2;
        absence.ExpiredBoosts.StagingSpeed = {Left.AddSeconds(Hour), 4};
        const OfflineGains gains = OfflineGains::For(absence);
        EXPECT_EQ(gains.Gold, 0) << seconds;
        EXPECT_EQ(gains.Stages, 0) << seconds;
        EXPECT_EQ(gains.StagesPerHour, 60) << "a boost counts only when there is time to share";
    }
}

TEST(ThrottlingCheckTest, ASlowStretchIsPaidOnlyWhenItAddsUpToMoreThanThreeMinutes) {
    // Each slow check adds 3 s to the sum. 60 of them make 180 s, which is not yet more than three
    // minutes; 61 make 183 s.
    for (const int slowChecks : {60, 61}) {
        ThrottlingCheck check;
        DateTime now = Left;
        check.Restart(now);
        // While the checks keep coming 6 s apart nothing is paid. The sum is handed out by the
        // first check that follows after 3 s.
        for (int i = 0; i < slowChecks; ++i)
            EXPECT_EQ(check.Check(now = now.AddSeconds(6), 1), 0);
        EXPECT_EQ(check.Check(now.AddSeconds(3), 1), slowChecks == 60 ? 0 : 183) << slowChecks;
    }
}

} // namespace
} // namespace Ravelnor::CurrentGame
