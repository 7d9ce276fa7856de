/*
 * Translates between slot numbers and the names of the battlefield's markers. Both lookups scan
 * one table from the top and return the first match, so a number or name entered twice would hide
 * its later row. Names must match exactly, in case too.
 */
#include "game/battle/party/BattleSlot.h"

namespace Ravelnor::CurrentGame {

namespace {

struct Marker {
    int Slot;
    std::string_view Name;
};

// A slot needs a row here to be found on the battlefield; without one, its marker's name reads as
// None.
constexpr Marker Markers[] = {
    {BattleSlot::EnemyFront1, "EnemyFront1"},
    {BattleSlot::EnemyFront2, "EnemyFront2"},
    {BattleSlot::EnemyFront3, "EnemyFront3"},
    {BattleSlot::EnemyFront4, "EnemyFront4"},
    {BattleSlot::EnemyFrontCenter, "EnemyFrontCenter"},
    {BattleSlot::EnemyBack1, "EnemyBack1"},
    {BattleSlot::EnemyBack2, "EnemyBack2"},
    {BattleSlot::EnemyBack3, "EnemyBack3"},
    {BattleSlot::EnemyBack4, "EnemyBack4"},
    {BattleSlot::EnemyBackCenter, "EnemyBackCenter"},
    {BattleSlot::HeroFrontTop, "HeroFrontTop"},
    {BattleSlot::HeroFrontCenterAdjacent, "HeroFrontCenterAdjacent"},
    {BattleSlot::HeroFrontCenter, "HeroFrontCenter"},
    {BattleSlot::HeroFrontBottom, "HeroFrontBottom"},
    {BattleSlot::HeroBackTop, "HeroBackTop"},
    {BattleSlot::HeroBackCenter, "HeroBackCenter"},
    {BattleSlot::HeroBackBottom, "HeroBackBottom"},
    {BattleSlot::TargetLeftTopCorner, "TargetLeftTopCorner"},
    {BattleSlot::TargetLeftTopCenter, "TargetLeftTopCenter"},
    {BattleSlot::TargetLeftBackCenter, "TargetLeftBackCenter"},
    {BattleSlot::TargetLeftCenter, "TargetLeftCenter"},
    {BattleSlot::TargetRightTopCorner, "TargetRightTopCorner"},
    {BattleSlot::TargetRightTopCenter, "TargetRightTopCenter"},
    {BattleSlot::TargetRightBackCenter, "TargetRightBackCenter"},
    {BattleSlot::TargetRightCenter, "TargetRightCenter"},
};

} // namespace

std::string_view BattleSlot::GetBattleSlotName(int battleSlot) {
    for (const Marker& marker : Markers)
        if (marker.Slot == battleSlot)
            return marker.Name;
    return "ERROR";
}

// The two lookups are not inverse for a slot without a row: 800 becomes "ERROR", which comes back
// as 0.
int BattleSlot::GetBattleSlotFromName(std::string_view name) {
    for (const Marker& marker : Markers)
        if (marker.Name == name)
            return marker.Slot;
    return None;
}

} // namespace Ravelnor::CurrentGame
