/*
 * Binds the director's scene fields to its members and offers short ways to the main world's level
 * and to single stats. The stat getters look a stat up by code, or by code and tag, and pass the
 * result through Require, so callers get a reference instead of a pointer to test.
 */
#include "engine/scene/Fields.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "game/battle/party/Party.h"
#include "game/director/GameManager.h"
#include "game/world/WorldManager.h"

namespace Ravelnor::CurrentGame {

void GameManager::Describe(Fields& fields) {
    PersistableObject::Describe(fields);
    fields.Required("initialActiveHeroId", InitialActiveHeroId);
    fields("gameVersionCode", gameVersionCode)("gameSpeed", gameSpeed)("handImage", hand.Image);
    // GoldPackAmount dereferences HeroesActive, and subscribeToTimers several of the timers below,
    // without a null test, so they must be bound before either runs.
    fields.Required("heroesActive", HeroesActive).Required("guardiansActive", GuardiansActive);
    fields.Required("essenceUpgradesLeveler", EssenceUpgradesLeveler);
    fields.Required("timerGuardian", timerGuardian).Required("timerDailyChest", TimerDailyChest);
    fields.Required("timerPortalCoinRecharge", TimerPortalCoinRecharge);
    fields.Required("timerPortalTrueDeathRecharge", TimerPortalTrueDeathRecharge);
    fields.Required("timerPortalRenewalRecharge", TimerPortalRenewalRecharge);
    fields.Required("timerRaidExpires", TimerRaidExpires);
    fields.Required("timerChallengeDungeonExpires", TimerChallengeDungeonExpires);
}

Leveler& GameManager::MainWorldLevel() {
    return *WorldManager::Instance()->World->Level;
}

Stat& GameManager::HighestStageThisLife() {
    return Require(FindStat(MainWorldLevel().GameStats, StatCode::HighestLevelReached));
}

Stat& GameManager::Balance(StatCode currency) const {
    return Require(FindStat(Currencies, currency));
}

// The code Total alone does not single out a stat; the tag picks which one is meant.
Stat& GameManager::Total(AttributeValue tag) const {
    return Require(FindStat(GameStats, StatCode::Total, tag));
}

} // namespace Ravelnor::CurrentGame
