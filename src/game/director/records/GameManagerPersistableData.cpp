/*
 * Ties each member of the director's saved record to a short numeric key, after the base record
 * has described its own.
 */
#include "game/director/records/GameManagerPersistableData.h"

namespace Ravelnor::CurrentGame {

// "2", "4", "8", "25" and "26" are retired.
void GameManagerPersistableData::Describe(RecordMembers& members) {
    // The key, not the member's name or position, identifies a value in a save. Give a new member
    // an unused number above 35; reusing a retired one would read an old save's value into the
    // wrong member.
    PersistableData::Describe(members);
    members("0", GameStats)("1", OwedStats)("3", GlobalLevelers);
    members("5", VolumeMusic)("6", VolumeSound)("7", NotificationsEnabled)("9", GameVersionCode);
    members("10", TimerGuardian)("11", TimerPortalCoinRecharge).UnlessEmpty("12", CurrentGuardianId)("13", Quests);
    members("14", OfflineStagingAllowed)("15", TimeFirstSession)("16", TimePlayedRealTime)("17", TimePlayedGameTime);
    members("18", TimePlayedGameTimeThisReset)("19", TimePlayedRealTimeThisReset);
    members("20", RankOnlyModeSettings)("21", GoldBuysThisReset)("22", SavedLoadouts);
    members("23", TimerPortalTrueDeathRecharge)("24", TimerPortalRenewalRecharge)("27", PortalSlotsBought);
    members("28", CurrentLoadoutAreaType)("29", ChallengeDungeonInfo)("30", SessionCount)("31", TipsShown);
    members("32", TimerDailyChest)("33", HasPermanentBoosts)("34", CanShowStarterOffer);
    members("35", LastTimeShownStarterOffer);
}

} // namespace Ravelnor::CurrentGame
