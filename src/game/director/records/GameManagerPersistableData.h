#pragma once

#include "framework/gamesystems/levelers/LevelerPersistableData.h"
#include "game/director/records/RankOnlyModeSettings.h"
#include "game/director/records/SavedLoadout.h"
#include "game/director/records/TipsShown.h"
#include "game/world/AreaType.h"
#include "game/world/ChallengeDungeonInfo.h"

namespace Ravelnor::CurrentGame {

/// The director's saved record: the first of the save document, and the one that its checksum covers.
struct GameManagerPersistableData : PersistableData {
    // Progress. A record without the stats or the levelers cannot be applied.
    std::optional<std::vector<StatPersistableData>> GameStats;
    std::optional<std::vector<StatPersistableData>> OwedStats;
    std::optional<std::vector<LevelerPersistableData>> GlobalLevelers;
    std::optional<std::vector<QuestPersistableData>> Quests;
    std::string CurrentGuardianId;

    // Settings. The volumes are 1 for on, and an absent switch is off.
    float VolumeMusic = 0;
    float VolumeSound = 0;
    bool NotificationsEnabled = false;
    bool OfflineStagingAllowed = false;
    int GameVersionCode = 0;

    std::optional<TimerPersistableData> TimerGuardian;
    std::optional<TimerPersistableData> TimerPortalCoinRecharge;
    std::optional<TimerPersistableData> TimerPortalTrueDeathRecharge;
    std::optional<TimerPersistableData> TimerPortalRenewalRecharge;
    std::optional<TimerPersistableData> TimerDailyChest;

    std::int64_t TimeFirstSession = 0;
    std::int64_t TimePlayedRealTime = 0;
    std::int64_t TimePlayedGameTime = 0;
    std::int64_t TimePlayedGameTimeThisReset = 0;
    std::int64_t TimePlayedRealTimeThisReset = 0;
    int SessionCount = 0;

    std::optional<std::vector<CurrentGame::RankOnlyModeSettings>> RankOnlyModeSettings;
    std::optional<std::vector<SavedLoadout>> SavedLoadouts;
    AreaType CurrentLoadoutAreaType = AreaType::Null;
    std::optional<CurrentGame::ChallengeDungeonInfo> ChallengeDungeonInfo;

    int GoldBuysThisReset = 0;
    int PortalSlotsBought = 0;
    bool HasPermanentBoosts = false;
    bool CanShowStarterOffer = false;
    DateTime LastTimeShownStarterOffer;
    CurrentGame::TipsShown TipsShown;

    void Describe(RecordMembers& members) override;
};

} // namespace Ravelnor::CurrentGame
