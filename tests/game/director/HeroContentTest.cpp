// The game's heroes as the director has built them from their races and classes: what each must have for the rules
// to play it, and what the roster as a whole must offer. Every fault is reported with the hero's id.

#include "engine/core/Format.h"
#include "framework/gamesystems/levelers/LevelerExtensions.h"
#include "framework/gamesystems/quests/Quest.h"
#include "framework/gamesystems/stats/StatType.h"
#include "framework/utilities/NumberText.h"
#include "framework/utilities/PlatformUtility.h"
#include "framework/utilities/Timer.h"
#include "game/director/DirectorTest.h"
#include "game/world/ConstantsManager.h"
#include "game/world/templates/TemplateClass.h"

#include <map>
#include <regex>
#include <set>

namespace Ravelnor::CurrentGame {
namespace {

// Serves two checks: a hero whose class is not here is at fault, and the roster must have at least
// two heroes of each class here. Adding a class therefore also demands heroes for it.
constexpr AttributeValue HeroClasses[] = {
    AttributeValue::ClassType_Warrior,     AttributeValue::ClassType_Paladin, AttributeValue::ClassType_Druid,
    AttributeValue::ClassType_Assassin,    AttributeValue::ClassType_Mage,    AttributeValue::ClassType_Wizard,
    AttributeValue::ClassType_Necromancer, AttributeValue::ClassType_Hunter,  AttributeValue::ClassType_Cleric,
    AttributeValue::ClassType_Shaman,      AttributeValue::ClassType_Bard};

// Every hero must have all of these, each above zero. Damage and HP must follow the level, and the
// others must not.
constexpr StatCode UnitStats[] = {StatCode::Damage,
                                  StatCode::HP,
                                  StatCode::CriticalChance,
                                  StatCode::EvadeChance,
                                  StatCode::CritDamageBonus,
                                  StatCode::Rage,
                                  StatCode::RageGenMultiple,
                                  StatCode::ResistanceLight,
                                  StatCode::ResistanceDark,
                                  StatCode::ResistanceFire,
                                  StatCode::ResistanceIce,
                                  StatCode::ResistanceWater,
                                  StatCode::ResistanceEarth,
                                  StatCode::ResistanceWind,
                                  StatCode::ResistancePoison,
                                  StatCode::ResistanceEnergy,
                                  StatCode::ResistancePhysical,
                                  StatCode::ResistanceMagical,
                                  StatCode::ResistanceMelee,
                                  StatCode::ResistanceRanged,
                                  StatCode::ResistanceSlashing,
                                  StatCode::ResistancePiercing,
                                  StatCode::ResistanceBludgeoning};

/// Those that the editions rewrite, those that hold the star tiers, and those that the start repairs.
constexpr std::string_view NamedQuests[] = {"T12", "T13", "T14", "T15", "T16", "T17", "T18", "T19", "T21", "T22", "T23",
                                            "T24", "T25", "T44", "T52", "T53", "T54", "T55", "T62", "T63", "T64", "T65",
                                            "T66", "T67", "T68", "T71", "T72", "T73", "T74", "T75", "T79"};

/// The statistics that the rules look up on a hero, by code and tag.
constexpr std::pair<StatCode, AttributeValue> HeroStatistics[] = {
    {StatCode::Highest, AttributeValue::Faction_1},      {StatCode::Highest, AttributeValue::Faction_2},
    {StatCode::Highest, AttributeValue::Faction_3},      {StatCode::Total, AttributeValue::ObjectType_Misc},
    {StatCode::Total, AttributeValue::ObjectType_Misc2}, {StatCode::Total, AttributeValue::ObjectType_Raid},
    {StatCode::Total, AttributeValue::ObjectType_Stage}, {StatCode::Total, AttributeValue::ObjectType_Dungeon},
    {StatCode::Total, AttributeValue::ObjectType_Enemy}, {StatCode::Total, AttributeValue::ObjectType_Boss}};

// With RanksPerStarTier this gives the ranks at which the tiers unlock: 300, 600 and so on up to
// 1800.
constexpr int StarTiers = 6;
constexpr int RanksPerStarTier = 300;
constexpr int RankAbilities = 4;
// A stat that does not grow must stay below this, so 99 passes and 100 is a fault. Rage is exempt,
// and so are Damage and HP.
constexpr double Immune = 100;

// Parts are separated by "; " because some fault texts contain commas themselves.
std::string Join(const std::vector<std::string>& parts) {
    std::string joined;
    for (const std::string& part : parts)
        joined += (joined.empty() ? "" : "; ") + part;
    return joined;
}

// The first match wins when several tags share a name. Null means that there is no such tag, and
// callers rely on that to report a missing one.
AttributeValue FirstNamed(const AttributeList& attributes, AttributeName name) {
    for (const Attribute& attribute : attributes)
        if (attribute.Name == name)
            return attribute.Value;
    return AttributeValue::Null;
}

/// What is wrong with one hero as built, or nothing.
std::vector<std::string> FaultsOf(Leveler& hero, const std::set<AttributeValue>& guardianFactions) {
    std::vector<std::string> faults;
    const auto fault = [&faults](std::string text) { faults.push_back(std::move(text)); };

    // A hero without a class tag yields Null, which is not in the list, so this check covers a
    // missing class as well as an unlisted one.
    const AttributeValue heroClass = FirstNamed(hero.Attributes, AttributeName::Class);
    if (std::find(std::begin(HeroClasses), std::end(HeroClasses), heroClass) == std::end(HeroClasses))
        fault("its class " + std::string(EnumName(heroClass)) + " is never listed for a loadout");
    for (AttributeName name : {AttributeName::Race, AttributeName::ArmorType, AttributeName::DamageType,
                               AttributeName::WeaponType, AttributeName::Role})
        if (FirstNamed(hero.Attributes, name) == AttributeValue::Null)
            fault("no " + std::string(EnumName(name)) + " tag");
    // The factions come from the guardians themselves, so a hero of a faction without a guardian
    // fails here even if its tag is otherwise valid.
    if (!guardianFactions.contains(FirstNamed(hero.Attributes, AttributeName::Faction)))
        fault("no faction that a guardian leads");
    if (!hero.CostInfo.PremiumCost)
        fault("no price to reclaim its rank");

    // The look must be the unlockable with id "1" on the object named MainCharacter. That is
    // tested in the second branch because it needs a display that is not null.
    const Unlockable* display = hero.GetUnlockableForDisplay();
    if (!display || !display->AssetsUI.Icon || display->Description.empty() || hero.ReferenceName.empty())
        fault("no name, face or story");
    else if (display->Id != "1" || display->Owner().Name != "MainCharacter")
        fault("its look is not its main character's");
    if (!hero.Owner().Find("Unlockables/BaseAttributes"))
        fault("no place for the bonuses of its race and class");

    for (StatCode code : UnitStats) {
        const Stat* stat = FindStat(hero.Stats, code);
        // A missing stat is reported and skipped, since the checks below read through the pointer.
        // The remaining stats are still checked.
        if (!stat) {
            fault(Format("no stat {}", static_cast<int>(code)));
            continue;
        }
        const bool grows = code == StatCode::Damage || code == StatCode::HP;
        // The two flags must differ. Damage with its curve disabled gives true == true, a stat
        // that fails to grow; EvadeChance with its curve enabled gives false == false, a stat that
        // grows when it must not.
        if (stat->CurveDisabled == grows)
            fault(Format("stat {} {} the level", static_cast<int>(code), grows ? "does not follow" : "follows"));
        if (stat->ValueComputed() <= 0 || (!grows && stat->ValueComputed() >= Immune && code != StatCode::Rage))
            fault(Format("stat {} is {}", static_cast<int>(code), stat->ValueComputed()));
    }
    // The timer is tested for null before its tick rate is read, so the order of these conditions
    // matters.
    if (!hero.IsAutoUse || !hero.TimerInfo.CoolDownTimer || !hero.CostInfo.CoolDownTimeCost ||
        hero.TimerInfo.CoolDownTimer->TimeTickRate != Utilities::TimeTickRate::TenTimesPerSecond)
        fault("no attack that repeats on its own ten times a second");
    // Code and tag are looked up together, because several of these statistics share the code
    // Total or Highest and differ only in their tag.
    for (auto [code, tag] : HeroStatistics)
        if (!FindStat(hero.GameStats, code, tag))
            fault(Format("no statistic {} tagged {}", static_cast<int>(code), EnumName(tag)));
    // The start brings its raid and rage quests up to the all-time counts.
    for (AttributeValue tag : {AttributeValue::ObjectType_Raid, AttributeValue::ObjectType_Misc2})
        if (const Stat* statistic = FindStat(hero.GameStats, StatCode::Total, tag);
            statistic && !statistic->TrackCulmulativeValue)
            fault(Format("the statistic tagged {} keeps no all-time count", EnumName(tag)));

    // The rage ability must have a leveler of its own and no cool-down timer. Its id is checked
    // last, once both of those hold.
    const Unlockable* rage = GetRageAbility(hero);
    if (!rage)
        fault("no rage ability");
    else if (!rage->Leveler || rage->TimerInfo.CoolDownTimer)
        fault("a rage ability without levels of its own, or with a cool-down");
    else if (!rage->Id.starts_with("rage"))
        fault("a rage ability whose id \"" + rage->Id + "\" does not begin with \"rage\"");

    // Entry 0 holds the stars and entry 1 the rank. The early return keeps entry 1 from being read
    // when it may not exist; faults found so far are kept, but the ability, tier and quest checks
    // below are skipped.
    if (hero.PrestigeLevelers.size() != 2) {
        fault("not stars then rank");
        return faults;
    }
    int abilities = 0;
    std::vector<int> tiers;
    // The rank leveler holds abilities and star tiers in one list, and the type tells them apart:
    // passive ones are star tiers, all others count as abilities.
    for (const Ref<Unlockable>& unlockable : hero.PrestigeLevelers[1]->GetUnlockables()) {
        if (unlockable->UnlockableType != UnlockType::Passive) {
            ++abilities;
            continue;
        }
        // Recorded in list order, because the comparison below also depends on the order.
        tiers.push_back(unlockable->UnlockLevel);
        const AttributeList& bonus = unlockable->StatModifier.Attributes;
        if (bonus.empty() ||
            (bonus.front().Name != AttributeName::BonusAgainst && bonus.front().Name != AttributeName::BonusResistance))
            fault("star tier " + unlockable->Id + " is neither a bonus against nor a resistance");
    }
    std::vector<int> expectedTiers;
    for (int tier = 1; tier <= StarTiers; ++tier)
        expectedTiers.push_back(tier * RanksPerStarTier);
    // Number, levels and order must all agree: 300, 900, 600 and so on would fail although the
    // same tiers are there.
    if (tiers != expectedTiers)
        fault(Format("{} star tiers, not six at every 300 ranks", tiers.size()));
    if (abilities != RankAbilities)
        fault(Format("{} abilities by rank", abilities));

    // Only the presence of these quests is checked here; the texts and targets of all quests have
    // their own test.
    for (std::string_view id : NamedQuests)
        if (!FindById(hero.GameQuests, id))
            fault("no quest " + std::string(id));
    return faults;
}

TEST_F(DirectorTest, EveryHeroAssemblesWithWhatTheRulesLookFor) {
    // Filled before any hero is looked at, because FaultsOf needs the full set to judge a hero's
    // faction.
    std::set<AttributeValue> guardianFactions;
    for (const Ref<Leveler>& guardian : Director().Guardians)
        guardianFactions.insert(FirstNamed(guardian->Attributes, AttributeName::Faction));
    std::map<AttributeValue, int> classes;
    std::set<AttributeValue> races;
    std::set<AttributeValue> factions;
    for (const Ref<Leveler>& hero : Director().Heroes) {
        if (std::vector<std::string> faults = FaultsOf(*hero, guardianFactions); !faults.empty())
            ADD_FAILURE() << hero->Id << ": " << Join(faults);
        ++classes[FirstNamed(hero->Attributes, AttributeName::Class)];
        races.insert(FirstNamed(hero->Attributes, AttributeName::Race));
        factions.insert(FirstNamed(hero->Attributes, AttributeName::Faction));
        // Exceptions are searched as well as warnings, so a hero that failed while being built is
        // named even if FaultsOf finds nothing wrong with it.
        for (const auto* log : {&Warnings, &Exceptions})
            for (const std::string& line : *log)
                EXPECT_EQ(line.find(" " + hero->Id), std::string::npos) << line;
    }
    EXPECT_GE(Director().Heroes.size(), 24u);
    // Indexing the map gives 0 for a class that no hero has, so a missing class fails the
    // comparison like one with a single hero.
    for (AttributeValue heroClass : HeroClasses)
        EXPECT_GE(classes[heroClass], 2) << EnumName(heroClass);
    EXPECT_GE(races.size(), 5u);
    // Equality works both ways: FaultsOf already rejects a hero without a guardian's faction, and
    // this also fails when a guardian's faction has no heroes.
    EXPECT_EQ(factions, guardianFactions);
}

TEST_F(DirectorTest, TheFirstHeroHoldsTheLineAndTheEarlyHiresAreThere) {
    // The role may be tank or bruiser, but the melee tag is required in either case.
    const Leveler& first = Hero(Director().InitialActiveHeroId);
    const AttributeValue role = FirstNamed(first.Attributes, AttributeName::Role);
    EXPECT_TRUE(role == AttributeValue::Role_Tank || role == AttributeValue::Role_Bruiser) << first.Id;
    EXPECT_TRUE(HasValue(first.Attributes, AttributeValue::WeaponType_Melee)) << first.Id;
    for (const char* id : {"HU1", "HD2", "HE1", "HH2"})
        EXPECT_TRUE(FindById(Director().Heroes, id)) << id;
}

// The editions rewrite some targets in the quests' texts by replacing the digits, so every text must spell its target
// in plain digits, and still does after the edition has changed it.
TEST_F(DirectorTest, EveryHeroQuestSpellsItsTargetInPlainDigitsInEveryEdition) {
    using Utilities::GamePlatform;
    // Takes a digit and all digits, commas and periods after it as one match. A target of 50 is
    // thus not found inside "150", but a number that ends a sentence keeps its period, as in
    // "50.".
    const std::regex number(R"(\d[\d,.]*)");
    for (GamePlatform edition : {GamePlatform::Android, GamePlatform::Brastovane, GamePlatform::Steam}) {
        // The edition must be set before reopening, so that the director read below is the one
        // opened under that edition.
        Utilities::PlatformUtility::OverridePlatform() = edition;
        CloseAndReopen();
        for (const Ref<Leveler>& hero : Director().Heroes)
            for (const Ref<Quest>& quest : hero->GameQuests) {
                ASSERT_FALSE(quest->QuestLevels.empty()) << hero->Id << "/" << quest->Id;
                // Only the first level's target is compared with the text. NumberText writes it,
                // so the description must use the same form for the number.
                const std::string target = Utilities::NumberText(quest->QuestLevels.front()->RequiredStatAmount);
                const std::string& text = quest->Description;
                bool named = false;
                // Goes through all the numbers in the text, and one that equals the target is
                // enough. The second comparison accepts the period that the pattern takes in at
                // the end of a sentence: "Win 50." yields "50.", which matches a target of 50.
                for (auto at = std::sregex_iterator(text.begin(), text.end(), number); at != std::sregex_iterator();
                     ++at)
                    named = named || at->str() == target || at->str() == target + ".";
                EXPECT_TRUE(named) << EnumName(edition) << " " << hero->Id << "/" << quest->Id << ": \"" << text
                                   << "\" does not name its target " << target;
            }
    }
    Utilities::PlatformUtility::OverridePlatform() = GamePlatform::Android;
}

// Each hero, hired and put in the party in turn, fights and deals damage.
TEST_F(DirectorTest, EveryHeroTakesItsPlaceInThePartyAndFights) {
    Play(1);
    for (const Ref<Leveler>& hero : Director().Heroes) {
        // Heroes that are already active after Play are left at their level; the others are hired
        // by their first level-up.
        if (!hero->IsActive)
            hero->LevelUp(true);
        EXPECT_GT(GetDps(*hero), 0) << hero->Id;
        EXPECT_GT(GetMaxHP(*hero), 0) << hero->Id;
    }
    // Checked once after the whole roster, so a warning from hiring or measuring any hero fails
    // the test.
    EXPECT_EQ(Warnings, std::vector<std::string>{});
}

// A class gives its heroes four upgrades for gold, four abilities by rank and six star bonuses.
TEST_F(DirectorTest, EveryClassTemplateHasItsUpgradesAbilitiesAndStarBonuses) {
    // Looks at the templates themselves, so a fault in a class shows up here under the class's
    // name and not just through the heroes built from it.
    for (const Ref<TemplateClass>& unitClass : ConstantsManager::Instance()->TemplateClasses) {
        const std::string who = unitClass->Owner().Name;
        EXPECT_EQ(unitClass->UpgradesBase.size(), 4u) << who;
        EXPECT_EQ(unitClass->UpgradesRank.size(), 4u) << who;
        // FaultsOf tells abilities from star tiers by this type alone, so a passive ability would
        // be counted there as a tier.
        for (const auto& ability : unitClass->UpgradesRank)
            EXPECT_NE(ability->UnlockableType, UnlockType::Passive) << who << ": " << ability->Id;
        EXPECT_EQ(unitClass->UpgradesStars.size(), std::size_t{StarTiers}) << who;
        for (const auto& star : unitClass->UpgradesStars)
            EXPECT_EQ(star->UnlockableType, UnlockType::Passive) << who << ": " << star->Id;
    }
}

// Each guardian leads a faction of heroes and ascends six times for raid coins.
TEST_F(DirectorTest, BothGuardiansHaveAFactionAGiftBonusesAndSixAscensions) {
    // Stops the test if the number differs, since the pairs below name exactly two guardians.
    ASSERT_EQ(Director().Guardians.size(), 2u);
    for (auto [id, gift] : {std::pair{"gu1", "gu11"}, std::pair{"gu2", "gu21"}}) {
        Leveler& guardian = Require(FindById(Director().Guardians, id));
        EXPECT_NE(FirstNamed(guardian.Attributes, AttributeName::Faction), AttributeValue::Null) << id;
        EXPECT_GE(guardian.MaxLevels, 80) << id;
        EXPECT_EQ(guardian.Cost().Code(), StatCode::XP) << id;
        const UnlockableList unlockables = guardian.GetUnlockables();
        EXPECT_TRUE(FindById(unlockables, gift)) << id << " has no gift " << gift;
        // Each guardian needs a bonus for damage and another for HP. To count, it must be global
        // and have BonusFor as its first tag; the tag list is tested for being empty before that
        // tag is read.
        for (StatCode code : {StatCode::Damage, StatCode::HP})
            EXPECT_TRUE(std::any_of(unlockables.begin(), unlockables.end(),
                                    [code](const Ref<Unlockable>& each) {
                                        const StatModifier& modifier = each->StatModifier;
                                        return modifier.StatType && modifier.StatType.Code() == code &&
                                               modifier.IsGlobal && !modifier.Attributes.empty() &&
                                               modifier.Attributes[0].Name == AttributeName::BonusFor;
                                    }))
                << id << " strengthens nobody's " << static_cast<int>(code);
        // Ends the test here if there is no prestige leveler, because the next line takes the
        // first one by reference.
        ASSERT_FALSE(guardian.PrestigeLevelers.empty()) << id;
        Leveler& ascensions = *guardian.PrestigeLevelers[0];
        EXPECT_EQ(ascensions.MaxLevels, 6) << id;
        EXPECT_EQ(ascensions.Cost().Code(), StatCode::ExtraCurrency3) << id;
        std::vector<int> levels;
        for (const Ref<Unlockable>& each : ascensions.GetUnlockables())
            levels.push_back(each->UnlockLevel);
        // One unlockable is needed at each of the six levels, in ascending order, so a gap or two
        // at the same level fails, as {1, 2, 2, 4, 5, 6} would.
        EXPECT_EQ(levels, (std::vector<int>{1, 2, 3, 4, 5, 6})) << id;
    }
}

} // namespace
} // namespace Ravelnor::CurrentGame
