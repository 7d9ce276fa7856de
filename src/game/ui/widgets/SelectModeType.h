#pragma once

#include "engine/core/Enum.h"

namespace Ravelnor::CurrentGame {

/// How a row or an icon is shown: in an ordinary list, chosen for a loadout (heroes or items), or as a picture that
/// only displays (Plain), which shows no hero's level or rank and greys its frame when selected.
RAVELNOR_ENUM(SelectModeType, Null = 0, Heroes = 10, Items = 20, Plain = 30, ItemsEquipFromMainGearScreen = 31);

} // namespace Ravelnor::CurrentGame
