/*
 * Decides what a chest gives for one item: an amount of currency or a piece of gear with a number
 * of stars. Draw is the entry point. IsCurrencyDraw settles by chest and item number which of the
 * two it is; for gear, Draw then rebuilds the pools, decides on unique or not, fixes or rolls the
 * stars and lets GetItemWaterfall pick. Draw only returns the reward and refills the pools: it
 * neither pays out nor lowers the chest's count. Premium chests go by tables of their own, the
 * others by tier.
 */
#include "game/ui/screens/chests/ChestDraws.h"

#include "engine/core/Log.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/gamesystems/levelers/LevelerExtensions.h"
#include "framework/gamesystems/stats/StatType.h"
#include "framework/gamesystems/unlockables/Unlockable.h"
#include "framework/utilities/DoubleExtensions.h"
#include "framework/utilities/NumberText.h"
#include "framework/utilities/PlatformUtility.h"
#include "framework/utilities/RandomNumberManager.h"
#include "game/director/GameManager.h"
#include "game/ui/heroes/HeroScreenParts.h"
#include "game/ui/widgets/StringHelpers.h"
#include "game/world/ChestId.h"
#include "game/world/ConstantsManager.h"

#include <algorithm>
#include <cctype>

namespace Ravelnor::CurrentGame::ChestDraws {

namespace {

using Utilities::RandomNumberManager;

// Rows are tiers 0 to 6, columns 0 to 6 stars. Each number is the chance of at least that many
// stars: in the first row, 0.1 for two and 0.05 for three leave 5% for exactly two. A row must
// therefore not rise from left to right.
constexpr RateTable NormalRates[] = {
    {1, 0.2f, 0.1f, 0.05f, 0.025f, 0.01f, 0.005f},
    {1, 0.3f, 0.15f, 0.125f, 0.05f, 0.03f, 0.01f},
    {1, 0.5f, 0.25f, 0.15f, 0.125f, 0.04f, 0.02f},
    {1, 0.75f, 0.5f, 0.25f, 0.125f, 0.06f, 0.03f},
    {1, 1, 0.75f, 0.5f, 0.25f, 0.125f, 0.06f},
    {1, 1, 1, 0.75f, 0.5f, 0.25f, 0.125f},
    {1, 1, 1, 1, 0.75f, 0.5f, 0.25f},
};
// The second column is 1 throughout, so a unique roll gives at least one star. A 0 puts a star
// count out of reach: tier 0 ends at three stars, tier 3 at five.
constexpr RateTable UniqueRates[] = {
    {1, 1, 0.15f, 0.02f, 0, 0, 0},           {1, 1, 0.15f, 0.1f, 0.03f, 0, 0},
    {1, 1, 0.25f, 0.15f, 0.05f, 0, 0},       {1, 1, 0.35f, 0.25f, 0.15f, 0.1f, 0},
    {1, 1, 0.5f, 0.35f, 0.25f, 0.15f, 0.1f}, {1, 1, 0.75f, 0.5f, 0.35f, 0.25f, 0.15f},
    {1, 1, 1, 0.75f, 0.5f, 0.35f, 0.25f},
};
constexpr RateTable NormalRatesOtherTier = {1, 0.15f, 0.1f, 0.05f, 0.025f, 0.01f, 0.005f};
constexpr RateTable UniqueRatesOtherTier = {1, 1, 0.15f, 0.02f, 0.01f, 0.0075f, 0.005f};
// One row for each premium chest, in the same order as Premiums. The first ends at four stars, the
// second at five, and the third can reach six.
constexpr RateTable PremiumRates[] = {
    {1, 1, 0.35f, 0.15f, 0.075f, 0, 0},
    {1, 1, 0.5f, 0.35f, 0.2f, 0.075f, 0},
    {1, 1, 0.5f, 0.35f, 0.2f, 0.12f, 0.075f},
};
// Rates and normalAmount check against this before they index, so NormalRates, UniqueRates and
// RaidCoinsByTier must each have this many entries.
constexpr int Tiers = 7;

constexpr AttributeValue StarAttributes[] = {
    AttributeValue::RarityType_Stars_0, AttributeValue::RarityType_Stars_1, AttributeValue::RarityType_Stars_2,
    AttributeValue::RarityType_Stars_3, AttributeValue::RarityType_Stars_4, AttributeValue::RarityType_Stars_5,
    AttributeValue::RarityType_Stars_6,
};

/// Per premium chest: the items before this one have fixed stars, and these many.
struct PremiumItems {
    // Items count from 1. In the first chest, items 1 and 2 have one star, item 3 is rolled, 4 is
    // shards, 5 dungeon coins, 6 raid coins, and from 7 on it is 1 or 2 portal coins.
    int FixedStarsBelow;
    int FixedStars;
    int FirstCurrency; ///< shards, then dungeon coins, then raid coins, then portal coins from here on
    int PortalCoinsMin;
    int PortalCoinsMax; ///< excluded
    float ShardFactor;
    double DungeonCoins;
    double RaidCoins;
};
constexpr PremiumItems Premiums[] = {
    {3, 1, 4, 1, 3, 0.1f, 200, 350},
    {4, 3, 6, 2, 4, 0.2f, 500, 1100},
    {4, 5, 8, 3, 6, 0.3f, 1000, 2000},
};

constexpr double RaidCoinsByTier[] = {100, 175, 350, 750, 1100, 1350, 2000};
constexpr float AmountLow = 0.9f;
constexpr float AmountHigh = 1.1f;
constexpr double ShardsWithoutCurve = 1000;
constexpr double BrowserShardBase = 0.5;
constexpr float TierShardStep = 0.01f;
constexpr double DungeonCoinsPerTier = 100;
constexpr double DungeonCoinsBonusFactor = 20;
constexpr double RaidCoinsBonusFactor = 5;

/// The three currencies of a normal chest, in the order of its draw.
constexpr StatCode NormalCurrencies[] = {StatCode::ExtraCurrency1, StatCode::ExtraCurrency2, StatCode::ExtraCurrency3};

// A missing bonus counts as a factor of 1, which leaves the amount as it is.
double bonusOf(const Ref<Leveler>& bonus) {
    return bonus ? bonus->StatGlobal().ValueComputedGlobal() : 1;
}

/// The shards a chest's factor multiplies: those of a renewal at the highest boss level reached, or 1000 below the
/// curve's first level.
double shardBase() {
    const Stat* highestBoss = FindStat(GameManager::MainWorldLevel().GameStats, StatCode::HighestLevelReached,
                                       AttributeValue::ObjectType_Boss);
    const int level = highestBoss ? ToInt(highestBoss->Value()) : 0;
    const double base =
        Utilities::PlatformUtility::GetPlatform() == Utilities::GamePlatform::Brastovane ? BrowserShardBase : 1.0;
    const double shards =
        bonusOf(ConstantsManager::Instance()->BonusShards) * ConstantsManager::ShardStatCurve(level, base);
    // The 1000 replaces the whole product, so the shard bonus has no part in it.
    return shards == 0 ? ShardsWithoutCurve : shards;
}

double amountFactor() {
    return static_cast<double>(RandomNumberManager::RangeFloat(AmountLow, AmountHigh));
}

ChestReward currencyReward(StatCode code, double amount, const std::vector<Ref<Stat>>& currencies) {
    ChestReward reward;
    reward.Currency = Require(FindStat(currencies, code));
    reward.Amount = amount;
    return reward;
}

// With a shard base of 1000, no other bonus and a random factor of 1, tier 2 gives 1000 * 0.03 =
// 30 shards, (200 + 100) * 20 = 6000 dungeon coins or 350 * 5 = 1750 raid coins. The factor moves
// each by up to a tenth either way.
double normalAmount(StatCode code, int tier) {
    const ConstantsManager& constants = *ConstantsManager::Instance();
    const double r = amountFactor();
    switch (code) {
    case StatCode::ExtraCurrency1:
        return shardBase() * r * static_cast<double>(static_cast<float>(tier + 1) * TierShardStep);
    case StatCode::ExtraCurrency2:
        return (tier * DungeonCoinsPerTier + DungeonCoinsPerTier) *
               (bonusOf(constants.BonusDungeonCoins) * DungeonCoinsBonusFactor) * r;
    default: {
        const double coins = tier >= 0 && tier < Tiers ? RaidCoinsByTier[tier] : 0;
        return coins * (bonusOf(constants.BonusRaidCoins) * RaidCoinsBonusFactor) * r;
    }
    }
}

ChestReward premiumCurrency(const PremiumItems& premium, int itemNumber, const std::vector<Ref<Stat>>& currencies) {
    const ConstantsManager& constants = *ConstantsManager::Instance();
    const int step = itemNumber - premium.FirstCurrency;
    // Portal coins are paid as drawn, without a bonus or the random factor. With FirstCurrency 4,
    // item 7 is step 3, and later items land here too.
    if (step >= 3)
        return currencyReward(StatCode::ExtraCurrency4,
                              RandomNumberManager::Range(premium.PortalCoinsMin, premium.PortalCoinsMax), currencies);
    const double r = amountFactor();
    if (step == 0)
        return currencyReward(StatCode::ExtraCurrency1, shardBase() * r * static_cast<double>(premium.ShardFactor),
                              currencies);
    if (step == 1)
        return currencyReward(
            StatCode::ExtraCurrency2,
            premium.DungeonCoins * (bonusOf(constants.BonusDungeonCoins) * DungeonCoinsBonusFactor) * r, currencies);
    return currencyReward(StatCode::ExtraCurrency3,
                          premium.RaidCoins * (bonusOf(constants.BonusRaidCoins) * RaidCoinsBonusFactor) * r,
                          currencies);
}

std::string statWord(const StatType& type) {
    if (!type.Acronym.empty())
        return type.Acronym;
    std::string word = type.StatName;
    // Takes an unsigned char because tolower is undefined for the negative values that a plain
    // char can hold.
    std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return std::tolower(c); });
    return word;
}

// Needs a StatType, which ItemDescription checks first. The trailing space parts this bonus from
// the text that follows.
std::string plainBonus(const Unlockable& unlockable) {
    const StatModifier& modifier = unlockable.StatModifier;
    const StatCode code = modifier.StatType.Code();
    const bool forAllHeroes = code == StatCode::MaxLevel || code == StatCode::MaxRank;
    const std::string amount =
        forAllHeroes ? Utilities::FloatExtensions::ToStringShort(modifier.Multiple)
                     : Utilities::FloatExtensions::ToStringPercent(modifier.Multiple, PercentageShowType::Increase);
    return "+" + amount + " " + statWord(*modifier.StatType) + (forAllHeroes ? " for all heroes." : ".") + " ";
}

std::string equipBonus(const Unlockable& unlockable, bool first) {
    const StatModifier& modifier = unlockable.StatModifier;
    const std::string separator = first ? "" : ", ";
    if (modifier.Attributes.empty())
        return separator + "+" +
               Utilities::FloatExtensions::ToStringPercent(modifier.Multiple, PercentageShowType::Increase) + " " +
               (modifier.StatType ? statWord(*modifier.StatType) : std::string());
    // The helpers are given just an attribute list, so the stat and its number travel in the first
    // entry. Writing them into a copy leaves the item's own attributes unchanged.
    AttributeList copy = modifier.Attributes.List();
    copy.front().StatType = modifier.StatType;
    copy.front().ValueNumber = modifier.Multiple;
    std::string text;
    if (HasName(copy, AttributeName::BonusAgainst))
        text += separator + StringHelpers::GetBonusesAgainst(copy, true, false, false);
    if (HasName(copy, AttributeName::BonusFor))
        text += separator + StringHelpers::GetBonusesFor(copy, true, false, false);
    if (HasName(copy, AttributeName::BonusResistance))
        text += separator + StringHelpers::GetBonusesResistance(copy, false, false);
    return text;
}

} // namespace

Stat* ItemsLeft(const Leveler& chest) {
    return FindStat(chest.GameStats, StatCode::Total);
}

Stat* ItemsPerChest(const Leveler& chest) {
    return FindStat(chest.GameStats, StatCode::Highest);
}

// The negated comparison also makes a NaN count read as empty, since a comparison with NaN is
// false. 0.5 is empty, 1 is not.
bool IsEmpty(const Stat& itemsLeft) {
    // A damaged count, fractional or below nothing, must not give endless items.
    return !(itemsLeft.Value() >= 1);
}

// With 7 items per chest and 7 left this is item 1, with 5 left item 3. It must be asked before
// the count is lowered for that item.
int ItemNumber(const Leveler& chest) {
    return ToInt(Require(ItemsPerChest(chest)).Value() - Require(ItemsLeft(chest)).Value()) + 1;
}

// Gives -1 for a normal chest. Other results index both PremiumRates and Premiums, so their order
// must follow ChestId::Premium.
int PremiumIndex(const Leveler& chest) {
    for (int i = 0; i < static_cast<int>(std::size(ChestId::Premium)); ++i)
        if (chest.Id == ChestId::Premium[i])
            return i;
    return -1;
}

int Tier(const Leveler& chest) {
    return HeroScreenParts::PrestigeLevel(chest, HeroScreenParts::StarLeveler);
}

bool IsCurrencyDraw(const Leveler& chest, int itemNumber) {
    const int premium = PremiumIndex(chest);
    return premium < 0 ? itemNumber == 3 : itemNumber >= Premiums[premium].FirstCurrency;
}

const RateTable& Rates(const Leveler& chest, bool unique) {
    if (const int premium = PremiumIndex(chest); premium >= 0)
        return PremiumRates[premium];
    const int tier = Tier(chest);
    if (tier < 0 || tier >= Tiers)
        return unique ? UniqueRatesOtherTier : NormalRatesOtherTier;
    return unique ? UniqueRates[tier] : NormalRates[tier];
}

// Walks down from the most stars and takes the first rate that reaches the draw. With the first
// row of NormalRates, a draw of 0.07 fails 0.005, 0.01, 0.025 and 0.05 and stops at 0.1: two
// stars.
int GetStar(const RateTable& dropRates) {
    const float choice = RandomNumberManager::RangeFloat(0, 1);
    Log::LogMessage("getStar, choice = " + Utilities::NumberText(choice));
    for (int stars = static_cast<int>(dropRates.size()) - 1; stars >= 0; --stars) {
        const double rate = static_cast<double>(dropRates[stars]);
        // Without the test for 0, a draw of exactly 0 would give a star count that the table rules
        // out.
        if (rate != 0 && rate >= static_cast<double>(choice)) {
            Log::LogMessage("getStar, stars = " + std::to_string(stars));
            return stars;
        }
    }
    return 0;
}

Leveler* GetItem(const std::vector<Ref<Leveler>>& items, int stars, bool duplicateAllowed) {
    const AttributeValue starAttribute = stars >= 0 && stars < static_cast<int>(std::size(StarAttributes))
                                             ? StarAttributes[stars]
                                             : AttributeValue::Null;
    // The item's level is what limits copies: without duplicates only level 0 qualifies, with them
    // each level below MostCopies.
    const int below = duplicateAllowed ? MostCopies : 1;
    std::vector<Leveler*> candidates;
    for (const Ref<Leveler>& item : items)
        if (item && item->CurrentLevel < below && HasValue(item->Attributes, starAttribute))
            candidates.push_back(item.Get());
    if (candidates.empty())
        return nullptr;
    return candidates[static_cast<std::size_t>(RandomNumberManager::Range(0, Count(candidates)))];
}

// Goes only downwards: a roll of 4 may end in a two-star item, but never in a five-star one. Null
// means that no star count from the roll to 0 had a candidate.
Leveler* GetItemWaterfall(const std::vector<Ref<Leveler>>& items, int stars, bool duplicateAllowed) {
    for (int each = stars; each >= 0; --each)
        if (Leveler* item = GetItem(items, each, duplicateAllowed))
            return item;
    return nullptr;
}

ChestItemPools BuildPools(const std::vector<Ref<Leveler>>& gear) {
    ChestItemPools pools;
    for (const Ref<Leveler>& item : gear) {
        const AttributeList& tags = item->Attributes;
        const bool special = HasValue(tags, AttributeValue::ObjectType_Special);
        const bool generic = HasValue(tags, AttributeValue::ItemType_Generic);
        const bool ward = HasValue(tags, AttributeValue::ItemType_Ward);
        if (!special)
            pools.NotUnique.push_back(item);
        // Special gear that is neither generic nor a ward joins only once its level is above 0;
        // generic pieces and wards join at level 0 too. A piece with both of those tags is in both
        // lists, hence twice in Unique, and is twice as likely to be picked.
        if (special && !generic && !ward && item->CurrentLevel > 0)
            pools.UniqueSpecial.push_back(item);
        if (special && generic)
            pools.UniqueGeneric.push_back(item);
        if (special && ward)
            pools.UniqueWards.push_back(item);
    }
    for (const auto* list : {&pools.UniqueSpecial, &pools.UniqueGeneric, &pools.UniqueWards})
        pools.Unique.insert(pools.Unique.end(), list->begin(), list->end());
    return pools;
}

ChestReward DrawNormalCurrency(int tier, const std::vector<Ref<Stat>>& currencies) {
    // The upper bound is excluded, so the index is 0, 1 or 2.
    const StatCode code = NormalCurrencies[RandomNumberManager::Range(0, 3)];
    return currencyReward(code, normalAmount(code, tier), currencies);
}

ChestReward Draw(const Leveler& chest, int itemNumber, const std::vector<Ref<Stat>>& currencies,
                 const std::vector<Ref<Leveler>>& gear, ChestItemPools& pools) {
    const int premium = PremiumIndex(chest);
    if (IsCurrencyDraw(chest, itemNumber))
        return premium >= 0 ? premiumCurrency(Premiums[premium], itemNumber, currencies)
                            : DrawNormalCurrency(Tier(chest), currencies);

    // Built anew for each gear draw because membership depends on item levels, which may have
    // changed. A currency draw has returned by now and leaves the pools as they were.
    pools = BuildPools(gear);
    ChestReward reward;
    // Premium chests skip the roll. For others it runs from 1 to 100 and the bound itself is
    // excluded, so a bound of n gives n - 1 chances in 100.
    reward.IsUnique = premium >= 0 || RandomNumberManager::Range(1, 101) < UniqueRollBelow;
    Log::LogMessage(std::string("spawnItem: isUnique = ") + (reward.IsUnique ? "True" : "False"));
    if (premium >= 0 && itemNumber < Premiums[premium].FixedStarsBelow)
        reward.RolledStars = Premiums[premium].FixedStars;
    else
        reward.RolledStars = GetStar(Rates(chest, reward.IsUnique));
    // The item may have fewer stars than RolledStars, which keeps the number asked for.
    reward.Item = GetItemWaterfall(reward.IsUnique ? pools.Unique : pools.NotUnique, reward.RolledStars, true);
    // With no gear to give, a premium chest too falls back to the normal chest's currencies. That
    // reward is a new one, without the IsUnique and RolledStars set above.
    if (!reward.Item)
        return DrawNormalCurrency(Tier(chest), currencies);
    return reward;
}

// Must be built before the item's level is raised for this draw, or a first copy would read as a
// duplicate. Plain bonuses come first, then the equip bonuses behind one "E: ", which is left out
// when there are none.
std::string ItemDescription(const Leveler& item) {
    std::string text = item.ReferenceName + (item.CurrentLevel > 0 ? " (duplicate)" : " (new)") + "\n";
    for (const Ref<Unlockable>& unlockable : item.GetUnlockedUnlockables(true))
        if (!IsUnlockableEquippable(item, *unlockable) && unlockable->StatModifier.StatType &&
            unlockable->StatModifier.Attributes.empty())
            text += plainBonus(*unlockable);
    const UnlockableList equip = GetItemEquipUnlockable(item);
    if (equip.empty())
        return text;
    text += "E: ";
    for (std::size_t i = 0; i < equip.size(); ++i)
        text += equipBonus(*equip[i], i == 0);
    return text + ".";
}

} // namespace Ravelnor::CurrentGame::ChestDraws
