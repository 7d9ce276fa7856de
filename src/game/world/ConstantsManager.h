#pragma once

#include "framework/utilities/AudioClips.h"
#include "framework/utilities/MonoSingleton.h"
#include "game/world/SpecialBosses.h"
#include "game/world/constants/GameConstants.h"
#include "game/world/constants/GameIdentifiers.h"

namespace Ravelnor::CurrentGame {

class BattleController;
class LootController;
class Party;
class TemplateClass;
class TemplateGear;
class TemplateRace;
class TemplateRaceClass;

/// The game's fixed values and the arithmetic of its economy, which are static, and the templates, sounds and global
/// bonuses that are authored on and below its object. Its source files are in constants/.
class ConstantsManager : public MonoSingleton<ConstantsManager>, public GameConstants, public GameIdentifiers {
public:
    static constexpr Color ColorEvade{0, 1, 76 / 255.0f};
    static constexpr Color ColorCriticalDamage{1, 0, 0};
    static constexpr Color ColorCriticalHeal{0, 1, 76 / 255.0f};
    static constexpr Color ColorResist{1, 1, 1};
    static constexpr Color ColorRageBarFull{1, 142 / 255.0f, 0};
    static constexpr Color ColorRageBarNotFull{1, 142 / 255.0f, 0};
    static constexpr Color ColorNegativeEffect{1, 0, 0};
    static constexpr Color ColorBuffEffect{0, 1, 90 / 255.0f};
    static constexpr Color ColorDebuffEffect{1, 142 / 255.0f, 0};
    static constexpr Color ColorPositiveEffect{0, 1, 76 / 255.0f};

    // The names under which copies are pooled
    static constexpr const char* DefaultSpriteStarForCloningName = "SpriteStar";
    static constexpr const char* DefaultSpriteShadwoForCloningName = "SpriteShadow";
    static constexpr const char* DefaultLootControllerForCloningName = "LootControllerTemplate";

    // Authored

    std::vector<CurrentGame::SpecialBosses> SpecialBosses;
    Ref<Leveler> DefaultEnemyForCloning;
    Ref<BattleController> DefaultBattleControllerForCloning;
    Ref<LootController> DefaultLootControllerForCloning;
    Ref<SpriteRenderer> DefaultSpriteShadowForCloning;
    Ref<SpriteRenderer> DefaultSpriteStarForCloning;
    AudioClips Audio;

    /// The objects that carry them: the screens' types are not known to the rules.
    Ref<SceneObject> DefaultUIGenericIconPartialForCloning;
    Ref<SceneObject> DefaultUIGenericInfoBarPartialForCloning;
    Ref<SceneObject> DefaultUICurrencyPartialForCloning;

    // Gathered by Init, in the scene's order

    std::vector<Ref<TemplateRace>> TemplateRaces;
    std::vector<Ref<TemplateClass>> TemplateClasses;
    std::vector<Ref<CurrentGame::TemplateGear>> TemplateGear;
    std::vector<Ref<TemplateRaceClass>> TemplateRaceClasses;

    /// The active levelers on and below this object. Each bonus is the first of them whose main stat has its code.
    std::vector<Ref<Leveler>> StatLevelers;
    Ref<Leveler> BonusGold;
    Ref<Leveler> BonusShards;
    Ref<Leveler> BonusDungeonCoins;
    Ref<Leveler> BonusRaidCoins;
    Ref<Leveler> BonusRageProduction;
    Ref<Leveler> BonusRageMultiple;
    Ref<Leveler> BonusOfflineGoldPercentage;
    Ref<Leveler> BonusOfflineGoldHours;
    Ref<Leveler> BonusOfflineStagingSpeed;
    Ref<Leveler> BonusOfflineStagingHours;
    Ref<Leveler> BonusOfflineStagingPercentage;
    Ref<Leveler> BonusGuardianMultipleXP;
    Ref<Leveler> BonusGameSpeed;
    Ref<Leveler> BonusGoldDCRC;

    void Describe(Fields& fields) override;

    /// Throws ContentError, naming it, for a bonus or a folder of templates that is missing.
    void Init() override;

    // Shards and essence

    /// start + (start + 1) + ... over every term below end.
    static double Sum(double start, double end);

    /// The price of a rank, and the shards for a renewal at a stage.
    static double ShardCostCurve(int level, double baseValue);
    static double ShardStatCurve(int level, double baseValue);

    /// The price of an essence upgrade's level, and the essence for a true death at a stage.
    static double EssenceCostCurve(int level, double baseValue);
    static double EssenceStatCurve(int level, double baseValue);

    static double StandardLinearCurve(double level, double multiple) { return (multiple - 1) * level + 1; }

    /// A percentage as a multiplier. The offset has no effect.
    static double CalculatePercentageWithOffset(double percentage, double /*offset*/) { return 1 + percentage / 100; }

    /// On Mondays, Wednesdays and Fridays, by the device's calendar.
    static bool IsShardEvent();

    static double GetTotalShardsSpentOnRank(Leveler& hero);
    static double GetTotalShardsSpentOnRank(const std::vector<Ref<Leveler>>& heroes);
    static double GetTotalEssenceSpentOnUpgrades(LevelerBase& upgrade);
    static double GetEssenceGainedFromTrueDeath(const std::vector<Ref<Leveler>>& heroes, double currentShards);
    static double GetCostToLevelUpHero(Leveler& hero, int numberOfLevels);

    // Gem prices

    static double GetGemCostForOfflineGoldBonus(double offlineSeconds);
    static double GetGemCostToReclaimShards(Leveler& hero);

    /// Prices a refund by the hero's share of all shards. The stored price only ever rises; the result is that price.
    static double SetGemCostToReclaimShards(Leveler& hero, double totalForHero, double totalShards,
                                            double highestStageReached);

    // Caps

    static int GetMaxLevelForHeroStars(int stars);
    static int GetMaxRankForHeroStars(int stars);
    static int GetMinimumLevelForGuardianAscension(int ascensionLevel);
    static int GetMaximumLevelForGuardianAscension(int ascensionLevel);

    // Ranks

    /// Buys as many of the levels as lie below the maximum, or none when they cannot all be paid.
    static bool BuyPrestigeLevel(Leveler& leveler, int buyCount, const std::vector<Ref<Stat>>& currencies,
                                 bool raiseEvents);
    static void ReclaimAllShards(Party& heroesActive, const std::vector<Ref<Stat>>& currencies, bool resetReclaimCosts);

    /// Spends shards in batches of ranks: on those who lag behind, then on all alike. True if anything was bought.
    static bool AutoRank(Party& heroesActive, const std::vector<Ref<Stat>>& currencies, int buyCount, bool raiseEvents);

    // Gear

    /// Equips an item that is not equipped, and takes off one that is. The caller keeps to MaxEquippableItems.
    static void EquipItem(Leveler& leveler, bool raiseEvents);
    static bool IsItemEquipped(Leveler& leveler);

    // Where a hero stands

    /// The best and the second-best slot for the hero's class; both 0 without a class.
    static std::pair<int, int> GetBestBattleSlotsForHero(const Leveler& leveler);
    static int GetBattleSlotForHeroAddingToActiveParty(const Leveler& leveler, const Party& heroesActive);

    // What outside services call a statistic; empty for one that is not reported

    static std::string GetQuorelAnalyticsEventNameForStat(const Stat& stat);
    static std::string GetNimbrelStatNameForStat(const Stat& stat);

private:
    void gatherBonuses();
    void gatherTemplates();
};

} // namespace Ravelnor::CurrentGame
