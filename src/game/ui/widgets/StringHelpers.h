#pragma once

#include "framework/gamesystems/stats/Attribute.h"
#include "game/Rules.h"

#include <string>

namespace Ravelnor::CurrentGame {

/// The words that the rows, the hero screens and the dialogs print for the game's tags: a hero's name with its title,
/// race, class, armour and damage words, ordinals, and the lines that read bonus tags as "+50% damage to undead".
///
/// Most words are the names of AttributeValue with their family prefix taken off, so those names show on screen. Every
/// function is pure and returns a new text; a word whose tag is missing is left empty.
namespace StringHelpers {

// Display words

/// The reference name, after "Lord " or "Lady " at five evolution stars and "High Lord " or "High Lady " at six.
std::string GetHeroName(const Leveler& leveler);

/// By how much the global bonuses raise the stat, as "50%". "0%" for a stat with no computed value to raise.
std::string GetBonusPercentage(const Stat& stat);

/// "Dark Elf", "Rock Golem", "Human": a prefix race stands before the race word, and an undead one stands alone.
std::string GetRace(const AttributeList& attributes);
std::string GetClass(const AttributeList& attributes);
std::string GetArmorType(const AttributeList& attributes);
std::string GetPhysicalOrMagical(const AttributeList& attributes);
std::string GetMeleeOrRanged(const AttributeList& attributes);

/// The first element of the list, else its kind of weapon damage, else empty.
std::string GetDamageType(const AttributeList& attributes);

/// "Tap" on phones, "Click" elsewhere.
std::string GetClickTap(bool capitalize);

/// "First" to "Eighth"; empty for any other number.
std::string NumberToSt(int number);

/// How a bonus names its stat: the acronym ("DMG") where it has one, else its name in lower case ("gold").
std::string StatWord(const StatType& type);

// Bonus lines: one piece for each bonus tag of the kind, in list order, ended by "\n" when asked.

/// "+50% damage to undead", and " for all heroes" when asked to show that the global factor is the greater.
std::string GetBonusesAgainst(const AttributeList& attributes, bool showStatName, bool showGlobal, bool appendNewLine);

/// "12.5% fire resistance to bosses"; from 100 percent points on, "Immune to fire damage to bosses".
std::string GetBonusesResistance(const AttributeList& attributes, bool showGlobal, bool appendNewLine);

/// "+50% extra CRIT for warriors", "+25% DMG if wearing plate".
std::string GetBonusesFor(const AttributeList& attributes, bool showStatName, bool appendNewLine, bool sayExtraText);

} // namespace StringHelpers
} // namespace Ravelnor::CurrentGame
