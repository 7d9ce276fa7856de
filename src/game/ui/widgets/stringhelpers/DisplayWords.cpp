/*
 * Finds the display words for a hero and for an attribute list, such as a title, race, class,
 * armour or kind of damage. Most functions take the first attribute of a given name in list order;
 * damage goes by the order of its table instead. The value found becomes text through WordOf,
 * which cuts the family prefix. Lookups without a match give the empty text, but the two-way
 * choices fall to their second word.
 */
#include "engine/core/Strings.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/gamesystems/stats/Stat.h"
#include "framework/gamesystems/stats/StatType.h"
#include "framework/utilities/DoubleExtensions.h"
#include "framework/utilities/PlatformUtility.h"
#include "game/ui/widgets/StringHelpers.h"
#include "game/ui/widgets/stringhelpers/ValueWords.h"

#include <algorithm>
#include <array>

namespace Ravelnor::CurrentGame::StringHelpers {
namespace {

using Value = AttributeValue;

// Compared for equality, not as a minimum, so a new star count needs its own case in GetHeroName.
constexpr int LordStars = 5;
constexpr int HighLordStars = 6;

/// The races that stand before another one as an adjective: a Rock Golem, a Frost Giant.
constexpr std::array PrefixRaces{
    Value::RaceType_Undead, Value::RaceType_Rock,  Value::RaceType_Cave, Value::RaceType_Dark,  Value::RaceType_Frost,
    Value::RaceType_Fire,   Value::RaceType_Water, Value::RaceType_Wind, Value::RaceType_Earth, Value::RaceType_Desert,
};

// Both name and value must match an attribute. The prefix is kept with them because the table
// mixes two families.
struct DamageWord {
    AttributeName Name;
    AttributeValue Value;
    std::string_view Prefix;
};

/// Elements come before kinds of weapon damage, each group in the order of its words.
constexpr std::array DamageWords{
    DamageWord{AttributeName::DamageType, Value::DamageType_Dark, DamagePrefix},
    DamageWord{AttributeName::DamageType, Value::DamageType_Earth, DamagePrefix},
    DamageWord{AttributeName::DamageType, Value::DamageType_Energy, DamagePrefix},
    DamageWord{AttributeName::DamageType, Value::DamageType_Fire, DamagePrefix},
    DamageWord{AttributeName::DamageType, Value::DamageType_Ice, DamagePrefix},
    DamageWord{AttributeName::DamageType, Value::DamageType_Light, DamagePrefix},
    DamageWord{AttributeName::DamageType, Value::DamageType_Poison, DamagePrefix},
    DamageWord{AttributeName::DamageType, Value::DamageType_Water, DamagePrefix},
    DamageWord{AttributeName::DamageType, Value::DamageType_Wind, DamagePrefix},
    DamageWord{AttributeName::WeaponType, Value::WeaponType_Bludgeoning, WeaponPrefix},
    DamageWord{AttributeName::WeaponType, Value::WeaponType_Piercing, WeaponPrefix},
    DamageWord{AttributeName::WeaponType, Value::WeaponType_Slashing, WeaponPrefix},
};

constexpr std::array<std::string_view, 8> Ordinals{"First", "Second", "Third",   "Fourth",
                                                   "Fifth", "Sixth",  "Seventh", "Eighth"};

// Tells the adjective races from those that can stand alone as a noun; GetRace collects by it.
bool isPrefixRace(AttributeValue value) {
    return std::find(PrefixRaces.begin(), PrefixRaces.end(), value) != PrefixRaces.end();
}

/// The word of the first attribute of this name; empty when there is none.
std::string firstWord(const AttributeList& attributes, AttributeName name, std::string_view prefix) {
    // Later attributes of the same name are ignored, so the order of the list decides which word
    // is shown.
    for (const Attribute& attribute : attributes)
        if (attribute.Name == name)
            return WordOf(attribute.Value, prefix);
    return {};
}

} // namespace

std::string GetHeroName(const Leveler& leveler) {
    // Stars are the level of the first prestige leveler; a hero without one has 0 and keeps the
    // plain name.
    const Leveler* evolution = leveler.PrestigeLevelers.empty() ? nullptr : leveler.PrestigeLevelers.front().Get();
    const int stars = evolution ? evolution->CurrentLevel : 0;
    const bool isMale = HasValue(leveler.Attributes, Value::ObjectType_Male);
    // At 5 stars a male hero is "Lord" and any other "Lady"; at 6 "High" is added. With 4 or 7
    // neither test holds and the name stands alone.
    if (stars == LordStars)
        return (isMale ? "Lord " : "Lady ") + leveler.ReferenceName;
    if (stars == HighLordStars)
        return (isMale ? "High Lord " : "High Lady ") + leveler.ReferenceName;
    return leveler.ReferenceName;
}

std::string GetBonusPercentage(const Stat& stat) {
    // Guards the division below. With 200 own and 300 global the ratio passed on is 1.5.
    if (stat.ValueComputed() == 0)
        return "0%";
    return DoubleExtensions::ToStringPercent(stat.ValueComputedGlobal() / stat.ValueComputed(),
                                             PercentageShowType::Increase);
}

std::string GetRace(const AttributeList& attributes) {
    // Kept in list order, since only the first adjective is used.
    std::vector<AttributeValue> prefixes;
    for (const Attribute& attribute : attributes)
        if (attribute.Name == AttributeName::Race && isPrefixRace(attribute.Value))
            prefixes.push_back(attribute.Value);

    // "Dark" goes before elves alone: a dark human is just a human.
    std::string words;
    const bool hasDark = Attribute::ValueExists(prefixes, Value::RaceType_Dark);
    // Dark without an elf drops whichever adjective comes first, not just "Dark". A list of Elf,
    // then Dark, gives "Dark " here and "Elf" below: "Dark Elf".
    if (!prefixes.empty() && (!hasDark || HasValue(attributes, Value::RaceType_Elf)))
        words = WordOf(prefixes.front(), RacePrefix) + " ";
    // Undead takes the place of the noun, so no second word follows it. Otherwise firstWord takes
    // the first race of any sort, so the noun race has to come before its adjective in the list.
    if (!Attribute::ValueExists(prefixes, Value::RaceType_Undead))
        words += firstWord(attributes, AttributeName::Race, RacePrefix);
    return words;
}

std::string GetClass(const AttributeList& attributes) {
    return firstWord(attributes, AttributeName::Class, ClassPrefix);
}

std::string GetArmorType(const AttributeList& attributes) {
    return firstWord(attributes, AttributeName::ArmorType, ArmorPrefix);
}

std::string GetPhysicalOrMagical(const AttributeList& attributes) {
    // Anything without the physical value is called magical, an empty list included.
    return HasAttribute(attributes, AttributeName::DamageType, Value::DamageType_Physical) ? "Physical" : "Magical";
}

std::string GetMeleeOrRanged(const AttributeList& attributes) {
    // The same two-way choice: without the melee value the answer is "Ranged".
    return HasAttribute(attributes, AttributeName::WeaponType, Value::WeaponType_Melee) ? "Melee" : "Ranged";
}

std::string GetDamageType(const AttributeList& attributes) {
    // The table is the outer loop, so its order settles ties. A list of Ice, then Fire, gives
    // "Fire", and an element wins over slashing wherever each stands.
    for (const DamageWord& damage : DamageWords)
        if (HasAttribute(attributes, damage.Name, damage.Value))
            return WordOf(damage.Value, damage.Prefix);
    return {};
}

std::string GetClickTap(bool capitalize) {
    if (PlatformUtility::IsMobile())
        return capitalize ? "Tap" : "tap";
    return capitalize ? "Click" : "click";
}

std::string StatWord(const StatType& type) {
    // The acronym keeps its case, while the full name that replaces a missing one is lower-cased.
    return type.Acronym.empty() ? ToLower(type.StatName) : type.Acronym;
}

std::string NumberToSt(int number) {
    // Checked before the lookup, which counts from 0: 3 gives "Third", while 0 and 9 give the
    // empty text.
    if (number < 1 || number > Count(Ordinals))
        return {};
    return std::string(At(Ordinals, number - 1));
}

} // namespace Ravelnor::CurrentGame::StringHelpers
