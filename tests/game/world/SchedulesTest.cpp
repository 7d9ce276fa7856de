// The daily challenge dungeon and the raid of the hour, on a clock that the tests move and in time zones of their
// choosing.

#include "engine/core/Time.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/gamesystems/stats/Stat.h"
#include "framework/gamesystems/stats/StatType.h"
#include "game/battle/TestAbility.h"
#include "game/world/ChallengeRules.h"
#include "game/world/NewStat.h"
#include "game/world/RaidRules.h"
#include "game/world/World.h"
#include "support/ProgressionTest.h"

namespace Ravelnor::CurrentGame {
namespace {

constexpr int Hour = 3600;

class SchedulesTest : public ProgressionTest {
protected:
    /// A challenge dungeon that has been drawn this many times.
    World& NewDungeon(const std::string& id, double timesDrawn) {
        Leveler& level = NewEnemy();
        level.Id = id;
        level.GameStats = {NewStat(level, StatCode::Kills), NewStat(level, StatCode::Total)};
        level.Initialize();

        World& world = Make<World>(id);
        world.Id = id;
        world.Level = level;
        world.TimesDrawn().SetValue(timesDrawn, false, false);
        Dungeons.push_back(world);
        return world;
    }

    /// The dungeon drawn after the old one, with exactly these draws.
    World& Draw(const World* old, const std::vector<float>& draws) {
        NextDraws(draws);
        const std::uint64_t before = Random::Current().Draws();
        World& drawn = DrawChallengeDungeon(Dungeons, old);
        EXPECT_EQ(Random::Current().Draws() - before, draws.size());
        return drawn;
    }

    std::vector<Ref<World>> Dungeons;
};

TEST_F(SchedulesTest, DungeonsNeverDrawnComeFirstAndTheOldOneIsThrownBack) {
    World& a = NewDungeon("areachall_a", 2);
    World& b = NewDungeon("areachall_b", 0);
    World& c = NewDungeon("areachall_c", 0);

    EXPECT_EQ(&Draw(&a, {0.9f}), &c);
    EXPECT_EQ(c.TimesDrawn().Value(), 1);
    EXPECT_EQ(&Draw(&c, {0.1f}), &b); // b is the only one never drawn

    // All have been drawn: any but the old one, and a draw of the old one counts, though it is thrown back
    EXPECT_EQ(&Draw(&b, {0.5f, 0.1f}), &a);
    EXPECT_EQ(b.TimesDrawn().Value(), 2);
    EXPECT_EQ(a.TimesDrawn().Value(), 3);
    EXPECT_EQ(&Draw(nullptr, {0.5f}), &b);
}

TEST_F(SchedulesTest, TheOldDungeonAsTheOnlyCandidateSendsTheDrawAmongAllAndASingleDungeonStays) {
    World& a = NewDungeon("areachall_a", 0);
    World& b = NewDungeon("areachall_b", 5);
    EXPECT_EQ(&Draw(&a, {0.2f, 0.7f}), &b);
    EXPECT_EQ(a.TimesDrawn().Value(), 1);
    EXPECT_EQ(b.TimesDrawn().Value(), 6);

    Dungeons = {b};
    EXPECT_EQ(&Draw(&b, {0.5f}), &b);
}

TEST_F(SchedulesTest, ADungeonClosesAtTheNextLocalMidnightAsTheClocksThereSay) {
    EXPECT_EQ(ChallengeDungeonExpiry(DateTime::From(2026, 3, 4, 6)), DateTime::From(2026, 3, 5));
    EXPECT_EQ(ChallengeDungeonExpiry(DateTime::From(2026, 3, 31, 23, 59, 59)), DateTime::From(2026, 4, 1));
    EXPECT_EQ(ChallengeDungeonExpiry(DateTime::From(2026, 3, 4)), DateTime::From(2026, 3, 5));

    Calendar.Zone = [](DateTime) { return 10 * Hour; };
    Calendar.Now = DateTime::From(2026, 3, 3, 20); // 06:00 on the 4th where the player is
    const DateTime expiry = ChallengeDungeonExpiry(Time::LocalNow());
    EXPECT_EQ(expiry, DateTime::From(2026, 3, 5));
    EXPECT_EQ(SecondsUntilLocal(expiry), 18 * Hour);

    // The clocks go forward from one hour ahead to two at 21:00 universal time, 22:00 by the local clock
    const DateTime forward = DateTime::From(2026, 3, 28, 21);
    Calendar.Zone = [forward](DateTime utc) { return utc < forward ? Hour : 2 * Hour; };
    Calendar.Now = DateTime::From(2026, 3, 28, 20);
    EXPECT_EQ(SecondsUntilLocal(ChallengeDungeonExpiry(Time::LocalNow())), 2 * Hour);

    // And back at 21:00 universal time, from 23:00 to 22:00 by the local clock, which so reads two hours to midnight
    const DateTime back = DateTime::From(2026, 10, 24, 21);
    Calendar.Zone = [back](DateTime utc) { return utc < back ? 2 * Hour : Hour; };
    Calendar.Now = DateTime::From(2026, 10, 24, 20);
    EXPECT_EQ(SecondsUntilLocal(ChallengeDungeonExpiry(Time::LocalNow())), 3 * Hour);
}

TEST_F(SchedulesTest, TheRaidOfTheHourIsTheSameEverywhereAndTurnsAtMidnight) {
    Calendar.Zone = [](DateTime) { return -5 * Hour; };
    Calendar.Now = DateTime::From(2026, 3, 3, 23, 30);
    RaidWindow window = RaidWindowAt(Time::UtcNow());
    EXPECT_EQ(window.RaidId, "arear_3_02");
    EXPECT_EQ(window.SecondsLeft, 1800);
    Calendar.Advance(1800);
    window = RaidWindowAt(Time::UtcNow());
    EXPECT_EQ(window.RaidId, "arear_1_01");
    EXPECT_EQ(window.SecondsLeft, 2 * Hour);
}

} // namespace
} // namespace Ravelnor::CurrentGame
