// The world manager of the game's own scene: its saved record, the repairs it makes to a damaged one, the challenge
// dungeon of the day, the level steps, the encounters that it builds for each kind of place, and the pictures that a
// place waits for before it is shown.

#include "game/world/WorldManager.h"
#include "engine/assets/Assets.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/gamesystems/levelers/LevelerExtensions.h"
#include "framework/gamesystems/stats/Stat.h"
#include "framework/gamesystems/stats/StatType.h"
#include "framework/utilities/RecordMembers.h"
#include "game/battle/party/PartyMember.h"
#include "game/director/DirectorTest.h"
#include "game/world/Area.h"
#include "game/world/ConstantsManager.h"
#include "game/world/encounters/EnemyLooks.h"
#include "game/world/templates/TemplateBoss.h"
#include "game/world/units/UnitParts.h"
#include "support/HeldPart.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <set>

namespace Ravelnor::CurrentGame {
namespace {

// Runs on the game's own scene through the WorldManager singleton. The helpers read and write that
// shared state directly, so a test must put the party somewhere with Enter or a portal before it
// relies on ThisWorld or ThisArea.
class WorldManagerTest : public DirectorTest {
protected:
    // One second of play lets the scene start up before a test touches its managers.
    WorldManagerTest() { Play(1); }

    // The instance is looked up on each call, because CloseAndReopen replaces the scene and a
    // stored reference would not outlive it.
    static WorldManager& Worlds() { return *WorldManager::Instance(); }
    // Searches the dungeons, the challenges and the raids in turn, and falls back to the main
    // world. An id that none of the lists holds therefore gives the main world too, which is how
    // "areas_01" is found.
    static CurrentGame::World& Place(std::string_view id) {
        WorldManager& worlds = Worlds();
        for (const auto* list : {&worlds.Dungeons, &worlds.ChallengeDungeons, &worlds.Raids})
            if (CurrentGame::World* world = FindById(*list, id))
                return *world;
        return *worlds.World;
    }

    // In this JSON the key "0" holds the current location, "1" the raid, "3" the levels, each with
    // its id under "@", and "5" the party. The tests damage records through these keys.
    static nlohmann::json Record() {
        return nlohmann::json::parse(RecordMembers::ToJson(*Worlds().GetPersistableData()));
    }
    /// Without the raids' counts of resets, which every start adds to for each raid that is not open.
    static nlohmann::json WithoutResetCounts(nlohmann::json record) {
        // The record is taken by value, so the caller's copy stays whole. The inner loop runs over
        // a copy too, since value() returns one, and level["9"] can be replaced while it runs.
        // Levels without that key give an empty array.
        for (nlohmann::json& level : record["3"])
            for (nlohmann::json& stat : level.value("9", nlohmann::json::array()))
                if (stat["@"] == "highestBoss")
                    level["9"] = nullptr;
        return record;
    }
    static void Load(const nlohmann::json& record) { Worlds().LoadFromPersistedData(nullptr, record.dump()); }

    /// Puts the party at this level of a place, as the area loader would, without playing on.
    static void Enter(std::string_view id, int level) {
        // The order matters: the location decides which world GetThisWorld returns, and the level
        // must be set before GetThisArea, since the area depends on it.
        WorldManager& worlds = Worlds();
        worlds.CurrentLocation = id;
        CurrentGame::World& world = worlds.GetThisWorld();
        // A failed assertion leaves only this helper, not the test that called it. It catches an
        // id that resolved to some other world.
        ASSERT_EQ(world.Id, id);
        world.Level->SetLevel(level, true, false);
        worlds.ThisWorld = world;
        worlds.ThisArea = worlds.GetThisArea(world);
    }
};

TEST_F(WorldManagerTest, TheRecordComesBackAsItWasSaved) {
    Place("aread_02").Level->SetLevel(7, true, true);
    Place("arear_2_01").Rank().SetLevel(3, true, true);
    Worlds().GetCurrentChallengeDungeon(true, true);
    // Set after the draw above, because a draw whose second argument is true puts the count back
    // to zero.
    Worlds().ChallengeResets = 2;
    const nlohmann::json saved = Record();
    std::vector<std::string> order;
    for (const nlohmann::json& level : saved["3"])
        order.push_back(level["@"]);
    EXPECT_THAT(order, testing::ElementsAre("areas_01", "aread_01", "aread_02", "aread_03", "areachall_01",
                                            "areachall_02", "areachall_03", "areachall_04", "arear_1_01", "arear_2_01",
                                            "arear_3_01", "arear_1_02", "arear_2_02", "arear_3_02"))
        << "the main world, the dungeons by rank, the challenges and the raids";

    CloseAndReopen();
    EXPECT_EQ(Place("aread_02").Level->CurrentLevel, 7);
    // Each rank adds ten levels to the base of the raid's curves, so rank 3 adds 30 to 350.
    EXPECT_EQ(Place("arear_2_01").Level->BaseLevelForCurveStats, 350 + 30) << "the rank sets the raid's curves";
    EXPECT_EQ(Place("aread_01").Level->CurrentLevel, 1);
    EXPECT_EQ(Worlds().ChallengeResets, 2);
    EXPECT_EQ(WithoutResetCounts(Record()), WithoutResetCounts(saved));
}

TEST_F(WorldManagerTest, ADamagedRecordLoadsAsMuchAsItCan) {
    // The dungeon is at level 4 in the good record. In the cases below, 4 afterwards means that
    // the levels were read, and 1 that they were lost.
    Place("aread_01").Level->SetLevel(4, true, true);
    const nlohmann::json good = Record();
    const int heroes = Director().HeroesActive->Count();
    const std::string open = WorldManager::GetCurrentRaid();

    // One way to damage the good record, with the place where the party should then stand and the
    // level that aread_01 should have.
    struct Case {
        const char* damage;
        std::function<void(nlohmann::json&)> apply;
        std::string location;
        int dungeonLevel;
    };
    const std::vector<Case> cases = {
        {"a location equal to a raid that does not exist", [](nlohmann::json& r) { r["0"] = r["1"] = "arear_9_09"; },
         "areas_01", 4},
        {"no levels", [](nlohmann::json& r) { r.erase("3"); }, "areas_01", 1},
        {"null levels", [](nlohmann::json& r) { r["3"] = nullptr; }, "areas_01", 1},
        {"null entries among the levels",
         [](nlohmann::json& r) {
             // Nulls go in at both ends, so the loader must pass over one before it reaches any
             // good level and another after the last.
             r["3"].insert(r["3"].begin(), nullptr);
             r["3"].push_back(nullptr);
         },
         "areas_01", 4},
        {"no party", [](nlohmann::json& r) { r.erase("5"); }, "areas_01", 4},
        {"a save inside the challenge", [](nlohmann::json& r) { r["0"] = "areachall_02"; }, "areas_01", 4},
        {"a save inside a dungeon", [](nlohmann::json& r) { r["0"] = "aread_01"; }, "aread_01", 4},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.damage);
        // Sets the level back before each load. Otherwise the 4 left by the case before would hide
        // a record whose levels were not read.
        Place("aread_01").Level->SetLevel(1, true, true);
        // Each case starts from a fresh copy, so damage does not add up from one case to the next.
        nlohmann::json record = good;
        each.apply(record);
        Load(record);
        EXPECT_EQ(Worlds().CurrentLocation, each.location);
        EXPECT_EQ(Worlds().ThisWorld->Id, each.location);
        // The raid that is open now is stored even when the record names one that does not exist.
        EXPECT_EQ(Worlds().CurrentRaid, open);
        EXPECT_EQ(Place("aread_01").Level->CurrentLevel, each.dungeonLevel);
        // The party keeps its heroes in each case, including the one whose record has no party.
        EXPECT_EQ(Director().HeroesActive->Count(), heroes);
    }
    EXPECT_TRUE(TakeFailures().empty());
}

TEST_F(WorldManagerTest, AGameSavedInsideARaidThatHasSinceClosedStaysThereUntilItLeaves) {
    // The id is remembered before the clock moves, because GetCurrentRaid answers for the time at
    // which it is called.
    const std::string raid = WorldManager::GetCurrentRaid();
    Enter(raid, 4);
    nlohmann::json record = Record();

    // Two hours is a full raid window, so another raid is open now. The assertion below stops the
    // test if that is not so.
    Calendar.Advance(2 * 3600);
    ASSERT_NE(WorldManager::GetCurrentRaid(), raid);
    Load(record);
    EXPECT_TRUE(Worlds().NeedResetRaidLevel);
    EXPECT_EQ(Worlds().CurrentRaid, raid);
    EXPECT_EQ(Worlds().ThisWorld->Id, raid);
    EXPECT_EQ(Place(raid).Level->CurrentLevel, 4);

    // The same save taken on a stage: the closed raid starts over, and the open one is stored.
    Worlds().NeedResetRaidLevel = false;
    // Only the location changes. The record still holds level 4 for the closed raid, so the level
    // of 1 below comes from the reset and not from the save.
    record["0"] = "areas_01";
    Load(record);
    EXPECT_FALSE(Worlds().NeedResetRaidLevel);
    EXPECT_EQ(Worlds().CurrentRaid, WorldManager::GetCurrentRaid());
    EXPECT_EQ(Place(raid).Level->CurrentLevel, 1);
}

TEST_F(WorldManagerTest, ACompletedRaidRanksUpStartsOverAndGrowsHarder) {
    const std::string raid = WorldManager::GetCurrentRaid(); // three stars at this hour
    Enter(raid, 5);
    CurrentGame::World& world = Place(raid);
    // Rank 4 adds 40 to this raid's base of 750, and the rank gained below makes it 50, for the
    // curves of costs and of stats alike.
    world.Rank().SetLevel(4, true, true);
    world.HighestBossLevel().SetValue(5, false, false);
    EXPECT_EQ(world.Level->BaseLevelForCurveCosts, 750 + 40);

    Worlds().IncreaseRaidRank(world);
    EXPECT_EQ(world.Rank().CurrentLevel, 5);
    EXPECT_EQ(world.Level->CurrentLevel, 1);
    EXPECT_EQ(world.HighestBossLevel().Value(), 0);
    EXPECT_EQ(world.Level->BaseLevelForCurveCosts, 750 + 50);
    EXPECT_EQ(world.Level->BaseLevelForCurveStats, 750 + 50);

    // Raises the level again, so that the reset has something to undo. Unlike IncreaseRaidRank, it
    // must leave the rank alone.
    world.Level->SetLevel(3, true, true);
    Worlds().ResetCurrentRaidLevel();
    EXPECT_EQ(world.Level->CurrentLevel, 1);
    EXPECT_EQ(world.Rank().CurrentLevel, 5) << "leaving a raid keeps its rank";
}

TEST_F(WorldManagerTest, TheChallengeOfTheDayStaysUntilLocalMidnightOrAPaidRedraw) {
    Calendar.Zone = [](DateTime) { return -5 * 3600; };
    Calendar.Now = DateTime::From(2026, 3, 3, 23); // 18:00 where the player is
    // The first argument asks for a new draw even if the present dungeon is still valid. The
    // second decides whether the count of paid resets starts again from zero.
    const std::string today = Worlds().GetCurrentChallengeDungeon(true, true);
    CurrentGame::World& dungeon = Place(today);
    // The expiry is kept in local time: it is still the 3rd where the player is, so the dungeon
    // closes as the 4th begins there.
    EXPECT_EQ(Worlds().CurrentChallengeDungeonExpires, DateTime::From(2026, 3, 4, 0));
    EXPECT_EQ(dungeon.Level->CurrentLevel, 1);
    // The boss has one star fewer than the dungeon's level: none at level 1, and two at level 3.
    EXPECT_EQ(At(At(dungeon.Areas, 0)->AreaLevelBosses, 0).TemplateBoss->Stars, 0);

    dungeon.Level->SetLevel(3, true, true);
    EXPECT_EQ(At(At(dungeon.Areas, 0)->AreaLevelBosses, 0).TemplateBoss->Stars, 2) << "a star for each level";
    // The local clock now reads 22:00, two hours before the dungeon closes, although the 4th has
    // already begun in universal time.
    Calendar.Advance(4 * 3600);
    EXPECT_EQ(Worlds().GetCurrentChallengeDungeon(false, true), today) << "still before midnight there";

    Worlds().ChallengeResets = 1;
    // A paid redraw passes false for the second argument, so the count of resets stays at 1.
    const std::string paid = Worlds().GetCurrentChallengeDungeon(true, false);
    EXPECT_NE(paid, today);
    EXPECT_EQ(Worlds().ChallengeResets, 1);
    EXPECT_EQ(dungeon.Level->CurrentLevel, 1) << "the old one starts over";

    // From 22:00 this leads to 00:30 on the 4th by the local clock. The dungeon has expired, so a
    // call that does not ask for a draw makes one all the same and clears the count of resets.
    Calendar.Advance(2.5 * 3600);
    const std::string tomorrow = Worlds().GetCurrentChallengeDungeon(false, true);
    EXPECT_NE(tomorrow, paid);
    EXPECT_EQ(Worlds().ChallengeResets, 0);
    EXPECT_EQ(Worlds().CurrentChallengeDungeonExpires, DateTime::From(2026, 3, 5, 0));
}

TEST_F(WorldManagerTest, ALevelUpRecordsTheHighestStageAndForgivesTheChallengesLostAttempts) {
    Enter("areas_01", 41);
    Worlds().IncrementLevelForWorld();
    EXPECT_EQ(Worlds().GetLevelForWorld(), 42);
    // The highest stage follows the level at once, from 41 to 42.
    EXPECT_EQ(Require(FindStat(Worlds().GameStats, StatCode::Highest, AttributeValue::ObjectType_Stage)).Value(), 42);

    Enter("areachall_01", 2);
    Place("areachall_01").Kills().SetValue(3, true, false);
    Worlds().IncrementLevelForWorld();
    EXPECT_EQ(Place("areachall_01").Kills().Value(), 0);
    // The level is 3 after the step up. Three steps down would lead to 0, but the level stops at
    // 1.
    Worlds().DecrementLevelForWorld();
    Worlds().DecrementLevelForWorld();
    Worlds().DecrementLevelForWorld();
    EXPECT_EQ(Worlds().GetLevelForWorld(), 1);
}

// What one spawn produced, with one entry per enemy in party order. The lists run in parallel, so
// index i means the same enemy in each of them.
struct Encountered {
    std::vector<std::string> names;
    std::vector<int> stars;
    std::vector<int> slots;
    std::vector<bool> bosses;
    std::uint64_t draws;
    // The number of draws is compared as well, so two parties that look alike but used the
    // generator differently do not count as equal.
    bool operator==(const Encountered&) const = default;
};

// Seeds the generator, spawns at the place where the party stands, and notes what came out. Call
// Enter first, since SpawnEnemies takes the place and level from the world manager.
Encountered Spawn(std::uint64_t seed) {
    Random::Current().Seed(seed);
    // Read after seeding, so the difference below counts only the draws of the spawn itself.
    const std::uint64_t before = Random::Current().Draws();
    WorldManager::Instance()->SpawnEnemies();
    Encountered made{.draws = Random::Current().Draws() - before};
    for (const Ref<PartyMember>& member : WorldManager::Instance()->Enemies->PartyMembers()) {
        const Leveler& enemy = *member->Leveler;
        made.names.push_back(enemy.ReferenceName);
        made.stars.push_back(StarsLevelerOf(enemy).CurrentLevel);
        made.slots.push_back(member->BattleSlot);
        made.bosses.push_back(HasValue(enemy.Attributes, AttributeValue::ObjectType_Boss));
    }
    return made;
}

TEST_F(WorldManagerTest, EachPlaceBuildsTheEncounterOfItsLevelAndASeedBuildsItAgain) {
    const std::string raid = WorldManager::GetCurrentRaid(); // three stars at this hour
    struct Case {
        std::string place;
        int level;
        int count;
        bool boss;
        int bossSlot;
        // The boss, where there is one, is left out of this check.
        int starsEach; ///< -1 where they are drawn from the budget; a challenge's team has a star a level
        // The most stars that the drawn enemies may have together. It is read only where starsEach
        // is -1.
        int budget;
    };
    const std::vector<Case> cases = {
        {"areas_01", 3, 3, false, 0, -1, 2},    {"areas_01", 5, 1, true, 3, -1, 0},
        {"areas_01", 15, 5, false, 0, -1, 4},   {"areas_01", 10, 4, true, 10, -1, 3},
        {"aread_01", 7, 5, false, 0, -1, 10},   {"aread_01", 10, 5, true, 10, -1, 10},
        {raid, 5, 6, true, 10, 3, 0},           {"areachall_01", 1, 5, true, 10, 0, 0},
        {"areachall_01", 7, 5, true, 10, 6, 0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.place + " level " + std::to_string(each.level));
        Enter(each.place, each.level);
        const Encountered party = Spawn(17);
        // Stops the test on a wrong count, because the checks below take the first element and
        // index up to the expected count.
        ASSERT_EQ(Count(party.names), each.count);
        // The boss is the first member of its party, so the first entry alone tells whether there
        // is one.
        EXPECT_EQ(party.bosses.front(), each.boss);
        if (each.boss) {
            EXPECT_EQ(party.slots.front(), each.bossSlot);
        }
        int drawnStars = 0;
        // Skips the boss at index 0, whose stars do not come from the budget.
        for (int i = each.boss ? 1 : 0; i < each.count; ++i) {
            if (each.starsEach >= 0) {
                EXPECT_EQ(At(party.stars, i), each.starsEach);
            } else {
                EXPECT_LE(At(party.stars, i), 3);
            }
            drawnStars += At(party.stars, i);
        }
        if (each.starsEach < 0) {
            // The budget is not always spent in full, so this is an upper limit. For areas_01 at
            // level 10 it is min(3, 12) = 3.
            EXPECT_LE(drawnStars, std::min(each.budget, 3 * each.count));
        }
        // Spawns again in the same place at the same level. Anything that the first spawn left
        // behind and that influenced the second would show here.
        EXPECT_EQ(Spawn(17), party) << "the same seed draws the same party";
    }
    EXPECT_TRUE(TakeFailures().empty());
}

// The layout of the slots is the first draw of an encounter and the stars of the first regular enemy the next, so
// scripting those two fixes where the party stands and what the first enemy is worth.
TEST_F(WorldManagerTest, TheFirstDrawsChooseTheLayoutAndThenTheFirstEnemysStars) {
    // The raid rows take whichever raid is open at the start, so the expected layouts hold for the
    // hour at which the test's clock begins.
    const std::string raid = WorldManager::GetCurrentRaid();
    struct Case {
        std::string place;
        int level;
        // The first value chooses the layout and the second the stars of the first regular enemy.
        // A boss alone has a single layout, so its row scripts no draw.
        std::vector<float> draws;
        std::vector<int> slots; ///< in order
        int firstStars;         ///< of the first enemy; -1 where it is not drawn
    };
    const std::vector<Case> cases = {
        {"areas_01", 3, {0.1f, 0.6f}, {2, 3, 10}, 1},
        {"areas_01", 3, {0.9f, 0.97f}, {5, 7, 8}, 2}, // three stars drawn, but only two in the budget
        {"areas_01", 15, {0.5f, 0.1f}, {2, 3, 7, 8, 9}, 0},
        {"areas_01", 15, {0.9f, 0.1f}, {1, 4, 5, 7, 8}, 0},
        {"areas_01", 10, {0.1f}, {2, 3, 6, 10}, -1},
        {"areas_01", 10, {0.9f}, {2, 3, 9, 10}, -1},
        {"areas_01", 5, {}, {3}, -1},
        {raid, 5, {0.1f}, {1, 2, 3, 6, 9, 10}, -1},
        {raid, 5, {0.9f}, {1, 2, 3, 4, 9, 10}, -1},
        {"areachall_01", 1, {0.3f}, {1, 2, 3, 4, 10}, -1},
        {"aread_01", 5, {0.9f, 0.97f}, {5, 7, 8}, 3}, // a band of three, with a budget of six
        {raid, 3, {0.1f}, {2, 3, 10}, -1},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.place + " level " + std::to_string(each.level));
        Enter(each.place, each.level);
        // The seed settles the draws that come after the scripted ones, so the rest of the party
        // is the same on each run.
        Random::Current().Seed(3);
        Random::Current().Script(each.draws);
        WorldManager::Instance()->SpawnEnemies();
        std::vector<int> slots;
        for (const Ref<PartyMember>& member : WorldManager::Instance()->Enemies->PartyMembers())
            slots.push_back(member->BattleSlot);
        // The party's order is not that of the slots, for a boss comes first yet mostly stands in
        // slot 10. Sorting lets the expected lists be written in ascending order.
        std::sort(slots.begin(), slots.end());
        EXPECT_EQ(slots, each.slots);
        if (each.firstStars >= 0) {
            // Only rows without a boss give firstStars, so the first member is a regular enemy
            // here.
            const Leveler& first = *WorldManager::Instance()->Enemies->PartyMembers().front()->Leveler;
            EXPECT_EQ(StarsLevelerOf(first).CurrentLevel, each.firstStars);
        }
    }
}

// An empty component that serves as the listener when a test subscribes to the world manager's
// events.
class Watcher : public Component {};

// A portal fades the field out, loads the place with its enemies and walks both parties in: a new area takes the
// heroes half a second to come into view and two and a half more to the battle.
TEST_F(WorldManagerTest, APortalLoadsThePlaceWalksThePartiesInAndOnlyLeavingTheStagesEmptiesTheRage) {
    Watcher& watcher = Make<Watcher>();
    std::vector<std::string> arrivals;
    double arrivedAt = 0;
    double readyAt = 0;
    double rageOnArrival = 0;
    Leveler& hero = *Director().HeroesActive->Levelers().front();
    // The rage is read inside the handler because it must be the value at the moment of arrival.
    // Play goes on afterwards, and the hero may build up more before the loop below ends.
    Worlds().OnLocationChanged.Add(watcher, [&](WorldManager&, const std::string& location) {
        arrivals.push_back(location);
        arrivedAt = Game().Timing().GameTime;
        rageOnArrival = GetCurrentRage(hero);
    });
    Worlds().OnReadyForBattle.Add(watcher, [&] { readyAt = Game().Timing().GameTime; });

    struct Case {
        std::string place;
        bool keepsRage;
    };
    // The order counts, since each portal starts where the last one ended. The first leaves the
    // stages for a dungeon and empties the rage, and the second goes from the dungeon to the
    // stages and keeps it.
    for (const Case& each : {Case{"aread_01", false}, Case{"areas_01", true}}) {
        SCOPED_TRACE(each.place);
        arrivals.clear();
        // Zero marks that the party is not ready yet. Without this, the second case would end its
        // loop at once on the first case's time.
        readyAt = 0;
        // Gives the hero some rage to lose, so that zero on arrival means it was emptied.
        ResetRage(hero, 5);
        Director().PortalToLocation(each.place);
        // The limit on frames makes a portal that never finishes fail the checks below rather than
        // hang the test.
        for (int frame = 0; frame < 600 && readyAt == 0; ++frame)
            Frame();
        EXPECT_EQ(arrivals, std::vector{each.place});
        EXPECT_EQ(Worlds().ThisWorld->Id, each.place);
        // Compares addresses: ThisArea must be the very area that the world manager chooses for
        // this world now.
        EXPECT_EQ(Worlds().ThisArea.Get(), &Worlds().GetThisArea(*Worlds().ThisWorld));
        EXPECT_EQ(rageOnArrival > 0, each.keepsRage);
        // Half a second and two and a half make the 3.0. Events fall on whole frames, which is why
        // two frames of difference are allowed.
        EXPECT_NEAR(readyAt - arrivedAt, 3.0, 2 * FrameSeconds);
    }

    // Reloading the place where the party is changes nothing and announces nothing.
    arrivals.clear();
    Worlds().LoadArea("");
    Play(1);
    EXPECT_TRUE(arrivals.empty());
    EXPECT_EQ(Worlds().CurrentLocation, "areas_01");
    EXPECT_TRUE(TakeFailures().empty());
}

using Parts = std::set<const PackPart*>;

// Collects the parts that these pictures are drawn from. A picture whose source has no later part
// gives null and is left out, and pictures that share a part count once.
Parts partsOf(const std::vector<const Sprite*>& pictures) {
    Parts parts;
    for (const Sprite* picture : pictures)
        if (const PackPart* part = picture->Region.Source->LaterPart())
            parts.insert(part);
    return parts;
}

/// What the area loader waits for in the place where the party is now.
Parts waitedFor() {
    // Reads the world and area that are current now, so it must come after Enter or a finished
    // portal.
    const WorldManager& worlds = *WorldManager::Instance();
    return partsOf(EnemyPicturesOf(*worlds.ThisArea, *worlds.ThisWorld, worlds.LevelsPerAreaThisWorld(),
                                   ConstantsManager::Instance()->SpecialBosses));
}

// The boss must have an icon that lies in a later part, since neither pointer is checked.
const PackPart& partOf(const TemplateBoss& boss) {
    return *boss.Icon->Region.Source->LaterPart();
}

// Compares two routes that must agree: the pictures that the loader waits for, and the looks that
// the spawned enemies really wear. A template that reaches a spawn but not the list of pictures
// would appear here as a piece drawn from a part nobody waited for.
TEST_F(WorldManagerTest, EveryEnemyThatAPlaceSpawnsIsDrawnFromPartsThatItsAreaWaitsFor) {
    WorldManager& worlds = Worlds();
    std::vector<std::pair<std::string, int>> visits;
    for (int level = 1; level <= 200; ++level) // a round of every area of the stages, each with its boss
        visits.emplace_back("areas_01", level);
    // The special bosses are visited by their own world and level, so that each is met whatever
    // ranges the other loops cover.
    for (const SpecialBosses& special : ConstantsManager::Instance()->SpecialBosses)
        visits.emplace_back(special.WorldId, special.Level);
    for (const Ref<CurrentGame::World>& dungeon : worlds.Dungeons)
        for (int level = 1; level <= 30; ++level)
            visits.emplace_back(dungeon->Id, level);
    for (int level = 1; level <= 5; ++level)
        visits.emplace_back(WorldManager::GetCurrentRaid(), level);
    // With both arguments false the call keeps the challenge of the day, so the levels belong to
    // the same dungeon.
    for (int level = 0; level <= 8; ++level)
        visits.emplace_back(worlds.GetCurrentChallengeDungeon(false, false), level);

    // Misses are gathered rather than checked one by one, so a single failure names each place,
    // level, enemy and picture.
    std::vector<std::string> drawnUnwaited;
    std::set<const PackPart*> seen;
    for (const auto& [place, level] : visits) {
        Enter(place, level);
        const Parts waited = waitedFor();
        // Two seeds give the random choice of templates two chances to show different looks. The
        // parts waited for are worked out once, since they depend on the place and not on the
        // draw.
        for (const std::uint64_t seed : {3, 17}) {
            Spawn(seed);
            for (const Ref<PartyMember>& member : worlds.Enemies->PartyMembers())
                for (const SkelvaneAttachment& piece :
                     MainCharacterOf(*member->Leveler)
                         .AssetsGame.SkelvaneAttachments.value_or(std::vector<SkelvaneAttachment>{})) {
                    // Null stands both for a piece without a sprite and for a sprite whose source
                    // has no later part. Neither needs waiting for, so the check below passes over
                    // it.
                    const PackPart* part = piece.Sprite ? piece.Sprite->Region.Source->LaterPart() : nullptr;
                    seen.insert(part);
                    if (part && !waited.contains(part))
                        drawnUnwaited.push_back(Format("{} level {}: {} wears {}", place, level,
                                                       member->Leveler->ReferenceName, piece.Sprite->Name));
                }
        }
    }
    EXPECT_THAT(drawnUnwaited, testing::IsEmpty());
    // Guards against a test that proves nothing: if the looks did not come in parts, the list of
    // misses would be empty for that reason alone. Null can account for one entry in the set.
    EXPECT_GT(seen.size(), 10u) << "the enemies' looks come in parts";
    EXPECT_TRUE(TakeFailures().empty());
}

TEST_F(WorldManagerTest, AnAreaWaitsForItsOwnRacesAndForTheSpecialBossOfItsLevelsButNotForOthers) {
    Enter("areas_01", 1);
    const Parts meadow = waitedFor();
    const SpecialBosses& first = ConstantsManager::Instance()->SpecialBosses.front();
    // Moves to where this boss is met. The parts found for level 1 are already stored, so the two
    // sets can be compared.
    Enter(first.WorldId, first.Level);
    const Parts special = waitedFor();
    EXPECT_TRUE(special.contains(&partOf(*first.TemplateBoss)));
    EXPECT_FALSE(meadow.contains(&partOf(*first.TemplateBoss)));
    EXPECT_LT(meadow.size(), 5u) << "goblins and rats, and the first boss";
}

TEST_F(WorldManagerTest, AnAreaStaysFadedOutUntilTheLooksOfItsEnemiesHaveCome) {
    Watcher& watcher = Make<Watcher>();
    std::vector<std::string> arrivals;
    Worlds().OnLocationChanged.Add(watcher,
                                   [&](WorldManager&, const std::string& location) { arrivals.push_back(location); });
    const SpecialBosses& special = ConstantsManager::Instance()->SpecialBosses.front();
    // Throws away the parts hurried while the scene started, so that the list read inside the loop
    // tells only of the portals.
    Assets::Current().TakeHurried();

    struct Case {
        std::string place;
        int mainLevel;
        const PackPart* held; ///< a race of the area's own lists, or that of a special boss met in it
    };
    Enter("aread_01", 1);
    // Any part that the dungeon waits for will do. The set is ordered by address, so which one
    // comes first is not fixed, and it must not be empty.
    const PackPart* dungeonRace = *waitedFor().begin();
    for (const Case& each :
         {Case{"aread_01", 1, dungeonRace}, Case{"areas_01", special.Level, &partOf(*special.TemplateBoss)}}) {
        SCOPED_TRACE(each.place);
        // The main world's level decides which area and which special boss the second portal leads
        // to, so it is set before the portal opens.
        Worlds().World->Level->SetLevel(each.mainLevel, true, false);
        arrivals.clear();
        {
            // The part is held back until the end of this block. The checks that nothing has
            // arrived must therefore stay inside it, and those of the arrival after it.
            const HeldPart held(*each.held);
            Director().PortalToLocation(each.place);
            // Five seconds is longer than the two that suffice below once the part is released, so
            // it is the held part that keeps the party waiting.
            Play(5);
            EXPECT_TRUE(arrivals.empty()) << "the battlefield stays faded out";
            EXPECT_EQ(Worlds().FadeSprite->Tint.A, 1);
            const std::vector<const PackPart*> hurried = Assets::Current().TakeHurried();
            // Waiting alone is not enough: the loader must also have asked for the missing part
            // ahead of others.
            EXPECT_THAT(hurried, testing::Contains(each.held));
        }
        Play(2);
        EXPECT_EQ(arrivals, std::vector{each.place});
    }
    EXPECT_TRUE(TakeFailures().empty());
}

// Starts the constants manager on a bare stage instead of the game's scene, so that a test can
// leave out one thing and see how the start reports it.
class ConstantsStartUpTest : public GameTest {
protected:
    /// A bonus leveler for each of the game's bonuses.
    static void AddBonuses(SceneObject& constants) {
        for (const StatCode code :
             {StatCode::BonusGold, StatCode::BonusExtraCurrency1, StatCode::BonusExtraCurrency2,
              StatCode::BonusExtraCurrency3, StatCode::BonusRageProduction, StatCode::BonusRageMultiple,
              StatCode::BonusOfflineGoldPercentage, StatCode::BonusOfflineGoldHours, StatCode::BonusOfflineStagingSpeed,
              StatCode::BonusOfflineStagingHours, StatCode::BonusOfflineStagingPercentage,
              StatCode::BonusGuardianMultipleXP, StatCode::BonusGameSpeed, StatCode::BonusAllCoins}) {
            // Each bonus is a child with a type, a stat of that type and a leveler that lists the
            // stat. They are made in this order because each refers to the one before.
            SceneObject& bonus = constants.AddChild(std::string(EnumName(code)));
            StatType& type = bonus.AddChild("Type").Add<StatType>([code](StatType& each) {
                each.StatCode = code;
                each.StatName = EnumName(code);
            });
            Stat& factor = bonus.AddChild("Factor").Add<Stat>([&type](Stat& each) { each.StatType = type; });
            bonus.Add<Leveler>([&factor](Leveler& each) { each.Stats = {factor}; });
        }
    }
};

TEST_F(ConstantsStartUpTest, AMissingBonusFailsTheStartNamingIt) {
    SceneObject& constants = Stage().Create("Constants");
    constants.AddChild("Templates");
    // The manager is added last, when its children are in place, because it looks for them as it
    // starts.
    constants.Add<ConstantsManager>();
    // No bonus exists, yet exactly one failure is expected. The start stops at the first one
    // missing and does not report the rest.
    EXPECT_THAT(TakeFailures(), testing::ElementsAre(testing::HasSubstr("has the main stat BonusGold")));
}

TEST_F(ConstantsStartUpTest, AMissingTemplateFolderFailsTheStartNamingIt) {
    SceneObject& constants = Stage().Create("Constants");
    AddBonuses(constants);
    // With the bonuses present the start gets as far as the templates. Races is there, so Classes
    // is the first folder found missing, and again the only failure.
    constants.AddChild("Templates").AddChild("Races");
    constants.Add<ConstantsManager>();
    EXPECT_THAT(TakeFailures(), testing::ElementsAre(testing::HasSubstr("Templates/Classes is missing")));
}

} // namespace
} // namespace Ravelnor::CurrentGame
