#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/gamesystems/levelers/LevelerExtensions.h"
#include "game/battle/party/Party.h"
#include "game/director/GameManager.h"
#include "game/director/screens/DirectorScreens.h"
#include "game/world/ConstantsManager.h"
#include "game/world/World.h"
#include "game/world/WorldManager.h"

#include <limits>

namespace Ravelnor::CurrentGame {

namespace {

// The badges that the cloud's record brought describe another game; those of chests still hold.
constexpr BadgeType StaleBadges[] = {BadgeType::Hero,   BadgeType::Upgrade, BadgeType::Gear,
                                     BadgeType::Portal, BadgeType::Quest,   BadgeType::Shop};

} // namespace

// The records have replaced the state, but the running game still holds routines, timers, flags and screens of the
// state before. This brings them in line and restarts the battle in the main world.
void GameManager::applyCloudSave() {
    Log::LogMessage("GameManager: OnLoadFromPersistedDataCloudComplete raised");
    recheckUnlocks();
    restoreRankOnlyFlag();

    Stat& gold = Balance(StatCode::Gold);
    if (currentGoldAfterOfflineGainScreen > gold.Value())
        gold.SetValue(currentGoldAfterOfflineGainScreen, false, false);
    if (MainWorldLevel().CurrentLevel < currentStageAfterOfflineGainScreen)
        MainWorldLevel().SetLevel(currentStageAfterOfflineGainScreen, true, true);
    if (MainWorldLevel().CurrentLevel < 1) // a stage record that damage emptied: no area holds a stage below 1
        MainWorldLevel().SetLevel(1, true, true);

    fillEmptyHeroParty();
    fixHeroHp();
    setHeroMaxLevels();
    DirectorScreens& screens = DirectorScreens::Current();
    screens.ShowOfflineStagingAllowed(OfflineStagingAllowed);
    for (const BadgeType type : StaleBadges)
        screens.ClearBadges(type);
    screens.RefreshCurrencyBar();
    screens.ShowHeroesView();

    equipItemsOfCloudSave();
    stopCurrentBattle();
    killHeroTimers();
    if (RankOnlyMode)
        limitPartyBonuses(AreaType::Dungeon, true);
    prepareBattle(true, WorldManager::Instance()->World->Id, false);
    fixPostLaunchQuests();
    addChestBadgeIfWaiting();
}

// The items that the cloud's record has worn are worn again, all of them: the limit of five is kept by the screens,
// and held again by the next local load.
void GameManager::equipItemsOfCloudSave() {
    restoreEquippedItems(std::numeric_limits<int>::max());
}

} // namespace Ravelnor::CurrentGame
