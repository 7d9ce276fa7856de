/*
 * Gathers compile-time constants in a struct, so using them takes no object and changing them
 * takes a rebuild. Economy.cpp builds its prices and limits on several of them, and RaidRules.cpp
 * takes a raid's starting level from here. The per-star arrays differ in where they begin, at 0
 * stars or at 1, so their index has to be shifted to suit. Units differ too: times are in seconds
 * or hours, and shares are written as fractions or as whole percentages.
 */
#pragma once

#include <array>
#include <cstdint>

namespace Ravelnor::CurrentGame {

/// The fixed numbers that balance and pace the game, reached as members of ConstantsManager.
///
/// A float stays a float: prices and thresholds depend on its exact value. A name that ends in Brastovane is the
/// browser edition's value of the plain one.
struct GameConstants {
    // Release and sound
    static constexpr const char* VersionNumber = "1.47";
    static constexpr float VolumeBattleSounds = 0.4f;

    // The starter offer
    static constexpr double StarterPackExpiresSeconds = 216000;

    // Areas
    static constexpr int LevelsPerAreaStage = 10;
    static constexpr int LevelsPerAreaDungeon = 10;
    // With two repeating areas of 5 levels, World::AreaAt comes back to the first after 10 levels.
    static constexpr int LevelsPerAreaRaid = 5;
    static constexpr int LevelsPerAreaChallengeDungeon = 7;
    static constexpr int StagesPerDungeon = 300;

    // Rewards and limits
    static constexpr int GemsPerBossMin = 15;
    // Has to stay at or above GemsPerBossMin for the two to form a range.
    static constexpr int GemsPerBossMax = 30;
    static constexpr int MaximumLevelsBuy = 100000;
    static constexpr int MaximumHeroPartySize = 5;
    static constexpr int BuyGoldLevels = 35;
    static constexpr int MaximumStackedVideoBoosts = 10;
    // A count held as a float, like the next one, so arithmetic with an int becomes floating
    // point.
    static constexpr float MaxDefaultPortalCoinSlots = 2;
    static constexpr float MaxEquippableItems = 5;

    // Resets
    static constexpr double ShardsForResetBaseLevel = 1.0;
    static constexpr double ShardsForResetBaseLevelBrastovane = 0.5;
    static constexpr double EssenceForResetBaseLevel = 1.0;
    static constexpr double EssenceForResetBaseLevelBrastovane = 0.65;
    static constexpr float BonusShardsWatchedAd = 1.5f;
    static constexpr float BonusShardsPaidGems = 2.0f;
    // Being a double, it keeps the fraction in GetEssenceGainedFromTrueDeath, which then rounds
    // up: 1500 shards make 1.5, hence 2 essence.
    static constexpr double ShardsPerEssence = 1000;
    static constexpr double ShardEventMultiple = 2.0;
    // The nearest float lies slightly below 1.05, and the one in the next line slightly above
    // 1.07. Dropping the suffix would shift results, the more so when the rate is raised to a high
    // power.
    static constexpr float ShardStatRateOfGrowth = 1.05f;
    static constexpr float ShardCostRateOfGrowth = 1.07f;
    // The suffix matters although the type is double: 0.3f widens to about 0.300000012, the same
    // value as the lowest limit in the refund table of Economy.cpp. Plain 0.3 would put the two
    // slightly apart.
    static constexpr double MaxPercentageOfShardsBeforeReclaimCostsGems = 0.3f;

    // Challenge dungeon
    static constexpr int BaseCostResetChallengeDungeon = 500;
    // Seven entries, against six in the raid arrays below, so the same star index does not suit
    // both.
    static constexpr std::array DefaultLevelRankChallengeDungeonsStars{200, 400, 600, 900, 1200, 1500, 1800};

    // Raids
    static constexpr std::array RaidBaseLevelForCostsStars{175, 350, 750, 1100, 1350, 2000}; ///< from 1 star
    // Holds the same numbers as the array above but is independent of it. RaidBaseLevel reads only
    // the one above, at stars - 1.
    static constexpr std::array RaidRankLevelForCostsStars{175, 350, 750, 1100, 1350, 2000}; ///< from 1 star

    // Heroes
    static constexpr std::array MaxHeroLevelForStarCount{800, 1200, 1600, 2000, 2400, 2800, 3200}; ///< from 0 stars
    // GetMaxRankForHeroStars uses the star count itself as index: 5 stars give 1500. Like the
    // array above, it needs an entry for each count from 0 to 6.
    static constexpr std::array MaxHeroRankForStarCount{200, 400, 700, 950, 1200, 1500, 2500};     ///< from 0 stars
    // Starts at 1 star, so the index is one less than the stars: entry 0 is 300 and entry 5 is
    // 1800.
    static constexpr std::array EvolveUpgradeRequiredRank{300, 600, 900, 1200, 1500, 1800};        ///< from 1 star
    static constexpr std::array MaxHeroRageAbilityLevelForStarCount{1, 3, 6, 8, 10, 12, 15};       ///< from 0 stars
    static constexpr double BaseHeroStarsStatMultiple = 2.0;
    static constexpr float HeroRankPowerIncrease = 1.05f;

    // Combat
    static constexpr double ResistanceBaseOffset = 0.05;
    static constexpr double CriticalChanceBaseOffset = 0.05;
    static constexpr double EvadeChanceBaseOffset = 0.05;
    // Greater than 1, so it is on another scale than the offsets above, which are fractions.
    static constexpr double GuardianUpgradeProcChance = 10.0;
    static constexpr float MaxMeleeRange = 0.25f;
    static constexpr float PartyAdvancementDistance = 1.15f;
    static constexpr float PartyAdvancementSpeed = 1.75f;
    static constexpr float UnitMoveToSlotSpeed = 1.75f;
    // In order of size the three limits run 60 for heals, 120 for resists and 200 for enemy
    // damage, which is not the order they are declared in.
    static constexpr std::int64_t MaxBattleLengthBeforeTurnOffResists = 120;
    static constexpr std::int64_t MaxBattleLengthBeforeTurnOffHeals = 60;
    static constexpr std::int64_t MaxBattleLengthBeforeIncreaseEnemyDamage = 200;
    static constexpr float TimerRandomizationRangeMin = 0.1f;
    // Must not fall below the minimum above, or the range is empty.
    static constexpr float TimerRandomizationRangeMax = 0.75f;
    // This and the three below are whole percentages, unlike fractions such as
    // MaxOfflineStagingPercentage, so a formula for one kind is off by a factor of 100 for the
    // other.
    static constexpr float PercentageFrontLineAttackedIfRangedProjectile = 90;
    static constexpr float PercentageFrontCenterAttackedIfMelee = 70;
    static constexpr float PercentageFrontCenterAttackedIfRanged = 70;
    static constexpr float PercentageBackCenterAttacked = 10;
    static constexpr float RageBasePercentageFill = 0.07f;
    static constexpr float CacheTimeoutStatsGlobal = 600;

    // Presentation, in seconds and world units
    static constexpr float TimeWorldEnergyBarAnimateTakeDamage = 0.1f;
    static constexpr float TimeWorldEnergyBarAnimateHeal = 0.1f;
    static constexpr float TimeWorldEnergyBarAnimateFullHealth = 0.2f;
    static constexpr float TimeWorldEnergyBarHideAfterShow = 2.0f;
    static constexpr float TimeMoveToNextStage = 2.0f;
    static constexpr float TimeMoveToNextArea = 2.5f;
    static constexpr float TimeHeroesMoveIntoView = 0.5f;
    static constexpr float TimeDelayNextBattle = 0.75f;
    static constexpr float MoveSpeedDefault = 1.5f;
    static constexpr float MoveSpeedLootSpawn = 1.3f;
    static constexpr float MoveSpeedLootCollect = 6.0f;
    static constexpr float DistanceLootSpawnX = 1.0f;
    static constexpr float DistanceLootSpawnY = 0.45f;
    static constexpr float ScaleMultiplierMobile = 0.7f;
    static constexpr float ScaleMultiplierDesktop = 0.8f;
    static constexpr float FadeInTime = 0.4f;
    // Equals the 0.4 s that WorldManager::LoadArea states between fading out and setting up the
    // area, so check that description when changing it.
    static constexpr float FadeOutTime = 0.4f;
    static constexpr float FadeInTimeRage = 0.1f;
    static constexpr float FadeOutTimeRage = 0.1f;
    static constexpr float ShadowWiggleSpeed = 0.4f;
    static constexpr float ShadowWiggleSpeedRunning = 0.15f;
    static constexpr float RageContainerWiggleSpeed = 0.1f;

    // Guardians
    static constexpr float GuardianXpBonusPerMatchingHero = 1.25f;
    // A bare pointer: comparing it to another const char* with == compares addresses, so one side
    // should be a std::string or std::string_view. The same goes for the other text constants
    // here.
    static constexpr const char* GuardianIdVuzez = "gu1";
    static constexpr const char* GuardianIdRuinous = "gu2";

    // Offline gains
    static constexpr float BonusOfflineGoldPaidGems = 3.0f;
    static constexpr float BonusOfflineGoldWatchedAd = 2.0f;
    // In hours, while GetGemCostForOfflineGoldBonus takes seconds: 8 hours are 28800.
    static constexpr float MaxOfflineGoldHours = 8;
    static constexpr float MaxOfflineStagingHours = 8;
    static constexpr float MaxOfflineStagingPercentage = 0.5f;
    static constexpr float MaxOfflineGoldPercentageMobile = 0.5f;
    static constexpr float MaxOfflineGoldPercentageDesktop = 0.5f;
    // Three percent of the highest stage equals the flat 60 of the next line at stage 2000; below
    // that it is less.
    static constexpr float OfflineStagesPerHourPercentageOfHighestStageReached = 0.03f;
    static constexpr float OfflineStagesPerHour = 60;
    // At 15 seconds a stage an hour holds 240, not the 60 above, so neither number can be derived
    // from the other.
    static constexpr float SecondsPerStage = 15;
    static constexpr float MaxAllowedStageAllowedBonus = 0.9f;

    // Unlock stages
    static constexpr double MinStageForPrestige = 50;
    static constexpr double MinStageForDungeon = 125;
    // This and the next are one and two times StagesPerDungeon, but written out, so they do not
    // follow a change to it.
    static constexpr double MinStageForDungeon2 = 300;
    static constexpr double MinStageForDungeon3 = 600;
    static constexpr double MinStageForChallengeDungeon = 225;
    static constexpr double MinStageForRaid = 500;
    static constexpr double MinStageForHeroEvolve = 300;
    // EssenceStatCurve gives 0 below this. The 1000 at which reclaim prices double in Economy.cpp
    // is a separate literal and does not move with it.
    static constexpr double MinStageForTrueDeath = 1000;

    // Gem prices
    static constexpr double CostGemsForBonusShards = 500;
    static constexpr double CostGemsForBonusEssence = 5000;
    static constexpr double CostGemsForReclaimEssenceUpgrades = 100;
    // The full price; shorter absences pay a half or a quarter of it, so 150 or 75.
    static constexpr double CostGemsForBonusOfflineGold = 300;

    // Timers, in seconds
    static constexpr float TimerDefaultDurationPortalCoinRecharge = 3600;
    // The same as the plain value, yet set apart: changing one leaves the other as it was.
    static constexpr float TimerDefaultDurationPortalCoinRechargeBrastovane = 3600;
    static constexpr float TimerDefaultDurationPortalRenewal = 60;
    static constexpr float TimerDefaultDurationPortalTrueDeath = 86400;
    static constexpr float TimerDefaultDurationGuardianSwitch = 7200;
    static constexpr float TimerDefaultDurationBoostGameSpeedVideoAd = 900;

    // The cloud backend's currency codes
    static constexpr const char* NimbrelGemsId = "GE";
    // These codes have to match the backend's exactly, which the compiler cannot check.
    static constexpr const char* NimbrelShardsId = "SH";
    static constexpr const char* NimbrelDungeonCoinsId = "DC";
    static constexpr const char* NimbrelRaidCoinsId = "RC";
    static constexpr const char* NimbrelEssenceId = "ES";
    static constexpr const char* NimbrelCoinSlotsId = "SL";

    // Rewarded-ad placements
    static constexpr const char* QuorelAdsPlacementGameSpeed = "gamespeed";
    static constexpr const char* QuorelAdsPlacementOffline = "offline";
    static constexpr const char* QuorelAdsPlacementShards = "shards";

    // Skeleton slots
    static constexpr const char* SkelvaneSlotHelmet = "helmet";
    static constexpr const char* SkelvaneSlotTopKnot = "topknot";
};

} // namespace Ravelnor::CurrentGame
