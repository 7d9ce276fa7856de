/*
 * Gives game code two kinds of identifier: constants fixed at compile time, and ids looked up by
 * name in the product settings when a function is called. The constants need nothing loaded,
 * whereas an Id function goes to ProductSettings each time it runs. The nested structs may call
 * the private lookups declared at the end, because a nested struct has access to its enclosing
 * struct's private members. ScoreReports stores the addresses of such functions, which is why they
 * take no arguments and share one return type.
 */
#pragma once

#include <string>
#include <string_view>

namespace Ravelnor::CurrentGame {

/// The names by which the rules know particular content, and by which outside services know the game's statistics and
/// products. Reached as members of ConstantsManager.
struct GameIdentifiers {
    /// Location ids.
    struct Dungeons {
        // These are plain character pointers, so == between two of them compares addresses;
        // compare through std::string or std::string_view to compare the text.
        static constexpr const char* One_DeathAbyss = "aread_01";
        static constexpr const char* Two_Darkness = "aread_02";
        static constexpr const char* Three_Animosity = "aread_03";
    };

    /// Location ids.
    struct Raids {
        // The id repeats the star group and the place within it: "arear_2_01" is the first raid of
        // the two-star group. A new raid should keep name and id in step.
        static constexpr const char* Stars_1_BonesOfTheDead = "arear_1_01";
        static constexpr const char* Stars_1_PitsOfDespair = "arear_1_02";
        static constexpr const char* Stars_2_AlteredStone = "arear_2_01";
        static constexpr const char* Stars_2_EternalPlague = "arear_2_02";
        static constexpr const char* Stars_3_CavesOfDecay = "arear_3_01";
        static constexpr const char* Stars_3_MinesOfOcternity = "arear_3_02";
    };

    /// The upgrades that combat has special rules for.
    struct GuardianUpgrades {
        // The text must equal the upgrade's own id exactly; a mismatch still compiles, and the
        // special rule would then simply find no upgrade to apply to.
        static constexpr const char* VuzezSaveFromDeath = "gu11";
        static constexpr const char* RuiniousInstaRage = "gu21";
    };

    /// Event names.
    struct Analytics {
        // Event names are written in lower case with no separators, digits included, as in
        // "sessions10plus". A different spelling is a different event to the receiver.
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
        // Capitals and spaces are part of the name. Leaderboard::OnPortal takes a plain string of
        // this type, while the phone ids beside it are functions.
        static constexpr const char* StatQuestsCompleted = "Quests Completed";
        static constexpr const char* StatItemsFound = "Items Found";
        static constexpr const char* StatHighestStageReached = "Highest Stage";
        static constexpr const char* StatChallengeLevels = "Challenge Levels";
        static constexpr const char* StatLoaded = "loaded";

        // Whole dollars, not cents: 5 is five dollars. Each price has a product of the same name
        // ending in Brastovane under IAPProductID, but the price is compiled in and the product id
        // comes from settings, so the two change separately.
        static constexpr double PriceSmallDiamondPackUSD = 1;
        static constexpr double PriceMediumDiamondPackUSD = 5;
        static constexpr double PriceLargeDiamondPackUSD = 10;
        static constexpr double PriceHugeDiamondPackUSD = 20;
        static constexpr double PricePortalCoinSlotUSD = 20;
        static constexpr double PricePermanentBoostsUSD = 10;
    };

    // The rest are settings of the product, read from content/settings.yaml.

    using Id = const std::string&;

    // The reference leads into the settings rather than to a string of the caller's own; copy it
    // if the text must outlast them.
    static Id NimbrelTitleId();

    /// As registered with the games service on Android.
    struct AndroidConstants {
        // The text passed on is the settings key and matches the function's name. The compiler
        // can't check it, so a renamed function or key has to be changed in both places.
        static Id LeaderboardHighestStageReached() { return androidLeaderboard("LeaderboardHighestStageReached"); }
        static Id LeaderboardTotalQuestsCompleted() { return androidLeaderboard("LeaderboardTotalQuestsCompleted"); }
        static Id LeaderboardTotalItemsFound() { return androidLeaderboard("LeaderboardTotalItemsFound"); }
        static Id LeaderboardChallengeLevels() { return androidLeaderboard("LeaderboardChallengeLevels"); }
        // Achievements are looked up without choosing a phone, unlike leaderboards, whose entries
        // hold one id for Android and another for iOS. ReportAchievements in turn does nothing
        // outside Android.
        static Id AchievementRenewal() { return achievement("AchievementRenewal"); }
        // The number is just part of the key. The count that earns an achievement is given apart
        // from it, in ScoreReports::Achievement::Count, and the two have to be kept in agreement.
        static Id AchievementStage100() { return achievement("AchievementStage100"); }
        static Id AchievementStage200() { return achievement("AchievementStage200"); }
        static Id AchievementStage300() { return achievement("AchievementStage300"); }
        static Id AchievementStage400() { return achievement("AchievementStage400"); }
        static Id AchievementStage500() { return achievement("AchievementStage500"); }
        static Id AchievementStage1000() { return achievement("AchievementStage1000"); }
        static Id AchievementStage1500() { return achievement("AchievementStage1500"); }
        static Id AchievementStage2000() { return achievement("AchievementStage2000"); }
        static Id AchievementItemsFound10() { return achievement("AchievementItemsFound10"); }
        static Id AchievementItemsFound25() { return achievement("AchievementItemsFound25"); }
        static Id AchievementItemsFound50() { return achievement("AchievementItemsFound50"); }
        static Id AchievementItemsFound75() { return achievement("AchievementItemsFound75"); }
        static Id AchievementItemsFound100() { return achievement("AchievementItemsFound100"); }
        static Id AchievementQuestsCompleted10() { return achievement("AchievementQuestsCompleted10"); }
        static Id AchievementQuestsCompleted25() { return achievement("AchievementQuestsCompleted25"); }
        static Id AchievementQuestsCompleted50() { return achievement("AchievementQuestsCompleted50"); }
        static Id AchievementQuestsCompleted75() { return achievement("AchievementQuestsCompleted75"); }
        static Id AchievementQuestsCompleted100() { return achievement("AchievementQuestsCompleted100"); }
        static Id AchievementQuestsCompleted200() { return achievement("AchievementQuestsCompleted200"); }
    };

    /// As registered with the games service on iOS.
    struct IOSConstants {
        // The keys are the same as under AndroidConstants; the lookup takes the other id from the
        // same settings entry.
        static Id LeaderboardHighestStageReached() { return iosLeaderboard("LeaderboardHighestStageReached"); }
        static Id LeaderboardTotalQuestsCompleted() { return iosLeaderboard("LeaderboardTotalQuestsCompleted"); }
        static Id LeaderboardTotalItemsFound() { return iosLeaderboard("LeaderboardTotalItemsFound"); }
        static Id LeaderboardChallengeLevels() { return iosLeaderboard("LeaderboardChallengeLevels"); }
    };

    /// The store's products.
    struct IAPProductID {
        static Id SmallDiamondPack() { return product("SmallDiamondPack"); }
        static Id MediumDiamondPack() { return product("MediumDiamondPack"); }
        static Id LargeDiamondPack() { return product("LargeDiamondPack"); }
        static Id HugeDiamondPack() { return product("HugeDiamondPack"); }
        static Id GiantDiamondPack() { return product("GiantDiamondPack"); }
        static Id PortalCoinSlot() { return product("PortalCoinSlot"); }
        static Id PortalCoins100() { return product("PortalCoins100"); }
        static Id PermanentBoosts() { return product("PermanentBoosts"); }
        static Id PackageStarterMega() { return product("PackageStarterMega"); }
        static Id PackageMega() { return product("PackageMega"); }
        static Id PackageEpicMega() { return product("PackageEpicMega"); }
        static Id PackageLegendaryMega() { return product("PackageLegendaryMega"); }
        // The portal's products are separate settings entries, not variants worked out from the
        // ones above. Six products have such a twin; GiantDiamondPack, PortalCoins100 and the four
        // packages have none.
        static Id SmallDiamondPackBrastovane() { return product("SmallDiamondPackBrastovane"); }
        static Id MediumDiamondPackBrastovane() { return product("MediumDiamondPackBrastovane"); }
        static Id LargeDiamondPackBrastovane() { return product("LargeDiamondPackBrastovane"); }
        static Id HugeDiamondPackBrastovane() { return product("HugeDiamondPackBrastovane"); }
        static Id PortalCoinSlotBrastovane() { return product("PortalCoinSlotBrastovane"); }
        static Id PermanentBoostsBrastovane() { return product("PermanentBoostsBrastovane"); }
    };

private:
    // Private, so that other code goes through a named function and the key texts stay within this
    // struct.
    static Id androidLeaderboard(std::string_view name);
    static Id iosLeaderboard(std::string_view name);
    static Id achievement(std::string_view name);
    static Id product(std::string_view name);
};

} // namespace Ravelnor::CurrentGame
