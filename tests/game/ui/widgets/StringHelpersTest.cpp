/*
 * Checks the text helpers that turn attribute tags, hero stars, numbers and stats into the words
 * shown to the player. Two kinds of input feed them: tag lists built in place by a small function,
 * and heroes and gear taken from a loaded scene, whose bonus tags yield whole blocks of text.
 * Table rows pair an input with its exact output, blanks and line breaks included, so a change in
 * wording shows up here at once. Tests that alter a hero write to the scene's own object, so later
 * rows of the same test start from what earlier rows left.
 */
#include "game/ui/widgets/StringHelpers.h"

#include "framework/gamesystems/GameSystemsComponents.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/gamesystems/stats/Stat.h"
#include "framework/utilities/PlatformUtility.h"
#include "framework/utilities/UtilitiesComponents.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

#include <functional>

namespace Ravelnor::CurrentGame {
namespace {

using testing::StartsWith;
using Value = AttributeValue;
using Name = AttributeName;
using namespace StringHelpers;

/// The scene "DisplayText": heroes with evolution stars, and gear whose bonus tags make the lines.
class StringHelpersTest : public GameTest {
protected:
    // The component types are registered before the scene is loaded, because the tests then look
    // its objects up by component type, as Levelers.
    StringHelpersTest() {
        RegisterUtilitiesComponents();
        RegisterGameSystemsComponents();
        Stage().Load("DisplayText");
    }

    // Returns the scene's own Leveler and not a copy, so stars set through it are what the helpers
    // see afterwards.
    Leveler& Get(const std::string& path) { return Find<Leveler>("Game Objects/" + path); }
    const AttributeList& TagsOf(const std::string& path) { return Get(path).Attributes; }
};

/// Plain tags, each under the name of its value's family.
AttributeList tags(std::initializer_list<Value> values) {
    // Only a value is given for each entry, so the attribute's name follows from that value. Cases
    // that need a value under another name, such as BonusFor, build their Attribute by hand.
    AttributeList list;
    for (Value value : values)
        list.emplace_back(value);
    return list;
}

// One row of the table. Words is a std::function, so helpers of the same signature can share one
// table and one loop.
struct WordCase {
    std::function<std::string(const AttributeList&)> Words;
    AttributeList Attributes;
    std::string Expected;
};

TEST_F(StringHelpersTest, WordsComeFromTheNamesOfTheTags) {
    // Race rows show a prefix set before the race whatever the order of the tags: Golem then Rock
    // gives "Rock Golem". Dark is dropped for a Human, kept for an Elf, and gives way when Fire is
    // there too. "Undead " keeps its trailing blank, and a lone Frost fills both places. For
    // classes the first class tag wins and its underscore becomes a blank. In the three damage
    // rows with two usable tags, the second one is expected.
    const WordCase cases[] = {
        {GetRace, tags({Value::RaceType_Elf, Value::RaceType_Dark}), "Dark Elf"},
        {GetRace, tags({Value::RaceType_Human, Value::RaceType_Dark}), "Human"},
        {GetRace, tags({Value::RaceType_Golem, Value::RaceType_Rock}), "Rock Golem"},
        {GetRace, tags({Value::RaceType_Skeleton, Value::RaceType_Undead}), "Undead "},
        {GetRace, tags({Value::RaceType_Elf, Value::RaceType_Fire, Value::RaceType_Dark}), "Fire Elf"},
        {GetRace, tags({Value::RaceType_BiPedal}), "BiPedal"},
        // The elf that lets "Dark" stand may be under any name; prefixes count only as races.
        {GetRace,
         {Attribute(Value::RaceType_Human), Attribute(Value::RaceType_Dark),
          Attribute(Name::BonusFor, Value::RaceType_Elf)},
         "Dark Human"},
        {GetRace, {Attribute(Name::BonusAgainst, Value::RaceType_Frost), Attribute(Value::RaceType_Giant)}, "Giant"},
        {GetRace, tags({Value::RaceType_Frost}), "Frost Frost"},
        {GetRace, tags({Value::ClassType_Mage}), ""},
        {GetClass, tags({Value::RaceType_Elf, Value::ClassType_Blade_Dancer, Value::ClassType_Mage}), "Blade Dancer"},
        {GetClass, {Attribute(Name::BonusFor, Value::ClassType_Mage)}, ""},
        {GetArmorType, tags({Value::ArmorType_Plate}), "Plate"},
        {GetArmorType, {}, ""},
        {GetPhysicalOrMagical, tags({Value::DamageType_Physical}), "Physical"},
        {GetPhysicalOrMagical, {Attribute(Name::BonusFor, Value::DamageType_Physical)}, "Magical"},
        {GetPhysicalOrMagical, {}, "Magical"},
        {GetMeleeOrRanged, tags({Value::WeaponType_Melee}), "Melee"},
        {GetMeleeOrRanged, tags({Value::WeaponType_Bow}), "Ranged"},
        {GetDamageType, tags({Value::DamageType_Fire, Value::DamageType_Dark}), "Dark"},
        {GetDamageType, tags({Value::WeaponType_Slashing, Value::DamageType_Wind}), "Wind"},
        {GetDamageType, tags({Value::WeaponType_Slashing, Value::WeaponType_Piercing}), "Piercing"},
        {GetDamageType, tags({Value::DamageType_Physical}), ""},
        {GetDamageType, {Attribute(Name::BonusAgainst, Value::DamageType_Ice)}, ""},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, so one run reports every wrong row.
    for (const WordCase& each : cases)
        EXPECT_EQ(each.Words(each.Attributes), each.Expected);
}

TEST_F(StringHelpersTest, EachElementAndWeaponDamageHasItsWord) {
    const std::pair<Value, const char*> words[] = {
        {Value::DamageType_Dark, "Dark"},         {Value::DamageType_Earth, "Earth"},
        {Value::DamageType_Energy, "Energy"},     {Value::DamageType_Fire, "Fire"},
        {Value::DamageType_Ice, "Ice"},           {Value::DamageType_Light, "Light"},
        {Value::DamageType_Poison, "Poison"},     {Value::DamageType_Water, "Water"},
        {Value::DamageType_Wind, "Wind"},         {Value::WeaponType_Bludgeoning, "Bludgeoning"},
        {Value::WeaponType_Piercing, "Piercing"}, {Value::WeaponType_Slashing, "Slashing"},
    };
    // The bow comes first in each list and has no damage word of its own, so the expected word can
    // only come from the second tag.
    for (const auto& [value, word] : words)
        EXPECT_EQ(GetDamageType(tags({Value::WeaponType_Bow, value})), word);
}

TEST_F(StringHelpersTest, AHeroIsTitledAtFiveAndSixStars) {
    // Titles belong to exactly five and six stars. Four and seven both give the bare name, so the
    // rule is a match on two numbers and not "five or more". Maren's rows show that the title also
    // depends on the hero: Lady where Aldric is Lord.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"Aldric", 4, "Aldric"}, {"Aldric", 5, "Lord Aldric"}, {"Aldric", 6, "High Lord Aldric"},
        {"Aldric", 7, "Aldric"}, {"Maren", 5, "Lady Maren"},   {"Maren", 6, "High Lady Maren"},
    };
    for (const auto& [hero, stars, expected] : cases) {
        // The path is joined as a std::string because two C strings cannot be added. Rows for one
        // hero reuse the same Leveler, and just its star count changes between them.
        Leveler& leveler = Get(std::string("Heroes/") + hero);
        // Stars are the first prestige leveler and the rank is the second. The level is written
        // straight into the field, without going through SetLevel.
        leveler.PrestigeLevelers.front()->CurrentLevel = stars;
        EXPECT_EQ(GetHeroName(leveler), expected);
    }
    // The rank is no title, and a leveler without stars keeps its name.
    Get("Heroes/Maren").PrestigeLevelers.at(1)->CurrentLevel = 5;
    // The loop left Maren at six stars, so they are cleared here while her rank stands at five. A
    // helper that read the rank by mistake would answer "Lady Maren".
    Get("Heroes/Maren").PrestigeLevelers.front()->CurrentLevel = 0;
    EXPECT_EQ(GetHeroName(Get("Heroes/Maren")), "Maren");
    EXPECT_EQ(GetHeroName(Get("Heroes/Nameless")), "Nameless");
}

TEST_F(StringHelpersTest, OrdinalsAndTheVerbOfThePlatform) {
    // The index is the number itself. The empty strings at 0 and 9 mark both ends of the range
    // that has words, First to Eighth.
    const char* const ordinals[] = {"",      "First", "Second",  "Third",  "Fourth",
                                    "Fifth", "Sixth", "Seventh", "Eighth", ""};
    for (int number = 0; number < 10; ++number)
        EXPECT_EQ(NumberToSt(number), ordinals[number]);
    // A negative number cannot index the table, so it is checked on its own.
    EXPECT_EQ(NumberToSt(-1), "");

    // IOSTV goes with the clicking platforms although IOS taps, so the two must not be treated as
    // one.
    const std::tuple<GamePlatform, const char*, const char*> platforms[] = {
        {GamePlatform::Android, "Tap", "tap"},
        {GamePlatform::IOS, "Tap", "tap"},
        {GamePlatform::Brastovane, "Click", "click"},
        {GamePlatform::IOSTV, "Click", "click"},
    };
    for (const auto& [platform, capital, lower] : platforms) {
        // The override is set through the returned reference and holds for both calls below, which
        // differ just in the case of the first letter.
        PlatformUtility::OverridePlatform() = platform;
        EXPECT_EQ(GetClickTap(true), capital);
        EXPECT_EQ(GetClickTap(false), lower);
    }
}

TEST_F(StringHelpersTest, TheBonusPercentageCountsARatioBelowOneAsAnIncrease) {
    // The ratio is the second number over the first: 15 / 10 is 1.5, shown as "50%". Below one it
    // is turned over, so 8 against 10 counts as 10 / 8 = 1.25 and reads "25%", not a loss of 20%.
    // 1e6 / 40 is 25000, an increase of 2,499,900%, which is shortened to "2.5M%". A first number
    // of zero gives "0%" in place of a division by zero.
    const std::tuple<double, double, const char*> cases[] = {
        {10, 15, "50%"}, {10, 10, "0%"}, {10, 8, "25%"}, {40, 1e6, "2.5M%"}, {0, 5, "0%"},
    };
    for (const auto& [computed, global, expected] : cases) {
        // Each row gets a new Stat, so no value from the row before can slip into its ratio.
        Stat& stat = Make<Stat>();
        stat.SetMaxValue(computed);
        stat.SetValueComputedGlobal(global, true, false);
        EXPECT_EQ(GetBonusPercentage(stat), expected);
    }
}

TEST_F(StringHelpersTest, BonusesAgainstNameTheStatAndTheTarget) {
    const AttributeList& bane = TagsOf("Gear/Bane");
    // The flags decide whether the stat is named and how the lines are dressed and broken. A bonus
    // prints its line even when it adds 0%, and a target that has no word leaves the blank after
    // "to" at the end of its line. The boss line shows 50% here but 20% in the check below,
    // because the stat's part counts just when the stat is named.
    EXPECT_EQ(GetBonusesAgainst(bane, true, true, true), "+50% damage to undead\n"
                                                         "+50% critical chance to bosses for all heroes\n"
                                                         "+25% damage to direwolves\n"
                                                         "+100% damage to blade dancers\n"
                                                         "+10% damage to \n"
                                                         "+25% damage to dark enemies in raids\n"
                                                         "+0% damage to physical enemies\n"
                                                         "+0% damage to fire dmg enemies\n"
                                                         "+0% damage to fists_2 enemies\n"
                                                         "+0% damage to armortype plates\n"
                                                         "+0% in raids\n");
    // Without the stat's name only the leveler's own factor shows, and the pieces run on.
    EXPECT_THAT(GetBonusesAgainst(bane, false, false, false),
                StartsWith("+50% to undead+20% to bosses+25% to direwolves+100% to blade dancers+10% to +25% to"));
    // Banner's bonuses are all of the "for" kind, so asking it for bonuses against something gives
    // an empty string and not a list of zeros.
    EXPECT_EQ(GetBonusesAgainst(TagsOf("Gear/Banner"), true, true, true), "");
}

TEST_F(StringHelpersTest, ResistancesCountPercentPointsAndAHundredIsImmunity) {
    const AttributeList& ward = TagsOf("Gear/Ward");
    // Here the figures are percent points of resistance. A full hundred switches the wording to
    // "Immune to", while 99.5 still prints as a number, so the value must not be rounded before
    // that choice is made.
    EXPECT_EQ(GetBonusesResistance(ward, true, true), "Immune to fire damage to bosses\n"
                                                      "99.5% fire resistance in dungeons\n"
                                                      "5% fire resistance against direwolfs for all heroes\n"
                                                      "2.5% fire resistance against physical attacks for all heroes\n"
                                                      "Immune to damage against ice damage attacks\n"
                                                      "10% fire resistance against faction 8s\n");
    // With both flags off the text of each piece stays, but the line breaks go and one piece runs
    // straight into the next.
    EXPECT_THAT(GetBonusesResistance(ward, false, false),
                StartsWith("Immune to fire damage to bosses99.5% fire resistance in dungeons5%"));
    // The same gear also carries a tag that counts as a bonus against a target. The two helpers
    // read one list and each picks out its own kind.
    EXPECT_EQ(GetBonusesAgainst(ward, true, false, false), "+0% damage to fire enemies in raids");
}

TEST_F(StringHelpersTest, BonusesForSayWhoGainsThem) {
    const AttributeList& banner = TagsOf("Gear/Banner");
    // All flags on adds the word "extra" and a line break to each piece. The last line belongs to
    // a bonus without a stat name, and the sentence closes up around the gap.
    EXPECT_EQ(GetBonusesFor(banner, true, true, true), "+50% extra Crit for blade_dancers\n"
                                                       "+25% extra health if wearing plate\n"
                                                       "+0% extra DMG for objecttype boss\n"
                                                       "+0% extra DMG for guardian\n"
                                                       "+0% extra DMG for animal heroes\n"
                                                       "+0% extra DMG for direwolfs\n"
                                                       "+0% extra DMG for bow attacks\n"
                                                       "+0% extra DMG for ice damage attacks\n"
                                                       "+0% extra for magical attacks\n");
    // Without the stat only the global factor shows, with no blank after it.
    EXPECT_THAT(GetBonusesFor(banner, false, false, false),
                StartsWith("+20% for blade_dancers+25% if wearing plate+0% for objecttype boss+0% for guardian"));
    // The first flag alone brings back the stat's name and its share of the bonus, 50% for Crit
    // against 20% without it, but neither "extra" nor the line breaks.
    EXPECT_THAT(GetBonusesFor(banner, true, false, false),
                StartsWith("+50% Crit for blade_dancers+25% health if wearing plate+0% DMG for"));
    // Checks the tail, which StartsWith cannot reach: no line break at the end, and a single blank
    // where the missing stat name would stand.
    EXPECT_THAT(GetBonusesFor(banner, true, false, false), testing::EndsWith("+0% for magical attacks"));
}

} // namespace
} // namespace Ravelnor::CurrentGame
