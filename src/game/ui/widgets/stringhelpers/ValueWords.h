#pragma once

#include "framework/gamesystems/stats/AttributeValue.h"

#include <string>
#include <string_view>

namespace Ravelnor::CurrentGame::StringHelpers {

// The families' prefixes of the values' names, which the words leave off.
constexpr std::string_view RacePrefix = "RaceType_";
constexpr std::string_view ClassPrefix = "ClassType_";
constexpr std::string_view ArmorPrefix = "ArmorType_";
constexpr std::string_view DamagePrefix = "DamageType_";
constexpr std::string_view WeaponPrefix = "WeaponType_";
constexpr std::string_view FactionPrefix = "Faction_";

/// The name of the value without the family prefix: "RaceType_Dark" less "RaceType_" is "Dark". A name that does not
/// begin with the prefix is kept whole, and a number without a name gives the empty text.
std::string NameWithout(GameSystems::AttributeValue value, std::string_view prefix);

/// As a display word: "ClassType_Blade_Dancer" reads "Blade Dancer".
std::string WordOf(GameSystems::AttributeValue value, std::string_view prefix);

/// As the bonus lines write it: lower-cased, underscores kept ("blade_dancer").
std::string LowerWordOf(GameSystems::AttributeValue value, std::string_view prefix);

} // namespace Ravelnor::CurrentGame::StringHelpers
