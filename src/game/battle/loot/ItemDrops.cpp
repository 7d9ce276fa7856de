/*
 * Chooses at most one item for a boss by a fixed priority: a special item due at this level, draws
 * at special rates in dungeons and raids, a starter item on certain stages, then draws at the
 * regular rates. The constructor settles the rates, and in stages and PvP bends them by what the
 * player already owns. A series of draws goes from the most stars down and ends at the first one
 * that yields an item, not at the first lucky one.
 */
#include "game/battle/loot/ItemDrops.h"

#include "engine/core/Format.h"
#include "framework/gamesystems/Ids.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/utilities/FlagText.h"
#include "framework/utilities/NumberText.h"
#include "framework/utilities/RandomNumberManager.h"

#include <algorithm>

namespace Ravelnor::CurrentGame {

namespace {

using Candidates = std::vector<Leveler*>;

// Indexed by star count, so the order of the tags matters.
constexpr DropRates::ByStars<AttributeValue> StarTags{
    AttributeValue::RarityType_Stars_0, AttributeValue::RarityType_Stars_1, AttributeValue::RarityType_Stars_2,
    AttributeValue::RarityType_Stars_3, AttributeValue::RarityType_Stars_4, AttributeValue::RarityType_Stars_5,
    AttributeValue::RarityType_Stars_6};

constexpr int MostStarsOfRegularItem = 5;
constexpr int LorePercent = 2;

/// A player who has no item of so many stars by some level gets one, and one who has plenty early on gets fewer.
struct EarlyGuarantee {
    int Stars;
    int CertainFromLevel;
    int RareUpToLevel;
};
// For one star: owning none at base level 20 or above sets the rate to 1, owning five or more up
// to base level 100 sets it to 0.05, and owning one to four leaves it alone.
constexpr EarlyGuarantee EarlyGuarantees[] = {{1, 20, 100}, {2, 200, 200}, {3, 350, 350}};
constexpr int Plenty = 5;
constexpr double RareRate = 0.05f;

/// What the bosses of these stages drop for a player who does not have it yet.
struct StarterItem {
    int Stage;
    std::string_view Id;
};
constexpr StarterItem StarterItems[] = {{50, "gel4-2"}, {80, "gel6-0"}};

bool hasStars(const Leveler& item, int stars) {
    return HasValue(item.Attributes, At(StarTags, stars));
}

bool isOwned(const Leveler* item) {
    return item->CurrentLevel > 0;
}

template <class Test>
Candidates itemsOf(const std::vector<SpecialItemInfo>& entries, Test test) {
    // The null check comes before the test, so a test may dereference its entry's item.
    Candidates items;
    for (const SpecialItemInfo& entry : entries)
        if (entry.Item && test(entry))
            items.push_back(entry.Item.Get());
    return items;
}

Leveler* pickOne(const Candidates& candidates) {
    // The upper bound is exclusive, which makes the draw a valid index. An empty list has no such
    // index and is answered with null first.
    return candidates.empty() ? nullptr : At(candidates, RandomNumberManager::Range(0, Count(candidates)));
}

} // namespace

// In a challenge the level stands in for the tier. The site is declared before the rates, so it is
// already filled when they read it.
ItemDrops::ItemDrops(Site where, LevelerList items)
    : site(std::move(where)), playerItems(std::move(items)),
      rates(site.AreaType, site.AreaType == AreaType::Challenge ? site.Level : site.Stars, site.Level, site.BaseLevel) {
    if (site.AreaType == AreaType::Stage || site.AreaType == AreaType::PvP)
        steerEarlyRates();
}

// Only the regular rates are changed. When drawn they are still multiplied by the base level
// multiple and held back by the minimum level of their star count.
void ItemDrops::steerEarlyRates() {
    for (const EarlyGuarantee& guarantee : EarlyGuarantees) {
        const auto owned = std::count_if(playerItems.begin(), playerItems.end(), [&](const Ref<Leveler>& item) {
            return isOwned(item.Get()) && hasStars(*item, guarantee.Stars);
        });
        if (owned == 0 && site.BaseLevel >= guarantee.CertainFromLevel)
            At(rates.Regular, guarantee.Stars) = 1;
        else if (owned >= Plenty && site.BaseLevel <= guarantee.RareUpToLevel)
            At(rates.Regular, guarantee.Stars) = RareRate;
    }
}

ItemDrops::Drop ItemDrops::GetDroppedItem(bool spawnItems, bool spawnSpecialItems) const {
    if (Leveler* due = spawnSpecialItems ? getSpecialItemOfLevel() : nullptr)
        return {due, true};

    // Dungeons and raids draw special items at rates of their own. Elsewhere those take the regular items' draws.
    const bool hasSpecialRates = site.AreaType == AreaType::Dungeon || site.AreaType == AreaType::Raid;
    // When this pass finds nothing the search goes on: the regular draws below follow, with
    // special items turned off.
    if (spawnSpecialItems && hasSpecialRates)
        if (const Drop drop = tryEachStarCount(false, true, rates.Special, 1); drop.Item)
            return drop;

    if (Leveler* starter = getStarterItem())
        return {starter, false};
    return tryEachStarCount(spawnItems, spawnSpecialItems && !hasSpecialRates, rates.Regular, rates.BaseLevelMultiple);
}

/// The item of exactly this level; where the level has none, one whose range of levels has passed without it dropping.
Leveler* ItemDrops::getSpecialItemOfLevel() const {
    // An entry tied to a rank, or one without a last level, is never due here; getSpecialItem
    // handles those.
    const auto hasLastLevel = [](const SpecialItemInfo& entry) { return entry.Rank == 0 && entry.LevelMax != 0; };
    Candidates due = itemsOf(site.SpecialItems, [&](const SpecialItemInfo& entry) {
        return hasLastLevel(entry) && entry.LevelMin == entry.LevelMax && site.Level == entry.LevelMax;
    });
    if (due.empty())
        due = itemsOf(site.SpecialItems, [&](const SpecialItemInfo& entry) {
            // An entry for levels 10 to 20 becomes due at level 20 and stays due after it until
            // the player owns the item.
            return hasLastLevel(entry) && entry.LevelMin != entry.LevelMax && site.Level >= entry.LevelMax;
        });
    // Owned items are removed after the two groups have been told apart. A level whose own item is
    // already owned therefore gives nothing here, and does not fall back to the passed ranges.
    std::erase_if(due, isOwned);
    return pickOne(due);
}

Leveler* ItemDrops::getStarterItem() const {
    for (const StarterItem& starter : StarterItems)
        if (site.AreaType == AreaType::Stage && site.Level == starter.Stage)
            if (Leveler* item = FindById(playerItems, starter.Id); item && !isOwned(item))
                return item;
    return nullptr;
}

ItemDrops::Drop ItemDrops::tryEachStarCount(bool spawnItems, bool spawnSpecialItems,
                                            const DropRates::ByStars<double>& baseDropRates,
                                            double baseLevelMultiple) const {
    Drop drop;
    // With rates of 0.1 for six stars and 0.2 for five, and items to give for both, five stars are
    // reached nine times in ten and drop with a chance of 0.9 * 0.2 = 0.18. A lucky draw without a
    // matching item moves on to the next lower count.
    for (int stars = DropRates::MaxStars; stars >= 0 && !drop.Item; --stars)
        drop = getItem(spawnItems, spawnSpecialItems, At(baseDropRates, stars) * baseLevelMultiple, stars);
    return drop;
}

ItemDrops::Drop ItemDrops::getItem(bool spawnItems, bool spawnSpecialItems, double dropRate, int stars) const {
    if (LogBattleMessages)
        Log::LogMessage(Format("getItem:, stars: {}, spawnItems: {}, spawnSpecialItems: {}, dropRate: {}", stars,
                               FlagText(spawnItems), FlagText(spawnSpecialItems), NumberText(dropRate)));
    // Multiplied rates can exceed 1; from 1 up the draw succeeds without using the random source.
    const bool isLucky = dropRate >= 1 || RandomNumberManager::Choose({dropRate}) == dropRate;
    if (!isLucky || site.BaseLevel < At(rates.MinLevelForStars, stars))
        return {};
    if (Leveler* special = spawnSpecialItems ? getSpecialItem(stars) : nullptr)
        return {special, true};
    // A lucky draw for six stars gives a regular item of five, the most that regular items have.
    return {spawnItems ? getRegularItem(std::min(stars, MostStarsOfRegularItem)) : nullptr, false};
}

/// Those that the world's rank has opened come before those of its level.
Leveler* ItemDrops::getSpecialItem(int stars) const {
    const auto isReached = [&](const SpecialItemInfo& entry) {
        return hasStars(*entry.Item, stars) && entry.LevelMin <= site.Level;
    };
    // Items opened by rank also wait until some entry of this star count has reached its first
    // level.
    if (itemsOf(site.SpecialItems, isReached).empty())
        return nullptr;

    // An item with a single level is out once that level is gained.
    const auto canDropAgain = [](const Leveler& item) { return item.MaxLevels != 1 || item.CurrentLevel != 1; };
    Candidates open = itemsOf(site.SpecialItems, [&](const SpecialItemInfo& entry) {
        return hasStars(*entry.Item, stars) && entry.Rank > 0 && entry.Rank <= site.Rank && canDropAgain(*entry.Item);
    });
    if (open.empty())
        open = itemsOf(site.SpecialItems, [&](const SpecialItemInfo& entry) {
            // A last level of 0 leaves the range open. An entry for exactly one level is left to
            // getSpecialItemOfLevel.
            const bool isInRange =
                entry.LevelMax == 0 || (entry.LevelMax != entry.LevelMin && entry.LevelMax >= site.Level);
            return isReached(entry) && entry.Rank == 0 && isInRange && canDropAgain(*entry.Item);
        });
    return pickOne(open);
}

Leveler* ItemDrops::getRegularItem(int stars) const {
    // Two draws in a hundred on a stage look for lore alone, and the rest exclude it. If no lore
    // item has these stars, the result is null and the next star count draws afresh.
    const bool wantsLore = site.AreaType == AreaType::Stage && RandomNumberManager::Range(0, 100) < LorePercent;
    Candidates candidates;
    for (const Ref<Leveler>& item : playerItems)
        if (item->CurrentLevel < item->MaxLevels && hasStars(*item, stars) &&
            !HasValue(item->Attributes, AttributeValue::ObjectType_Special) &&
            HasValue(item->Attributes, AttributeValue::ObjectType_Lore) == wantsLore)
            candidates.push_back(item.Get());
    return pickOne(candidates);
}

} // namespace Ravelnor::CurrentGame
