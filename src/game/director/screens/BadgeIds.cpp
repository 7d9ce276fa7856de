/*
 * Builds badge ids by joining the owner's id and the item's own with nothing between them; without
 * an owner, the item's id stands alone.
 */
#include "game/director/screens/BadgeIds.h"

#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/gamesystems/quests/Quest.h"
#include "framework/gamesystems/unlockables/Unlockable.h"

namespace Ravelnor::CurrentGame::BadgeIds {

std::string ForQuest(const Quest& quest) {
    return quest.ParentLeveler ? quest.ParentLeveler->Id + quest.Id : quest.Id;
}

std::string ForUpgrade(const Unlockable& upgrade) {
    const Ref<Leveler> root = upgrade.RootLeveler();
    return (root ? root->Id : std::string()) + upgrade.Id;
}

} // namespace Ravelnor::CurrentGame::BadgeIds
