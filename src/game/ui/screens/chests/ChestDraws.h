#pragma once

#include "framework/gamesystems/stats/StatCode.h"
#include "game/Rules.h"

#include <array>
#include <string>
#include <vector>

namespace Ravelnor::CurrentGame {

/// What one draw from a chest gives: an amount of a currency, or one gear item.
struct ChestReward {
    Ref<Stat> Currency;
    double Amount = 0;
    Ref<Leveler> Item;
    bool IsUnique = false;
    /// The star count that was drawn for; the item found may have fewer.
    int RolledStars = 0;

    bool IsCurrency() const { return static_cast<bool>(Currency); }
};

/// The gear a draw may pick from, sorted as the chest screen draws from it.
struct ChestItemPools {
    std::vector<Ref<Leveler>> NotUnique;
    /// Unique items the player holds already, other than the generic ones and the wards.
    std::vector<Ref<Leveler>> UniqueSpecial;
    std::vector<Ref<Leveler>> UniqueGeneric;
    std::vector<Ref<Leveler>> UniqueWards;
    /// The three above in that order; an item in two of them is listed twice.
    std::vector<Ref<Leveler>> Unique;
};

/// The rules of what a chest gives: which items of a chest are currencies, the star-rate tables, the item pools, the
/// currency amounts and the words that describe a drawn item. They read the seeded random source in a fixed order and
/// change nothing: the chest screen grants what they draw.
namespace ChestDraws {

/// Entry k is the chance of at least k stars. The tables are single precision, and are compared widened to double.
using RateTable = std::array<float, 7>;

inline constexpr int UniqueRollBelow = 16; ///< a roll of 1 to 100 below this is unique: 15 %
inline constexpr int MostCopies = 10000;   ///< an item held this often is drawn no more

/// The chest's stat of items still to draw, and of items in one chest. Null when the chest has none.
Stat* ItemsLeft(const Leveler& chest);
Stat* ItemsPerChest(const Leveler& chest);

/// Below one item left, the chest being opened is empty.
bool IsEmpty(const Stat& itemsLeft);

/// 1 for the first item of a fresh chest.
int ItemNumber(const Leveler& chest);

/// 0 to 2 for the three premium chests; -1 for any other.
int PremiumIndex(const Leveler& chest);
/// The level of the first prestige leveler; 0 without one.
int Tier(const Leveler& chest);

bool IsCurrencyDraw(const Leveler& chest, int itemNumber);

const RateTable& Rates(const Leveler& chest, bool unique);

int GetStar(const RateTable& dropRates);
Leveler* GetItem(const std::vector<Ref<Leveler>>& items, int stars, bool duplicateAllowed);
/// Falls one star at a time to 0, and gives the first item found.
Leveler* GetItemWaterfall(const std::vector<Ref<Leveler>>& items, int stars, bool duplicateAllowed);

ChestItemPools BuildPools(const std::vector<Ref<Leveler>>& gear);

/// The draw of the chest's next item, from the player's currencies and gear. An item draw rebuilds the pools. A draw
/// whose pool holds no item at any star count gives what a normal chest of the same tier gives as a currency.
ChestReward Draw(const Leveler& chest, int itemNumber, const std::vector<Ref<Stat>>& currencies,
                 const std::vector<Ref<Leveler>>& gear, ChestItemPools& pools);

/// What a normal chest's currency draw gives, as its third item does.
ChestReward DrawNormalCurrency(int tier, const std::vector<Ref<Stat>>& currencies);

/// "Name (new)\n", then the item's bonuses and what it gives when equipped. Read before the item is granted.
std::string ItemDescription(const Leveler& item);

} // namespace ChestDraws
} // namespace Ravelnor::CurrentGame
