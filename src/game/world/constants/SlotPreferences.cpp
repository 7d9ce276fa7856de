/*
 * Chooses where a hero stands in battle from its class and from the places already taken. The
 * class gives a first and a second choice, and the placement for the active party tries these
 * before the remaining hero slots.
 */
#include "game/world/ConstantsManager.h"

#include "framework/gamesystems/levelers/Leveler.h"
#include "game/battle/party/Party.h"

namespace Ravelnor::CurrentGame {

namespace {

using enum AttributeValue;
using SlotPair = std::pair<int, int>;

// In each pair the first slot is preferred and the second is the fallback.
constexpr SlotPair Tank{BattleSlot::HeroFrontCenter, BattleSlot::HeroFrontCenterAdjacent};
constexpr SlotPair Support{BattleSlot::HeroBackCenter, BattleSlot::HeroBackBottom};
constexpr SlotPair Ranged{BattleSlot::HeroBackTop, BattleSlot::HeroBackBottom};
constexpr SlotPair Skirmisher{BattleSlot::HeroFrontCenterAdjacent, BattleSlot::HeroBackTop};

/// A hero of several classes takes the first that is listed.
constexpr std::pair<AttributeValue, SlotPair> Preferences[] = {
    {ClassType_Assassin, Skirmisher}, {ClassType_Bard, Support},       {ClassType_Blade_Dancer, Skirmisher},
    {ClassType_Cleric, Support},      {ClassType_Druid, Skirmisher},   {ClassType_Fighter, Skirmisher},
    {ClassType_Hunter, Ranged},       {ClassType_Knight, Tank},        {ClassType_Mage, Ranged},
    {ClassType_Monk, Skirmisher},     {ClassType_Necromancer, Ranged}, {ClassType_Paladin, Tank},
    {ClassType_Pirate, Skirmisher},   {ClassType_Priest, Support},     {ClassType_Ranger, Ranged},
    {ClassType_Rogue, Skirmisher},    {ClassType_Shaman, Ranged},      {ClassType_Thief, Skirmisher},
    {ClassType_Warlock, Ranged},      {ClassType_Warrior, Tank},       {ClassType_Wizard, Ranged},
};

} // namespace

std::pair<int, int> ConstantsManager::GetBestBattleSlotsForHero(const Leveler& leveler) {
    // Table order decides, not the order of the hero's attributes: one that is both Fighter and
    // Knight is placed as a Skirmisher, since Fighter is listed earlier.
    for (const auto& [heroClass, slots] : Preferences)
        if (HasAttribute(leveler.Attributes, AttributeName::Class, heroClass))
            return slots;
    return {BattleSlot::None, BattleSlot::None};
}

int ConstantsManager::GetBattleSlotForHeroAddingToActiveParty(const Leveler& leveler, const Party& heroesActive) {
    const auto [best, second] = GetBestBattleSlotsForHero(leveler);
    // A hero without a listed class brings None twice, which the check skips. A second Tank finds
    // the front centre taken and gets the adjacent slot; a third goes on to HeroBackBottom.
    for (int slot : {best, second, BattleSlot::HeroBackBottom, BattleSlot::HeroBackCenter, BattleSlot::HeroBackTop,
                     BattleSlot::HeroFrontCenter, BattleSlot::HeroFrontCenterAdjacent})
        if (slot != BattleSlot::None && !heroesActive.GetPartyMemberAtHomeSlot(slot))
            return slot;
    // Reached when all five slots are taken, so the caller may receive an occupied slot.
    return BattleSlot::HeroFrontCenter;
}

} // namespace Ravelnor::CurrentGame
