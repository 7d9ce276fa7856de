#pragma once

#include <string_view>

namespace Ravelnor::CurrentGame {

/// The numbered places of the battlefield: where units stand, and where spell effects are anchored. They are plain
/// numbers, because saved records and loadouts carry them. The battlefield's markers bear these names.
struct BattleSlot {
    static constexpr int None = 0;

    static constexpr int EnemyFront1 = 1;
    static constexpr int EnemyFront2 = 2;
    static constexpr int EnemyFront3 = 3;
    static constexpr int EnemyFront4 = 4;
    static constexpr int EnemyFrontCenter = 5;
    static constexpr int EnemyBack1 = 6;
    static constexpr int EnemyBack2 = 7;
    static constexpr int EnemyBack3 = 8;
    static constexpr int EnemyBack4 = 9;
    static constexpr int EnemyBackCenter = 10;

    static constexpr int HeroFrontTop = 100;
    static constexpr int HeroFrontCenterAdjacent = 200;
    static constexpr int HeroFrontCenter = 300;
    static constexpr int HeroFrontBottom = 400;
    static constexpr int HeroBackTop = 500;
    static constexpr int HeroBackCenter = 600;
    static constexpr int HeroBackBottom = 700;
    static constexpr int Guardian = 800; ///< has no marker

    // Anchors on the heroes' half, and on the enemies'
    static constexpr int TargetLeftTopCorner = 1000;
    static constexpr int TargetLeftTopCenter = 1100;
    static constexpr int TargetLeftBackCenter = 1200;
    static constexpr int TargetLeftCenter = 1300;
    static constexpr int TargetRightTopCorner = 2000;
    static constexpr int TargetRightTopCenter = 2100;
    static constexpr int TargetRightBackCenter = 2200;
    static constexpr int TargetRightCenter = 2300;

    /// "ERROR" for a number that has no marker.
    static std::string_view GetBattleSlotName(int battleSlot);

    /// None for a name that no marker bears.
    static int GetBattleSlotFromName(std::string_view name);

    static constexpr bool IsHeroSlot(int slot) {
        return slot >= HeroFrontTop && slot <= HeroBackBottom && slot % HeroFrontTop == 0;
    }
    static constexpr bool IsFront(int slot) {
        return (slot >= EnemyFront1 && slot <= EnemyFrontCenter) || (IsHeroSlot(slot) && slot <= HeroFrontBottom);
    }
    static constexpr bool IsFrontCenter(int slot) {
        return slot == EnemyFront3 || slot == EnemyFrontCenter || slot == HeroFrontCenter;
    }
    static constexpr bool IsBackCenter(int slot) { return slot == EnemyBackCenter || slot == HeroBackCenter; }
    static constexpr bool IsFrontCenterAdjacent(int slot) {
        return slot == EnemyFront2 || slot == HeroFrontCenterAdjacent;
    }
};

} // namespace Ravelnor::CurrentGame
