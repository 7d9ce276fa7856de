/*
 * Ties weapon types and their replacement upgrades to field names in content, neither of them
 * required.
 */
#include "game/world/templates/UpgradesWeapons.h"

#include "engine/scene/Fields.h"
#include "framework/gamesystems/unlockables/Unlockable.h"

namespace Ravelnor::CurrentGame {

void UpgradesWeapons::Describe(Fields& fields) {
    fields("weapons", Weapons)("upgrades", Upgrades);
}

} // namespace Ravelnor::CurrentGame
