#pragma once

#include "game/battle/loot/DropRates.h"
#include "game/world/LootInfo.h"

namespace Ravelnor::CurrentGame {

/// Picks the item that a boss drops. It changes nothing but the random source.
///
/// Regular items are drawn by star count from the player's whole list; special ones come from the world's loot table.
/// An item drops by gaining a level, so it can drop again until it reaches its highest.
class ItemDrops {
public:
    /// Where the boss died.
    struct Site {
        CurrentGame::AreaType AreaType = CurrentGame::AreaType::Stage;
        int Level = 1;
        int BaseLevel = 1; ///< the level plus the head start of the world's curve
        int Stars = 0;
        int Rank = 0;
        std::vector<SpecialItemInfo> SpecialItems;
    };

    struct Drop {
        Leveler* Item = nullptr; ///< null for none
        bool IsSpecial = false;
    };

    bool LogBattleMessages = false;

    ItemDrops(Site where, std::vector<Ref<Leveler>> items);

    Drop GetDroppedItem(bool spawnItems, bool spawnSpecialItems) const;

private:
    void steerEarlyRates();
    Leveler* getSpecialItemOfLevel() const;
    Leveler* getStarterItem() const;

    Drop tryEachStarCount(bool spawnItems, bool spawnSpecialItems, const DropRates::ByStars<double>& baseDropRates,
                          double baseLevelMultiple) const;
    Drop getItem(bool spawnItems, bool spawnSpecialItems, double dropRate, int stars) const;
    Leveler* getSpecialItem(int stars) const;
    Leveler* getRegularItem(int stars) const;

    Site site;
    std::vector<Ref<Leveler>> playerItems;
    DropRates rates;
};

} // namespace Ravelnor::CurrentGame
