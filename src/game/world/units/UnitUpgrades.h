#pragma once

#include "game/world/AreaType.h"
#include "game/world/ExtraAbilities.h"

namespace Ravelnor::CurrentGame {

/// Copies a template's upgrades and abilities onto one unit, and settles the level at which each unlocks.
/// The receiver of a list is the unit itself or one of its prestige levelers.
class UnitUpgrades {
public:
    using List = std::vector<Ref<Unlockable>>;

    /// Where an enemy's ladder copies are kept between battles.
    static constexpr const char* PoolName = "C";

    UnitUpgrades(Leveler& unit, bool isEnemy) : unit(unit), isEnemy(isEnemy) {}

    /// Star and rage lists. `racial` keeps the ids made for a race's list apart from those made for a class's.
    void AddUpgrades(Leveler& receiver, const List& upgrades, bool racial) const;

    /// Base upgrades: each of the first four becomes a ladder of six tiers, most of them weaker and weaker.
    void AddUpgradesWithAddExtra(const List& upgrades) const;

    void AddUpgradesRank(Leveler& receiver, const List& upgrades, AreaType areaType) const;

private:
    void addLadder(const Unlockable& upgrade, std::size_t position) const;
    Unlockable& cloneUnlockable(const Unlockable& upgrade, const std::string& poolKey) const;
    void tagAbility(Unlockable& ability) const;

    Leveler& unit;
    bool isEnemy;
};

/// Gives a boss abilities with changed numbers. One that it has already, by its id, is changed in place.
void AddExtraAbilities(Leveler& unit, const std::vector<ExtraAbilities>& extraAbilities);

} // namespace Ravelnor::CurrentGame
