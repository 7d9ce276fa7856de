/*
 * Lists the saved members of each leveler record under short keys, with the base class's members
 * described first.
 */
#include "framework/gamesystems/levelers/LevelerPersistableData.h"

namespace Ravelnor::GameSystems {

using namespace Utilities;

void LevelerBasePersistableData::Describe(RecordMembers& members) {
    PersistableData::Describe(members);
    members("0", CurrentLevel)("1", IsActive)("2", HasBeenActive).UnlessEmpty("3", InactiveStatusDescription);
    members("4", TimerInfo)("5", LevelUpCosts); // "6" and "7" are retired
    members("8", Stats)("9", GameStats)("10", GameQuests)("11", PremiumCost);
}

void UnlockablePersistableData::Describe(RecordMembers& members) {
    PersistableData::Describe(members);
    members("0", Leveler)("1", TimerInfo)("2", InventoryCount)("3", Unlocked)("4", InUseType);
}

// Both levels of the class write into one set of members, so the "l" keeps these keys apart from
// the base's "0" to "11".
void LevelerPersistableData::Describe(RecordMembers& members) {
    LevelerBasePersistableData::Describe(members);
    members("l7", Unlockables)("l8", PrestigeLevelers);
}

} // namespace Ravelnor::GameSystems
