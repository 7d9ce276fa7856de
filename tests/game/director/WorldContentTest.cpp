// The game's worlds as authored: the encounters of every place and level, the main road's upgrades, and that every
// item can be had somewhere. Every fault names the place, the upgrade or the item.

#include "engine/core/Format.h"
#include "framework/gamesystems/levelers/LevelerExtensions.h"
#include "framework/gamesystems/quests/Quest.h"
#include "framework/gamesystems/quests/QuestLevel.h"
#include "framework/gamesystems/stats/StatType.h"
#include "framework/gamesystems/unlockables/Unlockable.h"
#include "game/battle/party/PartyMember.h"
#include "game/director/DirectorTest.h"
#include "game/world/Area.h"
#include "game/world/AreaLevelBosses.h"
#include "game/world/ConstantsManager.h"
#include "game/world/LootInfo.h"
#include "game/world/World.h"
#include "game/world/WorldManager.h"
#include "game/world/templates/TemplateBoss.h"
#include "game/world/templates/TemplateClass.h"
#include "game/world/templates/TemplateRace.h"
#include "game/world/units/UnitParts.h"

#include <chrono>
#include <map>
#include <set>

namespace Ravelnor::CurrentGame {
namespace {

constexpr int LastStageChecked = 3000;
// LastStageChecked is a multiple of this, so the special boss loop visits twelve stages, 250
// through 3000. Keep it a multiple, or the last stage checked will not be a boss stage.
constexpr int SpecialBossEvery = 250;
constexpr int DungeonLevelsChecked = 120; ///< every floor four times over, and each treasure's first level
constexpr int RaidLevels = 5;
constexpr int RaidRanksChecked[] = {1, 5, 40};
// The levels that are fought. The challenge's own leveler goes one further: its MaxLevels must be
// ChallengeLevels + 1, that is 8, the eighth being the finish.
constexpr int ChallengeLevels = 7;
// An upgrade must carry exactly one of these. Widening the array also demands at least one upgrade
// under the new value, since the road test compares the number of filters met with the size of
// this array.
constexpr AttributeValue UpgradeFilters[] = {AttributeValue::ObjectType_Offense, AttributeValue::ObjectType_Defense,
                                             AttributeValue::ObjectType_Economic, AttributeValue::ObjectType_Misc};
/// A world upgrade costs about as much gold as so many stages of its own pay, neither a trifle nor out of reach.
constexpr double FewestStagesOfGold = 4;
constexpr double MostStagesOfGold = 40;

// Gives the tests a running game and a way to build the enemies of one place at one level without
// fighting them. Encounter returns its findings as text, so that a test can either compare them
// with an empty list or let ExpectEncounters turn them into failures.
class WorldContentTest : public DirectorTest {
protected:
    // gtest builds the fixture anew for each test, so a test starts after this first stretch of
    // play and not from what another test did to the worlds.
    WorldContentTest() { Play(1); }

    static WorldManager& Worlds() { return *WorldManager::Instance(); }

    /// Puts the party at this level of a place, as the area loader would, and builds its enemies. What is wrong with
    /// them, or nothing.
    std::vector<std::string> Encounter(CurrentGame::World& world, int level) {
        // The order matters: the location and, for a raid, the current raid are named first, then
        // the level is set, and only then is the area looked up. GetThisArea is handed nothing but
        // the world, so a level set after it would leave the enemies in the area of the level
        // before.
        WorldManager& worlds = Worlds();
        worlds.CurrentLocation = world.Id;
        if (HasValue(world.Attributes, AttributeValue::ObjectType_Raid))
            worlds.CurrentRaid = world.Id;
        world.Level->SetLevel(level, true, false);
        worlds.ThisWorld = world;
        worlds.ThisArea = worlds.GetThisArea(world);
        // The two logs keep growing over thousands of encounters. Remembering their sizes here
        // lets the loops below report just what this encounter added, so an old warning is not
        // blamed on every later level.
        const std::size_t warned = Warnings.size();
        const std::size_t told = Exceptions.size();
        worlds.SpawnEnemies();

        std::vector<std::string> faults;
        const auto& members = worlds.Enemies->PartyMembers();
        // An empty party is a fault in itself; the loop below would pass over it without a word.
        if (members.empty())
            faults.push_back("nobody to fight");
        for (const Ref<PartyMember>& member : members) {
            Leveler& enemy = *member->Leveler;
            // Written as a negated "greater than" so that NaN counts as a fault too: NaN > 0 is
            // false, and its negation true, while NaN <= 0 would let it through. HP must also be
            // finite, since infinity is greater than zero.
            if (!(GetDps(enemy) > 0) || !(GetMaxHP(enemy) > 0) || !std::isfinite(GetMaxHP(enemy)))
                faults.push_back(enemy.ReferenceName + " cannot fight");
            if (enemy.ReferenceName.empty())
                faults.push_back("an enemy without a name");
            // Factors multiply, so a stat below zero would turn every bonus on it into a loss.
            // Only damage and HP grow with the level; the curve would add twice the level to any other stat.
            for (const Ref<Stat>& stat : enemy.Stats) {
                // The code is printed as a number in the messages, so a fault is to be looked up
                // in StatCode.
                const StatCode code = stat->Code();
                if (stat->ValueComputed() < 0)
                    faults.push_back(Format("{} has {} of stat {}", enemy.ReferenceName, stat->ValueComputed(),
                                            static_cast<int>(code)));
                if (code != StatCode::Damage && code != StatCode::HP && !stat->CurveDisabled)
                    faults.push_back(
                        Format("{}'s stat {} follows the level", enemy.ReferenceName, static_cast<int>(code)));
            }
        }
        // The members are read before this frame runs. The party just built is still in
        // worlds.Enemies afterwards, and the special boss checks read it from there once Encounter
        // has returned.
        Frame(); // as between two battles, which takes the last party away
        // The sizes are read again here, after the frame, so a complaint raised while the former
        // party was cleared away is reported with this encounter as well.
        for (std::size_t i = warned; i < Warnings.size(); ++i)
            faults.push_back(Warnings[i]);
        for (std::size_t i = told; i < Exceptions.size(); ++i)
            faults.push_back(Exceptions[i]);
        // Failures gathered by the fixture join the list, so that they too are reported with the
        // place and level.
        for (std::string& failure : TakeFailures())
            faults.push_back(std::move(failure));
        return faults;
    }

    // Both ends of the range are included. ADD_FAILURE does not stop the test, so one run lists
    // the faults of all the levels instead of ending at the first.
    void ExpectEncounters(CurrentGame::World& world, int fromLevel, int toLevel, const std::string& where) {
        for (int level = fromLevel; level <= toLevel; ++level)
            for (const std::string& fault : Encounter(world, level))
                ADD_FAILURE() << where << " level " << level << ": " << fault;
    }
};

// The main road is walked first, then its special boss stages again, then dungeons, raids and
// challenges. A raid is walked once for each rank checked: with six raids, three ranks and five
// levels that is 6 × 3 × 5 = 90 encounters.
TEST_F(WorldContentTest, EveryStageDungeonRaidAndChallengeLevelBuildsItsEnemiesWithoutAComplaint) {
    const auto started = std::chrono::steady_clock::now();
    WorldManager& worlds = Worlds();
    ExpectEncounters(*worlds.World, 1, LastStageChecked, worlds.World->Id);
    // The walk above leaves behind only the party of its last stage, so the boss stages are built
    // a second time to look at who stands there.
    for (int stage = SpecialBossEvery; stage <= LastStageChecked; stage += SpecialBossEvery) {
        const auto& specials = ConstantsManager::Instance()->SpecialBosses;
        // An entry must name this world, this very stage and a boss template. One without a
        // template is passed over as if it were absent, because its name is compared below.
        const auto special = std::find_if(specials.begin(), specials.end(), [&](const SpecialBosses& each) {
            return each.WorldId == worlds.World->Id && each.Level == stage && each.TemplateBoss;
        });
        // An ASSERT and not an EXPECT: special is dereferenced below, and the end iterator must
        // not be.
        ASSERT_NE(special, specials.end()) << "stage " << stage << " has no special boss";
        EXPECT_EQ(Encounter(*worlds.World, stage), std::vector<std::string>{});
        // This is the party that the Encounter call above built. It must not be empty, as its
        // first member is taken for the boss.
        const auto& members = worlds.Enemies->PartyMembers();
        ASSERT_FALSE(members.empty());
        EXPECT_EQ(MainCharacterOf(*members.front()->Leveler).ReferenceName, special->TemplateBoss->BossName)
            << "stage " << stage;
        // Both sides are truth values, so this checks two rules at once: a boss marked as alone
        // has no companions, and one not so marked has at least one.
        EXPECT_EQ(members.size() == 1, special->BossAlone) << "stage " << stage;
    }
    for (const Ref<CurrentGame::World>& dungeon : worlds.Dungeons)
        ExpectEncounters(*dungeon, 1, DungeonLevelsChecked, dungeon->Id);
    for (const Ref<CurrentGame::World>& raid : worlds.Raids)
        for (int rank : RaidRanksChecked) {
            // The rank is set once, before the five levels, and holds for all of them.
            raid->Rank().SetLevel(rank, true, false);
            ExpectEncounters(*raid, 1, RaidLevels, Format("{} rank {}", raid->Id, rank));
        }
    for (const Ref<CurrentGame::World>& challenge : worlds.ChallengeDungeons)
        ExpectEncounters(*challenge, 1, ChallengeLevels, challenge->Id);
    // The time goes into the test report as a property. No limit is set on it, so a slow machine
    // does not fail the test.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    RecordProperty("seconds", Format("{:.1f}", seconds));
}

// The first half reads every upgrade as it is authored. The second half buys one and follows its
// effect through a new session and a renewal, so it changes the game and has to come last.
TEST_F(WorldContentTest, TheMainRoadsUpgradesOpenByStageAreWorthTheirGoldAndComeDownAtARenewal) {
    Leveler& road = GameManager::MainWorldLevel();
    const UnlockableList upgrades = road.GetUnlockables();
    ASSERT_GE(upgrades.size(), 10u);
    std::set<std::string> ids;
    std::map<AttributeValue, int> rivals;
    std::set<AttributeValue> filters;
    for (const Ref<Unlockable>& upgrade : upgrades) {
        const std::string& id = upgrade->Id;
        // insert reports false in second when the id was there already, so the later of two
        // upgrades that share an id is the one named.
        EXPECT_TRUE(ids.insert(id).second) << id << " repeats an id";
        EXPECT_TRUE(upgrade->AssetsUI.Icon) << id << " has no icon";
        EXPECT_FALSE(upgrade->Unlocked || upgrade->AutoUnlock) << id << " is not for sale";
        EXPECT_FALSE(upgrade->UnlockableName.empty() || upgrade->Description.empty()) << id;
        EXPECT_TRUE(upgrade->StatModifier.StatType && upgrade->StatModifier.IsGlobal) << id << " helps nobody";
        // Counts how many of the filters this upgrade is under. None and two are both wrong: with
        // none it would be missing under every filter, with two it would be listed twice. The
        // filters met are also gathered over all upgrades for the check after the loop.
        int filtersOn = 0;
        for (AttributeValue filter : UpgradeFilters)
            if (HasValue(upgrade->Attributes, filter)) {
                ++filtersOn;
                filters.insert(filter);
            }
        EXPECT_EQ(filtersOn, 1) << id << " is not under exactly one filter";
        // Upgrades with the same faction value are the sides of one choice. They are counted here
        // by that value, and after the loop a value counted just once is a choice without an
        // alternative.
        for (const Attribute& tag : upgrade->Attributes)
            if (tag.Name == AttributeName::Faction)
                ++rivals[tag.Value];
        // An upgrade that waits for no quest passes. An empty reference in the list does not,
        // because quest is tested before its attributes are read.
        for (const Ref<Quest>& quest : upgrade->RequiredExternalQuests)
            EXPECT_TRUE(quest && HasValue(quest->Attributes, AttributeValue::ItemType_World))
                << id << " waits for a quest that is not the world's";

        // The price must be a single stat, gold. The size is asserted because front() is read
        // next.
        const StatList price = road.GetCostsForUnlockableGlobal(*upgrade);
        ASSERT_EQ(price.size(), 1u) << id;
        EXPECT_EQ(price.front()->Code(), StatCode::Gold) << id;
        // Price divided by what the road pays at the upgrade's own unlock stage. A price of 1000
        // where a stage pays 100 gives 10, which lies within 4 to 40. If the stage paid nothing,
        // the quotient would be infinite or NaN, and both fail the range check.
        const double stages =
            price.front()->ValueComputedGlobal() / road.StatForLevelGlobal(upgrade->UnlockLevel).ValueComputedGlobal();
        EXPECT_TRUE(stages >= FewestStagesOfGold && stages <= MostStagesOfGold)
            << id << " costs what " << stages << " stages pay at its stage " << upgrade->UnlockLevel;
    }
    EXPECT_EQ(filters.size(), std::size(UpgradeFilters)) << "a filter with no upgrade under it";
    for (const auto& [choice, count] : rivals)
        EXPECT_GE(count, 2) << EnumName(choice) << " is a choice with only one side";

    // A banner for Aumery's heroes strengthens them, stays up from one session to the next, and a renewal pulls it
    // down.
    const auto damageOf = [this](std::string_view id) {
        // The hero is looked up by id and its stats computed at each call. A reference or value
        // kept from earlier would not do, since the game is closed and reopened between two of the
        // measurements.
        return FindStat(Hero(id).StatsGlobalLive(), StatCode::Damage)->ValueComputedGlobal();
    };
    // Found anew at each use for the same reason. The road reference above is not used again once
    // the session has been reopened.
    const auto banner = [] { return &Require(FindById(GameManager::MainWorldLevel().GetUnlockables(), "w05")); };
    // One hero whom the banner is for and one whom it is not, so that both the gain and its limits
    // can be measured.
    std::string follower;
    std::string other;
    for (const Ref<Leveler>& hero : Director().Heroes) {
        // slot refers to one of the two strings, and the first hero of each kind fills it. Later
        // heroes find it taken and change nothing.
        std::string& slot = HasValue(hero->Attributes, AttributeValue::Faction_1) ? follower : other;
        if (slot.empty())
            slot = hero->Id;
    }
    ASSERT_FALSE(follower.empty() || other.empty());
    const double followerBefore = damageOf(follower);
    const double otherBefore = damageOf(other);
    // Closed at the start and open at exactly its unlock stage: this shows that the stage is what
    // holds the banner back.
    EXPECT_FALSE(banner()->IsUnlockable());
    road.SetLevel(banner()->UnlockLevel, true, true);
    ASSERT_TRUE(banner()->IsUnlockable());
    banner()->Unlock(true);
    // The follower must gain a factor above 2.5, which leaves room to tune the banner. The other
    // hero must keep its damage; EXPECT_DOUBLE_EQ forgives no more than rounding in the last
    // digits.
    EXPECT_GT(damageOf(follower), followerBefore * 2.5) << follower;
    EXPECT_DOUBLE_EQ(damageOf(other), otherBefore) << other;
    CloseAndReopen();
    EXPECT_TRUE(banner()->Unlocked) << "the banner came down between two sessions";
    EXPECT_GT(damageOf(follower), followerBefore * 2.5) << follower;
    // The reset is followed by some play before anything is read. The damage must then be back at
    // the value measured before the purchase, so no trace of the banner may remain in the stats.
    Director().Reset(false, false, false);
    Play(5);
    EXPECT_FALSE(banner()->Unlocked);
    EXPECT_DOUBLE_EQ(damageOf(follower), followerBefore) << follower;
}

// What the world manager, the schedules and the portal screens take for granted of each kind of world.
TEST_F(WorldContentTest, EveryWorldIsBuiltAsItsKindRequires) {
    WorldManager& worlds = Worlds();
    // Gathers what is wrong with a world by the rules shared by all kinds. It returns the texts
    // instead of failing at once, so that raids and challenges can add their own before the list
    // is reported. kind is a part that the id must contain, as "arear" in "arear_1_01".
    const auto faults = [](CurrentGame::World& world, std::string_view kind) {
        std::vector<std::string> found;
        const auto fault = [&found](std::string text) { found.push_back(std::move(text)); };
        if (world.Id != world.Level->Id || world.Id.find(kind) == std::string::npos)
            fault("its id is not its level leveler's, or not of its kind");
        // Two stats share the code HighestLevelReached: a plain one, which must stand first and
        // carry no attributes, and one tagged for bosses, which is looked for next. Checking the
        // code alone would accept the boss record in first place.
        const StatList& stats = world.Level->GameStats;
        if (stats.empty() || stats.front()->Code() != StatCode::HighestLevelReached ||
            !stats.front()->Attributes.empty())
            fault("the highest level reached does not come first");
        if (!FindStat(stats, StatCode::HighestLevelReached, AttributeValue::ObjectType_Boss))
            fault("no record of its bosses");
        if (world.ReferenceName.empty() || world.Areas.empty())
            fault("no name or no areas");
        // A repeating area covers any level. Without one, the last area's range must reach the
        // leveler's MaxLevels: a challenge with MaxLevels 8 needs a last area that goes to 8 or
        // beyond.
        const bool repeats = std::any_of(world.Areas.begin(), world.Areas.end(),
                                         [](const Ref<Area>& area) { return area->IsRepeating(); });
        if (!repeats && world.Level->MaxLevels > world.Areas.back()->LevelRangeMax)
            fault("nothing to fight beyond its last area");
        const bool onlyBosses = kind == "areachall"; // a team of named foes, and nobody else
        for (const Ref<Area>& area : world.Areas)
            if (!area->Background || area->AreaName.empty() ||
                (!onlyBosses && (area->EnemyRaces.empty() || area->EnemyClasses.empty())))
                fault(area->AreaName + " lacks scenery, a name, races or classes");
        return found;
    };
    const auto expectNone = [](const std::vector<std::string>& found, const std::string& id) {
        for (const std::string& fault : found)
            ADD_FAILURE() << id << ": " << fault;
    };

    expectNone(faults(*worlds.World, "areas"), worlds.World->Id);
    EXPECT_GE(worlds.World->Areas.size(), 10u);
    // The first boss of all goes by the name that the rules retire once the player is past it.
    const Area& first = *worlds.World->Areas.front();
    EXPECT_TRUE(std::any_of(first.AreaLevelBosses.begin(), first.AreaLevelBosses.end(),
                            [](const AreaLevelBosses& entry) {
                                return entry.TemplateBoss && entry.TemplateBoss->BossName == "Big Mean Boss";
                            }))
        << first.AreaName << " has no Big Mean Boss";
    // The bosses of the road shrug off harm from stage 100 on, in a new way every 50 stages up to 300, then every 100.
    int expectedMin = 100;
    // Traced: the first range must begin at 100 and end at 149, the next at 150, and so on to 250,
    // which ends at 299. The one at 300 ends at 399 and the next begins at 400.
    for (const ImmunitiesLevelRange& range : worlds.World->ImmunitiesLevelRange) {
        EXPECT_EQ(range.LevelMin, expectedMin);
        EXPECT_FALSE(range.Immunities.empty()) << range.LevelMin;
        expectedMin += range.LevelMin < 300 ? 50 : 100;
        // The last range may end where it likes, as nothing follows it. The loop runs by
        // reference, so comparing addresses tells whether this is that last one.
        if (range.LevelMax != expectedMin - 1) {
            EXPECT_EQ(&range, &worlds.World->ImmunitiesLevelRange.back())
                << "a gap or overlap after " << range.LevelMin;
        }
    }

    EXPECT_EQ(worlds.Dungeons.size(), 3u);
    for (const Ref<CurrentGame::World>& dungeon : worlds.Dungeons)
        expectNone(faults(*dungeon, "aread"), dungeon->Id);

    std::vector<std::string> raids;
    for (const Ref<CurrentGame::World>& raid : worlds.Raids) {
        raids.push_back(raid->Id);
        std::vector<std::string> found = faults(*raid, "arear");
        if (raid->Level->MaxLevels != RaidLevels || raid->GetStarsFromAttributes() <= 0)
            found.push_back("not five levels, or no stars");
        // The list is tested first, so the rank is read only where there is a prestige leveler.
        if (raid->Level->PrestigeLevelers.empty() || raid->Rank().CurrentLevel != 1)
            found.push_back("no rank that starts at 1");
        expectNone(found, raid->Id);
    }
    // The order counts as well as the ids: the first raid of each of the three groups comes before
    // the second of any.
    EXPECT_EQ(raids, (std::vector<std::string>{"arear_1_01", "arear_2_01", "arear_3_01", "arear_1_02", "arear_2_02",
                                               "arear_3_02"}));

    EXPECT_GE(worlds.ChallengeDungeons.size(), 4u);
    for (const Ref<CurrentGame::World>& challenge : worlds.ChallengeDungeons) {
        std::vector<std::string> found = faults(*challenge, "areachall");
        const StatList& stats = challenge->Level->GameStats;
        // The opposite of a raid, which must have stars.
        if (challenge->Level->MaxLevels != ChallengeLevels + 1 || challenge->GetStarsFromAttributes() > 0)
            found.push_back("not seven levels and a finish, or stars of its own");
        if (!FindStat(stats, StatCode::Kills) || !FindStat(stats, StatCode::Total))
            found.push_back("no count of lost attempts or draws");
        // The first area stands for the whole challenge: the items and boss entries are read from
        // there.
        const Area& ring = *challenge->Areas.front();
        if (ring.EquippedItems.size() < 2 || ring.EquippedItems.size() > 5)
            found.push_back(Format("{} items for its team", ring.EquippedItems.size()));
        for (const AreaLevelBosses& entry : ring.AreaLevelBosses) {
            int team = 0;
            // The truth value adds 1 for a member that is a normal enemy and has an icon, and 0
            // for one that lacks either. A named boss among the four therefore brings the count to
            // 3, and the entry is reported.
            for (const Ref<TemplateBoss>& member : entry.MiniBosses)
                team += member->IsNormalEnemy && member->Icon;
            if (!entry.TemplateBoss || !entry.TemplateBoss->Icon || team != 4)
                found.push_back(
                    Format("a boss entry of level {} without its icon or a pictured team of four", entry.Level));
        }
        expectNone(found, challenge->Id);
    }
}

// Enough kinds of foe for the road not to repeat itself: races with variants, and named bosses.
TEST_F(WorldContentTest, TheFoesAreManyRacesWithVariantsAndManyNamedBosses) {
    // The subtypes seen for each race. Templates that repeat the same race and subtype count once;
    // a race with a plain template and one strain has two entries and so counts as having
    // variants.
    std::map<AttributeValue, std::set<AttributeValue>> variants;
    for (const Ref<TemplateRace>& race : ConstantsManager::Instance()->TemplateRaces)
        variants[race->RaceName].insert(race->RaceSubType);
    const std::set<AttributeValue> heroRaces = {AttributeValue::RaceType_Human, AttributeValue::RaceType_Elf,
                                                AttributeValue::RaceType_Dwarf, AttributeValue::RaceType_Halfling,
                                                AttributeValue::RaceType_Orc,   AttributeValue::RaceType_Gnome};
    int enemyRaces = 0;
    int withVariants = 0;
    for (const auto& [race, subTypes] : variants) {
        // The races that heroes have do not count as enemy races, yet their variants do count in
        // the line below.
        enemyRaces += !heroRaces.contains(race);
        withVariants += subTypes.size() > 1;
    }
    EXPECT_GE(enemyRaces, 18);
    EXPECT_GE(withVariants, 10);

    std::set<std::string> named;
    // Inactive objects are included in both searches, so templates that are switched off in the
    // library are counted too. The set counts a name shared by several templates once.
    SceneObject& bosses = Require(Stage().Find("Library/Bosses", Search::IncludeInactive));
    for (const Ref<TemplateBoss>& boss : bosses.GetAllInChildren<TemplateBoss>(Search::IncludeInactive))
        if (!boss->IsNormalEnemy && !boss->BossName.empty())
            named.insert(boss->BossName);
    EXPECT_GE(named.size(), 30u);
}

// An enemy's class is drawn from its area's classes that its race allows, and else from the race's own, so every race
// must allow some class that the game has, and an area should offer each of its races a class that the race takes.
TEST_F(WorldContentTest, EveryRaceOfAnAreaFindsAClassThereAndEveryClassItAllowsExists) {
    ConstantsManager& constants = *ConstantsManager::Instance();
    std::set<AttributeValue> classes;
    for (const Ref<TemplateClass>& each : constants.TemplateClasses)
        classes.insert(each->ClassName);
    // Variants by race name, without those of heroes. The pointers are borrowed from the constants
    // manager, which outlives their use here.
    std::map<AttributeValue, std::vector<const TemplateRace*>> races;
    for (const Ref<TemplateRace>& race : constants.TemplateRaces) {
        if (race->RaceSubType == AttributeValue::ObjectType_Hero)
            continue; // the looks and bonuses of a hero's race, whose class is its own
        races[race->RaceName].push_back(race.Get());
        EXPECT_FALSE(race->AllowedClasses.empty()) << race->Owner().Name << " allows no class";
        // Empty is accepted as an entry that names no class.
        for (AttributeValue allowed : race->AllowedClasses)
            EXPECT_TRUE(allowed == AttributeValue::Empty || classes.contains(allowed))
                << race->Owner().Name << " allows " << EnumName(allowed) << ", which the game lacks";
    }
    WorldManager& worlds = Worlds();
    // The main road, the dungeons and the raids. Challenges are left out: their areas may list
    // neither races nor classes, as the test of the worlds' make-up allows.
    std::vector<const CurrentGame::World*> all{worlds.World.Get()};
    for (const auto* list : {&worlds.Dungeons, &worlds.Raids})
        for (const Ref<CurrentGame::World>& world : *list)
            all.push_back(world.Get());
    for (const CurrentGame::World* world : all)
        for (const Ref<Area>& area : world->Areas) {
            const std::string where = world->Id + " " + area->AreaName;
            // Entries of the area that are not the name of a class in the game are dropped, so
            // they cannot count as a match.
            std::vector<AttributeValue> offered;
            for (AttributeValue value : area->EnemyClasses)
                if (classes.contains(value))
                    offered.push_back(value);
            for (AttributeValue race : area->EnemyRaces) {
                if (!races.contains(race))
                    continue; // a strain or an element, which narrows the choice
                for (const TemplateRace* variant : races.at(race)) {
                    // A plain variant comes with its race. A variant with a subtype is drawn only
                    // if the area lists that subtype beside the race, so an area that names just
                    // the race is checked for the plain variant alone.
                    const bool drawn = variant->RaceSubType == AttributeValue::Null ||
                                       std::find(area->EnemyRaces.begin(), area->EnemyRaces.end(),
                                                 variant->RaceSubType) != area->EnemyRaces.end();
                    if (!drawn)
                        continue;
                    // One class in common is enough. If the area offers none that the game has,
                    // this is false for each variant drawn there.
                    const bool fits = std::any_of(offered.begin(), offered.end(), [&](AttributeValue unitClass) {
                        return std::find(variant->AllowedClasses.begin(), variant->AllowedClasses.end(), unitClass) !=
                               variant->AllowedClasses.end();
                    });
                    EXPECT_TRUE(fits) << where << ": " << variant->Owner().Name << " takes none of its classes";
                }
            }
        }
}

// A unique item comes from no chest until it is held, and lore only from the road: each must drop somewhere or be a
// quest's reward, or no player ever finds it.
TEST_F(WorldContentTest, EveryItemCanBeFound) {
    // Items that a quest or a place hands out, known by address. The rewards and drops must
    // therefore refer to the very objects in the director's Gear list; a separate object with the
    // same id would not match.
    std::set<const Leveler*> given;
    for (const Ref<Quest>& quest : Director().AllQuests)
        for (const Ref<QuestLevel>& level : quest->QuestLevels)
            if (level->RewardLeveler)
                given.insert(level->RewardLeveler.Get());
    WorldManager& worlds = Worlds();
    // Challenges are not among the sources, so an item had only from one of them would be
    // reported.
    for (const auto* list : {&worlds.Dungeons, &worlds.Raids})
        for (const Ref<CurrentGame::World>& world : *list) {
            EXPECT_FALSE(world->LootInfo.SpecialItems.empty()) << world->Id << " has no treasure of its own";
            for (const auto& drop : world->LootInfo.SpecialItems)
                given.insert(drop.Item.Get());
        }
    for (const Ref<Leveler>& item : Director().Gear) {
        const bool unique = HasValue(item->Attributes, AttributeValue::ObjectType_Special);
        // An ordinary item passes here, and so does a special one tagged as generic or as a ward.
        // Any other special item has to be among the given ones.
        const bool drawnByChests = !unique || HasValue(item->Attributes, AttributeValue::ItemType_Generic) ||
                                   HasValue(item->Attributes, AttributeValue::ItemType_Ward);
        const bool onTheRoad = HasValue(item->Attributes, AttributeValue::ObjectType_Lore) && !unique;
        EXPECT_TRUE(drawnByChests || onTheRoad || given.contains(item.Get()))
            << item->Id << " (" << item->ReferenceName << ") drops nowhere and no quest gives it";
    }
}

} // namespace
} // namespace Ravelnor::CurrentGame
