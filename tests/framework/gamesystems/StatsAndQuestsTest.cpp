/*
 * Checks how a stat stores, limits, rounds and announces its amounts, and how a quest turns rises
 * of a stat into completed and claimable levels. The stat fixture listens to five events of the
 * gold stat and writes each as a line with its old and new value, so tests compare both the order
 * and the numbers. Other stats are authored as small JSON scenes. The quest tests add kills or
 * levels, then claim, restart or run the content check.
 */
#include "support/ProgressionTest.h"

#include "engine/core/Format.h"
#include "engine/scene/ContentCheck.h"

#include <gmock/gmock.h>

namespace Ravelnor::GameSystems {

using testing::ElementsAre;
using testing::IsEmpty;
using Utilities::RecordMembers;

class StatTest : public ProgressionTest {
protected:
    StatTest() {
        const auto listen = [this](Event<Stat&, double, double>& event, std::string name) {
            event.Add(Gold(), [this, name](Stat&, double from, double to) {
                // The g format drops trailing zeros, so the expected lines can say 950 and not
                // 950.000000.
                heard.push_back(Format("{} {:g}>{:g}", name, from, to));
            });
        };
        listen(Gold().OnReachedMaxValue, "max");
        listen(Gold().OnReachedZero, "zero");
        listen(Gold().OnValueChanged, "changed");
        listen(Gold().OnValueIncreased, "up");
        listen(Gold().OnValueDecreased, "down");
    }

    std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    /// The one component of a scene with these fields.
    template <class T>
    T& Authored(const std::string& type, const std::string& fields) {
        // Loading goes through the scene text, so rounding, bounds and attributes are read as they
        // are from content, and bad text throws from here.
        Stage().LoadJson(R"({"objects": [{"name": "It", "components": [{"type": ")" + type + R"(", "fields": )" +
                         fields + "}]}]}");
        return Find<T>("It");
    }

private:
    std::vector<std::string> heard;
};

TEST_F(StatTest, AddsUpToTheLargerOfItsComputedValues) {
    Gold().SetValue(950, false, false);
    Gold().SetMaxValue(10);
    Gold().SetValueComputedGlobal(1000, false, false);
    // The limit is the larger of 10 and 1000. Only 50 of the 100 fit, and Add returns the part it
    // took; at the limit it returns 0 and raises nothing.
    EXPECT_EQ(Gold().Add(100, true), 50);
    EXPECT_THAT(Heard(), ElementsAre("max 950>1000", "changed 950>1000", "up 950>1000"));
    EXPECT_EQ(Gold().Add(100, true), 0);
    EXPECT_THAT(Heard(), IsEmpty());

    // Without the last argument the value is held at the limit, yet the change is still announced,
    // from 1000 to 1000. With it, 1500 goes past the limit.
    Gold().SetValue(1500, true, false);
    EXPECT_THAT(Heard(), ElementsAre("changed 1000>1000"));
    Gold().SetValue(1500, true, true);
    EXPECT_THAT(Heard(), ElementsAre("changed 1000>1500", "up 1000>1500"));
}

TEST_F(StatTest, FillsExactlyAndStaysFinite) {
    Gold().SetValue(0.2, false, false);
    Gold().SetMaxValue(0.9); // 0.2 + (0.9 - 0.2) is less
    // Adding the remaining room to 0.2 would stop just short of 0.9 and the stat would never count
    // as full, so the limit itself has to be stored.
    Gold().Add(5, false);
    EXPECT_TRUE(Gold().IsMaxValue());

    Gems().Add(INFINITY, false);
    // The sum would overflow to infinity, which JSON has no number for, so amounts stop at the
    // largest finite double.
    Gems().Add(1e308, false);
    SCOPED_TRACE("the largest amount survives a save");
    Gold().LoadFromPersistedData(nullptr, RecordMembers::ToJson(*Gems().GetPersistableData()));
    EXPECT_EQ(Gold().Value(), std::numeric_limits<double>::max());
    EXPECT_EQ(Gold().CulmulativeValue(), std::numeric_limits<double>::max());
    EXPECT_EQ(Gold().MaxValue(), 0.9);
}

TEST_F(StatTest, RefusesOrEmptiesWhenAskedForTooMuch) {
    Gold().SetValue(4, false, false);
    // A refused subtraction returns the 10 that was asked for, although the value stays at 4. The
    // result alone therefore does not tell a caller that anything was taken.
    EXPECT_EQ(Gold().Subtract(10, false, true), 10);
    EXPECT_THAT(Heard(), ElementsAre("changed 4>4"));
    EXPECT_EQ(Gold().Subtract(10, true, true), 4);
    // When emptying is allowed, the 4 that were there are returned, and reaching zero is announced
    // before the change.
    EXPECT_THAT(Heard(), ElementsAre("zero 4>0", "changed 4>0", "down 4>0"));
}

TEST_F(StatTest, RoundsUpAndKeepsItsBounds) {
    Stat& stat = Authored<Stat>("Stat", R"({"wholeNumbersOnly": true, "allowedMaxMin": 5, "allowedMaxMax": 9})");
    EXPECT_EQ(stat.Add(4.2, true), 4.2);
    stat.Subtract(2.2, false, true);
    EXPECT_EQ(RecordMembers::ToJson(*stat.GetPersistableData()), R"({"@":"It","0":2.0,"1":5.0})");

    // Fractions round up, 6.1 to 7, and results are held between 5 and 9. Zero is exempt and stays
    // 0 instead of rising to 5.
    for (const auto& [given, stored] : {std::pair{0.0, 0.0}, {3, 5}, {6.1, 7}, {20, 9}}) {
        stat.SetValueComputed(given);
        EXPECT_EQ(stat.ValueComputed(), stored) << given;
    }
    stat.SetMaxValue(20);
    // The bounds limit computed values, not the maximum, which may be 20.
    EXPECT_EQ(stat.MaxValue(), 20);
}

TEST_F(StatTest, ReadsAttributesFromOneText) {
    const Stat& stat = Authored<Stat>(
        "Stat", R"({"attributes": ["ItemSubType_Red", "Faction_15", "BonusAgainst RaceType_Orc", "Empty"]})");
    EXPECT_THAT(stat.Attributes.List(),
                ElementsAre(Attribute(AttributeName::ItemType, AttributeValue::ItemSubType_Red),
                            Attribute(AttributeName::Faction, AttributeValue::Faction_15),
                            Attribute(AttributeName::BonusAgainst, AttributeValue::RaceType_Orc),
                            Attribute(AttributeName::Null, AttributeValue::Empty)));
    EXPECT_THROW(Authored<Stat>("Stat", R"({"attributes": ["BonusFor Orc"]})"), ContentError);
    EXPECT_THROW(Authored<Stat>("Stat", R"({"statType": "Nothing"})"), ContentError);
}

TEST_F(StatTest, TypesAreEqualByCode) {
    // The copy is a different object, so the comparison can hold only by code and not by address.
    const StatTypeRef copy = Clone(*Gold().StatType, nullptr);
    EXPECT_TRUE(copy == Gold().StatType);
    EXPECT_FALSE(copy == Gems().StatType);
    EXPECT_FALSE(copy == nullptr);
}

class QuestTest : public ProgressionTest {
protected:
    Quest& Slayer() { return Get<Quest>("Hero/Quests/Slayer"); }
    Quest& Collector() { return Get<Quest>("Hero/Quests/Collector"); }
    Stat& Kills() { return Get<Stat>("Hero/Kills"); }
};

TEST_F(QuestTest, CountsRisesAndIsClaimedFromTheLowestTarget) {
    Kills().Add(5, true);
    // Set without announcing it, so the quest does not count this jump.
    Kills().SetValue(100, false, false);
    Kills().Subtract(20, false, true);
    EXPECT_EQ(Slayer().GetProgressNumber(), 0) << "a fall completes nothing";
    EXPECT_EQ(Slayer().QuestLevels[0]->CurrentStatAmount, 0);
    EXPECT_EQ(Slayer().Claim(), nullptr);

    Kills().Add(35, true);
    // The targets are 10, 30 and 50. Kills now stands above 100, but the counted rises of 5 and 35
    // reach only the first two, so progress is two levels out of three.
    EXPECT_DOUBLE_EQ(Slayer().GetProgressPercentage(), 2.0 / 3);
    EXPECT_EQ(Slayer().Claim()->RequiredStatAmount, 10);
    EXPECT_EQ(Slayer().Claim()->CurrentStatAmount, 30);
    EXPECT_EQ(Slayer().Claim(), nullptr);

    Kills().Add(100, true);
    EXPECT_TRUE(Slayer().IsComplete);
    // Completing the last level is not claiming it: the quest counts as claimed only after the
    // final Claim.
    EXPECT_FALSE(Slayer().Claimed);
    Slayer().Claim();
    EXPECT_TRUE(Slayer().Claimed);
    EXPECT_EQ(Slayer().CompletedTimes(), 1);
}

TEST_F(QuestTest, OneClaimTakesAllWhenRewardsWaitForTheEnd) {
    Slayer().RewardsOnlyIfComplete = true;
    Kills().Add(35, true);
    EXPECT_EQ(Slayer().Claim(), nullptr);
    Kills().Add(15, true);
    // A single claim settles the whole quest and returns its first level, not the last.
    EXPECT_EQ(Slayer().Claim(), Slayer().QuestLevels[0].Get());
    EXPECT_TRUE(Slayer().Claimed);
}

TEST_F(QuestTest, AHiddenQuestGrantsItsLevelerAtOnce) {
    Collector().HiddenOnComplete = true;
    Collector().QuestLevels[0]->RewardLeveler = Guardian();
    // Completes the quest. No Claim is called afterwards; a hidden quest claims itself and
    // activates its reward.
    Banner().LevelUp(true);
    EXPECT_TRUE(Guardian().IsActive);
    EXPECT_TRUE(Collector().Claimed);
}

TEST_F(QuestTest, AClaimWithoutACountIsNotLostOnRestart) {
    Hero().LevelUp(true);
    Banner().LevelUp(true);
    ASSERT_NE(Collector().Claim(), nullptr);
    SaveAndRestart();
    EXPECT_TRUE(Collector().Claimed);
    EXPECT_EQ(Collector().Claim(), nullptr);
    // The restart must not complete the quest a second time, although its condition still holds.
    EXPECT_EQ(Collector().CompletedTimes(), 1);
}

TEST_F(QuestTest, WithoutLevelsThereIsNoProgressAndNothingToClaim) {
    Quest& empty = Make<Quest>();
    // With no levels, the test for completeness has nothing to fail on and there is no first level
    // to return, so Claim has to give null. The percentage must not divide by zero either.
    empty.RewardsOnlyIfComplete = true;
    empty.Initialize();
    EXPECT_EQ(empty.GetProgressPercentage(), 0);
    EXPECT_EQ(empty.Claim(), nullptr);
}

TEST_F(QuestTest, AManualLevelCompletesOnlyWhenAsked) {
    Quest& tally = Get<Quest>("Tally");
    tally.Initialize();
    Kills().Add(9, true);
    // The nine kills show as a progress of 5, yet the level stays open until the manual check is
    // made.
    EXPECT_EQ(tally.GetProgressNumber(), 5);
    EXPECT_FALSE(tally.QuestLevels[0]->IsComplete);
    EXPECT_TRUE(tally.ManualCheckIfComplete());
    EXPECT_EQ(tally.CompletedTimes(), 1);
}

TEST_F(QuestTest, LevelsThatShareAnIdStopTheContentBuild) {
    Slayer().QuestLevels[1]->Id = Slayer().QuestLevels[0]->Id;
    ContentCheck check;
    Slayer().Check(check);
    EXPECT_THAT(check.Problems, ElementsAre(testing::HasSubstr("Kill 50")));
}

TEST_F(QuestTest, WhatTheQuestScreensReachThroughStopsTheContentBuildWhenItIsMissing) {
    using testing::HasSubstr;
    const auto problems = [](const Quest& quest) {
        ContentCheck check;
        quest.Check(check);
        return check.Problems;
    };
    // ElementsAre asks for exactly the listed problems, so an extra one would fail the test as
    // well.
    EXPECT_THAT(problems(Make<Quest>()), ElementsAre(HasSubstr("at least one level")));

    // The banner lies outside the items folder, and no unlockable of it is for display.
    QuestLevel& level = *Collector().QuestLevels[0];
    // Activating a reward needs a leveler to activate, and this level has none yet. Once the
    // banner is named, the flag also demands that it is an item.
    level.RewardLevelerSetActive = true;
    EXPECT_THAT(problems(Collector()), ElementsAre(HasSubstr("names no rewardLeveler")));
    level.RewardLeveler = Banner();
    EXPECT_THAT(problems(Collector()), ElementsAre(HasSubstr("rewards Banner, which has no unlockable for display"),
                                                   HasSubstr("hands out Banner as an item, but it is none")));
    level.RewardLevelerSetActive = false;
    EXPECT_THAT(problems(Collector()), ElementsAre(HasSubstr("no unlockable for display")));

    // An amount is pictured by its stat type.
    level.RewardLeveler = nullptr;
    // With no leveler, the stat type supplies the picture, so the display unlockable is no longer
    // needed.
    EXPECT_THAT(problems(Collector()), testing::IsEmpty());
    level.RewardStatType = nullptr;
    EXPECT_THAT(problems(Collector()),
                ElementsAre(HasSubstr("level \"" + level.Id + "\" pays an amount, but names no rewardStatType")));
}

} // namespace Ravelnor::GameSystems
