/*
 * Checks how the Info tab splits a party's bonuses into lines by source and turns factors into
 * percentages, so that a factor of 1.5 reads as +50%. The fixture hands the tab a party whose list
 * of levelers it keeps itself; join adds a leveler to that list and give hangs an unlockable on
 * it. damageLines then shows the tab and returns the damage text. The other labels are read after
 * that call, since showing the tab is what fills them.
 */
#include "engine/canvas/Label.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/gamesystems/stats/StatType.h"
#include "framework/gamesystems/unlockables/Unlockable.h"
#include "game/battle/party/Party.h"
#include "game/ui/heroes/UIStatsInfoView.h"
#include "game/ui/shell/ShellScene.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace Ravelnor::CurrentGame {
namespace {

using testing::HasSubstr;
using testing::Not;
using Kind = AttributeValue;

/// The overlay's Info tab over a party of levelers made by hand, whose bonuses are plain factors.
class BonusBreakdownTest : public ShellScene {
protected:
    BonusBreakdownTest() {
        Party& party = Stage().Create("Test Party").Add<Party>();
        // The party and the fixture share one list, so a leveler joined later is seen without
        // further wiring. The list exists by now although it is declared last, because member
        // initialisers run before this body.
        party.GlobalLevelersForStats = shared;
        stats().HeroesActive = party;
    }

    UIStatsInfoView& stats() { return *hub().StatsInfoView(); }

    Leveler& join(const std::string& name, Kind kind, bool active = true) {
        Leveler& leveler = Stage().Create(name).Add<Leveler>();
        leveler.Id = name;
        leveler.IsActive = active;
        // The kind decides which line of the text the leveler's bonuses go to.
        leveler.Attributes.push_back(Attribute(AttributeName::ObjectType, kind));
        shared->push_back(leveler);
        return leveler;
    }

    // A global, passive damage bonus with the neutral factor 1, so a test names just what differs.
    // Designated initialisers must follow the order of these fields; moving one can break the
    // tests' calls.
    struct Bonus {
        double Multiple = 1;
        bool Global = true;
        const char* Stat = "Damage";
        UnlockType Type = UnlockType::Passive;
        InUseType Use = InUseType::Null;
        bool ForDisplay = false;
        AttributeList Attributes;
    };

    Unlockable& give(Leveler& owner, const Bonus& bonus) {
        SceneObject& object = owner.Owner().AddChild("Bonus");
        Unlockable& unlockable = object.Add<Unlockable>();
        // The instance number keeps the ids apart, however many bonuses a leveler is given.
        unlockable.Id = "u" + std::to_string(unlockable.InstanceId());
        unlockable.Unlocked = true;
        unlockable.UnlockableType = bonus.Type;
        unlockable.CurrentUseType = bonus.Use;
        unlockable.UseForDisplay = bonus.ForDisplay;
        unlockable.ParentLeveler = owner;
        unlockable.StatModifier.StatType = Find<StatType>(std::string("Game Objects/Stat Types/") + bonus.Stat);
        unlockable.StatModifier.Multiple = static_cast<float>(bonus.Multiple);
        unlockable.StatModifier.IsGlobal = bonus.Global;
        unlockable.StatModifier.Attributes = bonus.Attributes;
        // The modifier carries the count beside the list, so the two must be set together.
        unlockable.StatModifier.CountAttributes = Count(bonus.Attributes);
        owner.Unlockables.push_back(unlockable);
        return unlockable;
    }

    /// A first prestige leveler, whose bonuses count as its owner's.
    Leveler& prestigeOf(Leveler& owner) {
        Leveler& prestige = owner.Owner().AddChild("Prestige").Add<Leveler>();
        prestige.Id = owner.Id + " stars";
        prestige.IsActive = true;
        // The prestige leveler is not put in the shared list. It can be reached only through its
        // owner, which is what the tests of its bonuses depend on.
        owner.PrestigeLevelers.push_back(prestige);
        return prestige;
    }

    std::string damageLines() {
        stats().ViewType = StatsInfoViewType::Info;
        stats().Show();
        return stats().TxtBonuses->Text();
    }

    std::shared_ptr<std::vector<Ref<Leveler>>> shared = std::make_shared<std::vector<Ref<Leveler>>>();
};

constexpr const char* NothingGained = "+0% from hero upgrades\n"
                                      "+0% from other upgrades\n"
                                      "+0% from items\n"
                                      "+0% from boosts\n";

// With no heroes the average has nothing to divide by, and the line must still read +0%.
TEST_F(BonusBreakdownTest, WithoutBonusesOrWithoutHeroesEveryLineGainsNothing) {
    EXPECT_EQ(damageLines(), NothingGained) << "no heroes";

    join("hero", Kind::ObjectType_Hero);
    EXPECT_EQ(damageLines(), NothingGained);
    EXPECT_EQ(stats().TxtBonusesHp->Text(), NothingGained);
}

// The global 1.1 reaches both heroes, the local 1.2 only the first: 1.32 and 1.1 average to 1.21,
// hence +21%. The global HP factor of 3 reaches both as well, hence +200% on the HP side.
TEST_F(BonusBreakdownTest, TheHeroLineAveragesEachHerosOwnFactorTimesAllGlobalOnes) {
    Leveler& first = join("first", Kind::ObjectType_Hero);
    Leveler& second = join("second", Kind::ObjectType_Hero);
    give(first, {.Multiple = 1.1});
    give(first, {.Multiple = 1.2, .Global = false});
    give(second, {.Multiple = 3, .Stat = "HP"});                                  // another stat
    give(second, {.Multiple = 5, .Attributes = {Attribute(Kind::RaceType_Orc)}}); // a condition
    // In use, and still not counted for a hero, whereas a boost's active bonus in use does count
    // in the next test.
    give(second, {.Multiple = 7, .Type = UnlockType::Active, .Use = InUseType::InUse});
    EXPECT_THAT(damageLines(), HasSubstr("+21% from hero upgrades\n")); // (1.1 × 1.2 + 1.1) / 2
    EXPECT_THAT(stats().TxtBonusesHp->Text(), HasSubstr("+200% from hero upgrades\n"));
}

// The bonuses that must be left out all have the factor 9, so that any one of them slipping in
// would change its line beyond doubt.
TEST_F(BonusBreakdownTest, EachSourceCountsOnlyWhatItsKindContributes) {
    join("hero", Kind::ObjectType_Hero);

    Leveler& banner = join("banner", Kind::ObjectType_Enemy);
    give(banner, {.Multiple = 1.5});
    give(prestigeOf(banner), {.Multiple = 2});
    give(join("idle banner", Kind::ObjectType_Enemy, false), {.Multiple = 9}); // not active

    Leveler& guardian = join("guardian", Kind::ObjectType_Guardian);
    give(guardian, {.Multiple = 9}); // a guardian's own bonuses do not count
    give(prestigeOf(guardian), {.Multiple = 1.25});

    Leveler& sword = join("sword", Kind::ObjectType_Item);
    give(sword, {.Multiple = 1.4});
    give(join("stored axe", Kind::ObjectType_Item, false), {.Multiple = 9});

    // Of the four, the active one in use and the passive one count; the paused one and the one for
    // display do not.
    Leveler& boost = join("boost", Kind::ObjectType_Boost);
    give(boost, {.Multiple = 2, .Type = UnlockType::Active, .Use = InUseType::InUse});
    give(boost, {.Multiple = 9, .Type = UnlockType::Active, .Use = InUseType::Paused});
    give(boost, {.Multiple = 9, .ForDisplay = true});
    give(boost, {.Multiple = 1.5});

    EXPECT_EQ(damageLines(), "+0% from hero upgrades\n"
                             "+275% from other upgrades\n" // 1.5 × 2 × 1.25
                             "+40% from items\n"
                             "+200% from boosts\n"); // 2 × 1.5
}

TEST_F(BonusBreakdownTest, InRankOnlyModeOnlyEquippedItemsCount) {
    join("hero", Kind::ObjectType_Hero);
    Leveler& worn = join("worn", Kind::ObjectType_Item);
    // A second attribute of the same name: the leveler is an item and equipped at once.
    worn.Attributes.push_back(Attribute(AttributeName::ObjectType, Kind::ObjectType_Equipped));
    give(worn, {.Multiple = 1.5});
    give(join("carried", Kind::ObjectType_Item), {.Multiple = 2});
    EXPECT_THAT(damageLines(), HasSubstr("+200% from items\n"));

    director().RankOnlyMode = true;
    stats().Refresh();
    EXPECT_THAT(stats().TxtBonuses->Text(), HasSubstr("+50% from items\n"));
    director().RankOnlyMode = false;
}

TEST_F(BonusBreakdownTest, ConditionalBonusesOfTheSameKindMergeAndReadWithShortWords) {
    const Attribute againstOrcs(AttributeName::BonusAgainst, Kind::RaceType_Orc);
    const Attribute againstElves(AttributeName::BonusAgainst, Kind::RaceType_Elf);
    give(join("first", Kind::ObjectType_Hero), {.Multiple = 1.5, .Attributes = {againstOrcs}});
    give(join("second", Kind::ObjectType_Hero), {.Multiple = 2, .Attributes = {againstOrcs}});
    give(join("third", Kind::ObjectType_Hero), {.Multiple = 1, .Attributes = {againstElves}}); // gains nothing
    give(join("benched", Kind::ObjectType_Hero, false), {.Multiple = 4, .Attributes = {againstOrcs}});
    // Called for its effect of filling the labels; the text it returns is not needed here.
    damageLines();

    const std::string words = stats().TxtPotentialBonuses->Text();
    EXPECT_THAT(words, HasSubstr("+200%")) << words; // 1.5 × 2, in one line
    EXPECT_THAT(words, Not(HasSubstr("damage "))) << words;
    EXPECT_THAT(words, Not(HasSubstr("elves"))) << words;
    // One line break means one line: the two orc bonuses are merged, and neither the factor of 1
    // nor the inactive hero has added another.
    EXPECT_EQ(std::count(words.begin(), words.end(), '\n'), 1) << words;
    EXPECT_EQ(stats().TxtBonuses->Text(), NothingGained) << "a conditional bonus counted among the sources";
}

} // namespace
} // namespace Ravelnor::CurrentGame
