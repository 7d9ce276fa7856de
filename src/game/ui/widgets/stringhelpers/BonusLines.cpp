/*
 * Turns the bonuses in an attribute list into text of three kinds: against a target, resistance to
 * one, and for certain heroes. Each public function gives its kind to joinPieces, which picks the
 * matching attributes in list order and joins an amount and a target for each. Amounts come from a
 * bonus's own and global numbers. Targets are read from the enum name of its value by family
 * prefix, with tables for the words that do not follow the pattern.
 */
#include "engine/core/Strings.h"
#include "framework/utilities/DoubleExtensions.h"
#include "game/ui/widgets/StringHelpers.h"
#include "game/ui/widgets/stringhelpers/ValueWords.h"
#include "game/world/ConstantsManager.h"

#include <algorithm>
#include <array>

namespace Ravelnor::CurrentGame::StringHelpers {
namespace {

using Value = AttributeValue;

// Begins with a blank because the targets it follows end without one.
constexpr std::string_view AllHeroes = " for all heroes";
constexpr std::string_view NewLine = "\n";

/// A resistance of this many percent points or more takes no damage at all.
constexpr double ImmuneMultiplier = 2;

/// The three kinds of bonus line. Each words its targets a little differently.
enum class Kind { Against, Resistance, For };

// Looked up before the prefix rules in target, so these words win over whatever the value's name
// would give.
struct FixedTarget {
    AttributeValue Value;
    std::string_view Words; ///< the same for Against and Resistance; For has no fixed targets
};

constexpr std::array FixedTargets{
    FixedTarget{Value::ObjectType_Boss, "to bosses"},
    FixedTarget{Value::ObjectType_Stage, "while staging"},
    FixedTarget{Value::ObjectType_Dungeon, "in dungeons"},
    FixedTarget{Value::ObjectType_Raid, "in raids"},
};

/// Races whose plural is not the word and an "s". Empty where that kind of line does take the word and an "s".
struct RacePlural {
    // The whole value is matched, not its word, so a new race with an irregular plural needs its
    // own entry here.
    AttributeValue Race;
    std::string_view Against;
    std::string_view Resistance;
    std::string_view For;
};

constexpr std::array RacePlurals{
    RacePlural{Value::RaceType_Animal, "animals", "animals", "animal heroes"},
    RacePlural{Value::RaceType_Undead, "undead", "undead", "undead"},
    RacePlural{Value::RaceType_Flying, "flying enemies", "flying enemies", "flying heroes"},
    RacePlural{Value::RaceType_Elf, "elves", "elves", "elves"},
    RacePlural{Value::RaceType_Dwarf, "dwarves", "dwarves", "dwarves"},
    RacePlural{Value::RaceType_Werewolf, "werewolves", "werewolves", "werewolves"},
    RacePlural{Value::RaceType_Direwolf, "direwolves", "", ""},
    RacePlural{Value::RaceType_Mummy, "mummies", "mummies", "mummies"},
};

/// The raid factions whose enemies share an element. The others are named by nothing.
struct FactionPhrase {
    // Used by Against lines alone; a For line words every faction the same way, and a Resistance
    // line does not look here.
    AttributeValue Faction;
    std::string_view Words;
};

constexpr std::array FactionPhrases{
    FactionPhrase{Value::Faction_8, "fire enemies in raids"},
    FactionPhrase{Value::Faction_9, "ice enemies in raids"},
    FactionPhrase{Value::Faction_10, "poison enemies in raids"},
    FactionPhrase{Value::Faction_11, "dark enemies in raids"},
    FactionPhrase{Value::Faction_12, "earth enemies in raids"},
    FactionPhrase{Value::Faction_13, "wind enemies in raids"},
};

// Gives a pointer into the table, or null when nothing matches. The tables here are constants that
// last as long as the program; a temporary table would leave the pointer dangling.
template <class Table, class Test>
const auto* findIn(const Table& table, Test test) {
    const auto found = std::find_if(table.begin(), table.end(), test);
    return found == table.end() ? nullptr : &*found;
}

std::string percent(double multiplier) {
    return DoubleExtensions::ToStringPercent(multiplier, PercentageShowType::Increase);
}

// Resistance and For share their wording here. Fire reads "fire dmg enemies" for Against and "fire
// damage attacks" for the other two; physical and magical leave out the word for damage.
std::string damagePhrase(Kind kind, AttributeValue value) {
    const bool isAgainst = kind == Kind::Against;
    if (value == Value::DamageType_Physical)
        return isAgainst ? "physical enemies" : "physical attacks";
    if (value == Value::DamageType_Magical)
        return isAgainst ? "magical enemies" : "magical attacks";
    return LowerWordOf(value, DamagePrefix) + (isAgainst ? " dmg enemies" : " damage attacks");
}

std::string racePlural(Kind kind, AttributeValue value) {
    if (const RacePlural* plural = findIn(RacePlurals, [&](const RacePlural& each) { return each.Race == value; })) {
        const std::string_view words = kind == Kind::Against      ? plural->Against
                                       : kind == Kind::Resistance ? plural->Resistance
                                                                  : plural->For;
        // An empty cell means the regular plural, so a direwolf has its own word in an Against
        // line and falls through to the last line for the other kinds.
        if (!words.empty())
            return std::string(words);
    }
    return LowerWordOf(value, RacePrefix) + "s";
}

// A faction outside the table gives the empty text, and the caller then adds nothing after its "to
// ".
std::string factionPhrase(AttributeValue value) {
    const FactionPhrase* phrase =
        findIn(FactionPhrases, [&](const FactionPhrase& each) { return each.Faction == value; });
    return phrase ? std::string(phrase->Words) : std::string();
}

/// Whom or where the bonus is for. Against and Resistance lines end with it; For lines start it with a blank.
std::string target(Kind kind, AttributeValue value) {
    const FixedTarget* fixed = findIn(FixedTargets, [&](const FixedTarget& each) { return each.Value == value; });
    // A For line passes over a match and goes on to the prefix rules.
    if (fixed && kind != Kind::For)
        return std::string(fixed->Words);

    // The families are told apart by the text of the enum name, so renaming a value or a family
    // changes the line it makes. The first prefix that matches decides.
    const std::string_view name = Engine::EnumName(value);
    // The For lead starts with a blank because forAmount ends without one; the amounts of the
    // other two kinds bring their own.
    const std::string lead = kind == Kind::Against ? "to " : kind == Kind::Resistance ? "against " : " for ";
    if (Engine::Contains(name, DamagePrefix))
        return lead + damagePhrase(kind, value);
    if (Engine::Contains(name, WeaponPrefix))
        return lead + LowerWordOf(value, WeaponPrefix) + (kind == Kind::For ? " attacks" : " enemies");
    if (kind == Kind::For && Engine::Contains(name, ClassPrefix))
        return lead + LowerWordOf(value, ClassPrefix) + "s";
    // Armour is a condition on the wearer, so the usual lead is left out and the blank is written
    // here.
    if (kind == Kind::For && Engine::Contains(name, ArmorPrefix))
        return " if wearing " + LowerWordOf(value, ArmorPrefix);
    if (Engine::Contains(name, RacePrefix))
        return lead + racePlural(kind, value);
    if (kind == Kind::Against && Engine::Contains(name, FactionPrefix))
        return lead + factionPhrase(value);
    if (kind == Kind::For && Engine::Contains(name, FactionPrefix))
        return " for guardian";
    // Reached by classes in Against and Resistance lines, among others. ClassType_Blade_Dancer in
    // an Against line becomes "to blade dancers": the prefix is cut, the underscore turns into a
    // blank and an "s" is added. A For line gets no "s".
    const std::string words = Engine::ReplaceAll(LowerWordOf(value, ClassPrefix), "_", " ");
    return lead + words + (kind == Kind::For ? "" : "s");
}

/// A stat's name or acronym and the blank after it. A bonus without a stat type leaves out both.
std::string lowerNameAndBlank(const Attribute& bonus) {
    return bonus.StatType ? Engine::ToLower(bonus.StatType->StatName) + " " : std::string();
}

// Without the stat name the bonus's own number is used alone; with it, the larger of own and
// global. For 1.2 own and 1.5 global, the first prints from 1.2 and the second from 1.5.
std::string againstAmount(const Attribute& bonus, bool showStatName) {
    if (!showStatName)
        return "+" + percent(bonus.ValueNumber) + " ";
    return "+" + percent(std::max(bonus.ValueNumber, bonus.ValueNumberGlobal)) + " " + lowerNameAndBlank(bonus);
}

/// The factor of a resistance counts percent points, not a multiple.
std::string resistanceAmount(const Attribute& bonus) {
    const double points = std::max(bonus.ValueNumber, bonus.ValueNumberGlobal);
    const double multiplier =
        ConstantsManager::CalculatePercentageWithOffset(points, ConstantsManager::ResistanceBaseOffset);
    // The limit is compared with the converted multiplier, not with the raw points. At 2 or above
    // the number is dropped for the immunity wording.
    if (multiplier >= ImmuneMultiplier) {
        // Without a stat type the acronym and its blank both go, leaving "Immune to damage " for
        // the target to follow.
        const std::string acronym = bonus.StatType ? Engine::ToLower(bonus.StatType->Acronym) + " " : std::string();
        return "Immune to " + acronym + "damage ";
    }
    // Shown as the actual value, where the other two kinds show an increase, and therefore without
    // a plus sign in front.
    return DoubleExtensions::ToStringPercentHighPrecision(multiplier, PercentageShowType::Actual) + " " +
           lowerNameAndBlank(bonus);
}

// Without the stat name the global number is used alone, the reverse of againstAmount, and
// sayExtraText has no effect. With the name, the larger number is used.
std::string forAmount(const Attribute& bonus, bool showStatName, bool sayExtraText) {
    if (!showStatName)
        return "+" + percent(bonus.ValueNumberGlobal);
    std::string amount = "+" + percent(std::max(bonus.ValueNumber, bonus.ValueNumberGlobal));
    // With no stat to name, "extra" ends the amount, so it carries no blank after it; the target
    // brings the next one.
    if (!bonus.StatType)
        return amount + (sayExtraText ? " extra" : "");
    return amount + (sayExtraText ? " extra " : " ") + StatWord(*bonus.StatType);
}

/// Joins the pieces that the bonuses of one kind make, in list order.
template <class Piece>
std::string joinPieces(const AttributeList& attributes, AttributeName kind, bool appendNewLine, Piece piece) {
    // Stays empty when no bonus is of this kind, so callers can test for that.
    std::string text;
    for (const Attribute& bonus : attributes) {
        if (bonus.Name != kind)
            continue;
        text += piece(bonus);
        // The break follows every piece, the last one included. Without it nothing parts two
        // pieces.
        if (appendNewLine)
            text += NewLine;
    }
    return text;
}

} // namespace

std::string GetBonusesAgainst(const AttributeList& attributes, bool showStatName, bool showGlobal, bool appendNewLine) {
    return joinPieces(attributes, AttributeName::BonusAgainst, appendNewLine, [&](const Attribute& bonus) {
        std::string piece = againstAmount(bonus, showStatName) + target(Kind::Against, bonus.Value);
        // Own 1.2 and global 1.5 get the suffix, while 1.5 and 1.5 do not. The amount is then the
        // global number only if showStatName is set.
        if (showGlobal && bonus.ValueNumberGlobal > bonus.ValueNumber)
            piece += AllHeroes;
        return piece;
    });
}

std::string GetBonusesResistance(const AttributeList& attributes, bool showGlobal, bool appendNewLine) {
    return joinPieces(attributes, AttributeName::BonusResistance, appendNewLine, [&](const Attribute& bonus) {
        // The amount already uses the larger number, so whenever the suffix below is added the
        // number printed is the global one.
        std::string piece = resistanceAmount(bonus) + target(Kind::Resistance, bonus.Value);
        // Unlike a bonus against, equal factors already read as one that all heroes share.
        if (showGlobal && bonus.ValueNumberGlobal >= bonus.ValueNumber)
            piece += AllHeroes;
        return piece;
    });
}

// Takes no showGlobal and never adds the all-heroes suffix, since the target itself says which
// heroes gain.
std::string GetBonusesFor(const AttributeList& attributes, bool showStatName, bool appendNewLine, bool sayExtraText) {
    return joinPieces(attributes, AttributeName::BonusFor, appendNewLine, [&](const Attribute& bonus) {
        return forAmount(bonus, showStatName, sayExtraText) + target(Kind::For, bonus.Value);
    });
}

} // namespace Ravelnor::CurrentGame::StringHelpers
