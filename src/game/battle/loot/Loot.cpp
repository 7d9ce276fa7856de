/*
 * Credits one pickup to the player: an item gains a level, portal coins go through the game
 * manager, and any other amount except zero is added to its own stat.
 */
#include "game/battle/loot/Loot.h"

#include "framework/gamesystems/levelers/Leveler.h"
#include "game/director/GameManager.h"

namespace Ravelnor::CurrentGame {

StatCode Loot::Currency() const {
    return PlayerStat ? PlayerStat->Code() : StatCode::Null;
}

void Loot::Credit() const {
    if (Item)
        Item->LevelUp(true);
    else if (StatAmount != 0 && Currency() == StatCode::ExtraCurrency4)
        GameManager::Instance()->AddPortalCoins(StatAmount); // these may exceed their slots, and stop the recharge
    else if (StatAmount != 0)
        PlayerStat->Add(StatAmount, true);
}

} // namespace Ravelnor::CurrentGame
