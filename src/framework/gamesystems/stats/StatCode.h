#pragma once

#include "engine/core/Enum.h"

namespace Ravelnor::GameSystems {

/// The identity of a quantity. Stats are found in lists by their code, and each name keeps its number for good.
// clang-format off
RAVELNOR_ENUM(StatCode,
    Null = 0,
    // Prices and currencies
    Money = 1000, Gold = 2000, Diamonds = 3000, Gems = 4000, ExtraCurrency1 = 4100, ExtraCurrency2 = 4200,
    ExtraCurrency3 = 4300, ExtraCurrency4 = 4400, ExtraCurrency5 = 4500, ExtraCurrency6 = 4600, ExtraCurrency7 = 4700,
    ExtraCurrency8 = 4720, ExtraCurrency9 = 4740, ExtraCurrency10 = 4760, ExtraCurrency11 = 4770,
    ExtraCurrency12 = 4780,
    // Economy and counters
    Production = 5000, TimePlayed = 11000, TimeLastSession = 11100, Taps = 12000, LevelsPlayed = 13000,
    CoolDownTime = 14000, ChanceOfBigNugget = 15000, ChanceOfDiamond = 16000, ChanceOfRichRock = 17000,
    ChanceOfUltraRichRock = 18000, ChanceOfArtifact = 19000, ChanceOfTreasureMap = 20000, OfflineGoldHours = 21000,
    OfflineGoldPercentage = 22000, Artifacts = 23000, TreasureMaps = 24000, ChanceOfDiamondRock = 25000,
    TapGold = 26000,
    // Unit stats
    Damage = 27000, TapDamage = 28000, HP = 28010, Mana = 28020, Attack = 28030, Defense = 28040, Stamina = 28050,
    CriticalChance = 28060, EvadeChance = 28070, XP = 28080, CritDamageBonus = 28090, Rage = 28100,
    RageGenMultiple = 28110, MaxLevel = 28120, MaxRank = 28130,
    // Miscellaneous
    Bonus1 = 29000, Bonus2 = 30000, Bonus3 = 31000, Ad = 32000, HighestLevelReached = 33000, SessionsPlayed = 34000,
    RareDropBonus = 37000,
    // Resistances
    ResistanceLight = 42000, ResistanceDark = 43000, ResistanceFire = 44000, ResistanceIce = 45000,
    ResistanceWater = 46000, ResistanceEarth = 47000, ResistanceWind = 48000, ResistancePoison = 49000,
    ResistanceEnergy = 50000, ResistancePhysical = 51000, ResistanceMagical = 52000, ResistanceMelee = 53000,
    ResistanceRanged = 54000, ResistanceSlashing = 55000, ResistancePiercing = 56000, ResistanceBludgeoning = 57000,
    // Statistics, each qualified by one tag of the stat
    Kills = 58000, Resets = 58100, Total = 58200, Highest = 58300, Fastest = 58400,
    // Global bonuses
    BonusGold = 59000, BonusExtraCurrency1 = 59100, BonusExtraCurrency2 = 59200, BonusExtraCurrency3 = 59300,
    BonusExtraCurrency4 = 59400, BonusRageProduction = 59500, BonusRageMultiple = 59550,
    BonusOfflineGoldPercentage = 59600, BonusOfflineGoldHours = 59700, BonusOfflineStagingSpeed = 59800,
    BonusOfflineStagingHours = 59900, BonusOfflineStagingPercentage = 59950, BonusGuardianMultipleXP = 60000,
    BonusGuardianMultipleAffinity = 60100, BonusGameSpeed = 60200, BonusAllCoins = 60300, BonusMaxLevel = 60400,
    BonusMaxRank = 60500);
// clang-format on

} // namespace Ravelnor::GameSystems
