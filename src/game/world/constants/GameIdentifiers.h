#pragma once

namespace Ravelnor::CurrentGame {

/// The names by which the rules know particular content, and by which outside services know the game's statistics and
/// products. Reached as members of ConstantsManager.
struct GameIdentifiers {
    /// Location ids.
    struct Dungeons {
        static constexpr const char* One_DeathAbyss = "aread_01";
        static constexpr const char* Two_Darkness = "aread_02";
        static constexpr const char* Three_Animosity = "aread_03";
    };

    /// Location ids.
    struct Raids {
        static constexpr const char* Stars_1_BonesOfTheDead = "arear_1_01";
        static constexpr const char* Stars_1_PitsOfDespair = "arear_1_02";
        static constexpr const char* Stars_2_AlteredStone = "arear_2_01";
        static constexpr const char* Stars_2_EternalPlague = "arear_2_02";
        static constexpr const char* Stars_3_CavesOfDecay = "arear_3_01";
        static constexpr const char* Stars_3_MinesOfOcternity = "arear_3_02";
    };

    /// The upgrades that combat has special rules for.
    struct GuardianUpgrades {
        static constexpr const char* VuzezSaveFromDeath = "gu11";
        static constexpr const char* RuiniousInstaRage = "gu21";
    };

    /// Event names.
    struct Analytics {
        static constexpr const char* Boost = "boost";
        static constexpr const char* Store = "store";
        static constexpr const char* RewardVideo = "rewardvideo";
        static constexpr const char* Return = "return";
        static constexpr const char* Return3Plus = "return3plus";
        static constexpr const char* Return7Plus = "return7plus";
        static constexpr const char* Return14Plus = "return14plus";
        static constexpr const char* RatedApp = "ratedapp";
        static constexpr const char* Sessions5Plus = "sessions5plus";
        static constexpr const char* Sessions10Plus = "sessions10plus";
        static constexpr const char* Resets1 = "resets1";
    };

    /// The web portal's statistic names, and its prices in US dollars.
    struct Brastovane {
        static constexpr const char* StatQuestsCompleted = "Quests Completed";
        static constexpr const char* StatItemsFound = "Items Found";
        static constexpr const char* StatHighestStageReached = "Highest Stage";
        static constexpr const char* StatChallengeLevels = "Challenge Levels";
        static constexpr const char* StatLoaded = "loaded";

        static constexpr double PriceSmallDiamondPackUSD = 1;
        static constexpr double PriceMediumDiamondPackUSD = 5;
        static constexpr double PriceLargeDiamondPackUSD = 10;
        static constexpr double PriceHugeDiamondPackUSD = 20;
        static constexpr double PricePortalCoinSlotUSD = 20;
        static constexpr double PricePermanentBoostsUSD = 10;
    };

    /// As registered with the games service on Android.
    struct AndroidConstants {
        static constexpr const char* LeaderboardHighestStageReached = "leaderboard_highest_stage_reached";
        static constexpr const char* LeaderboardTotalQuestsCompleted = "leaderboard_total_quests_completed";
        static constexpr const char* LeaderboardTotalItemsFound = "leaderboard_total_items_found";
        static constexpr const char* LeaderboardChallengeLevels = "leaderboard_challenge_levels";
        static constexpr const char* AchievementRenewal = "achievement_renewal";
        static constexpr const char* AchievementStage100 = "achievement_stage_100";
        static constexpr const char* AchievementStage200 = "achievement_stage_200";
        static constexpr const char* AchievementStage300 = "achievement_stage_300";
        static constexpr const char* AchievementStage400 = "achievement_stage_400";
        static constexpr const char* AchievementStage500 = "achievement_stage_500";
        static constexpr const char* AchievementStage1000 = "achievement_stage_1000";
        static constexpr const char* AchievementStage1500 = "achievement_stage_1500";
        static constexpr const char* AchievementStage2000 = "achievement_stage_2000";
        static constexpr const char* AchievementItemsFound10 = "achievement_items_found_10";
        static constexpr const char* AchievementItemsFound25 = "achievement_items_found_25";
        static constexpr const char* AchievementItemsFound50 = "achievement_items_found_50";
        static constexpr const char* AchievementItemsFound75 = "achievement_items_found_75";
        static constexpr const char* AchievementItemsFound100 = "achievement_items_found_100";
        static constexpr const char* AchievementQuestsCompleted10 = "achievement_quests_completed_10";
        static constexpr const char* AchievementQuestsCompleted25 = "achievement_quests_completed_25";
        static constexpr const char* AchievementQuestsCompleted50 = "achievement_quests_completed_50";
        static constexpr const char* AchievementQuestsCompleted75 = "achievement_quests_completed_75";
        static constexpr const char* AchievementQuestsCompleted100 = "achievement_quests_completed_100";
        static constexpr const char* AchievementQuestsCompleted200 = "achievement_quests_completed_200";
    };

    /// As registered with the games service on iOS.
    struct IOSConstants {
        static constexpr const char* LeaderboardHighestStageReached = "ravelnor.leaderboard_highest_stage_reached";
        static constexpr const char* LeaderboardTotalQuestsCompleted = "ravelnor.leaderboard_total_quests_completed";
        static constexpr const char* LeaderboardTotalItemsFound = "ravelnor.leaderboard_total_items_found";
        static constexpr const char* LeaderboardChallengeLevels = "ravelnor.leaderboard_challenge_levels";
    };

    /// The ids of the store's products, as in the content.
    struct IAPProductID {
        static constexpr const char* SmallDiamondPack = "iap_gems_small";
        static constexpr const char* MediumDiamondPack = "iap_gems_medium";
        static constexpr const char* LargeDiamondPack = "iap_gems_large";
        static constexpr const char* HugeDiamondPack = "iap_gems_huge";
        static constexpr const char* GiantDiamondPack = "iap_gems_giant";
        static constexpr const char* PortalCoinSlot = "iap_portal_coin_slot";
        static constexpr const char* PortalCoins100 = "iap_portal_coins_100";
        static constexpr const char* PermanentBoosts = "iap_permanent_boosts";
        static constexpr const char* PackageStarterMega = "iap_package_starter";
        static constexpr const char* PackageMega = "iap_package_mega";
        static constexpr const char* PackageEpicMega = "iap_package_epic";
        static constexpr const char* PackageLegendaryMega = "iap_package_legendary";
        static constexpr const char* SmallDiamondPackBrastovane = "iap_web_gems_small";
        static constexpr const char* MediumDiamondPackBrastovane = "iap_web_gems_medium";
        static constexpr const char* LargeDiamondPackBrastovane = "iap_web_gems_large";
        static constexpr const char* HugeDiamondPackBrastovane = "iap_web_gems_huge";
        static constexpr const char* PortalCoinSlotBrastovane = "iap_web_portal_coin_slot";
        static constexpr const char* PermanentBoostsBrastovane = "iap_web_permanent_boosts";
    };
};

} // namespace Ravelnor::CurrentGame
