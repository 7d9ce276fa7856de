/*
 * Chooses who closes a gap in the front line and tells when a party has to advance. The two fill
 * functions go through a table of gaps in order, and for each empty slot the first suitable unit
 * among its sources is handed to the callback. Slots are read afresh from the living members for
 * each gap, so every move changes what the next gap finds, and the order of the rows matters.
 */
#include "game/battle/flow/FrontLine.h"

#include "framework/gamesystems/levelers/Leveler.h"
#include "game/world/units/UnitParts.h"

#include <algorithm>

namespace Ravelnor::CurrentGame::FrontLine {

namespace {

using Slot = BattleSlot;

/// A front slot, and the slots from which it is filled, the nearest first.
struct Gap {
    int Target;
    std::array<int, 5> Sources;
    // When set, the slot is filled only if the party has a member whose home it is.
    bool OnlyIfInFormation = false;
};

// The centre comes first, so a unit in EnemyBack2 that could also serve EnemyFront1 goes to the
// centre if both are empty.
constexpr Gap EnemyGaps[] = {
    {Slot::EnemyFrontCenter, {Slot::EnemyBack2, Slot::EnemyBack3, Slot::EnemyBackCenter}, true},
    {Slot::EnemyFront3, {Slot::EnemyBack3, Slot::EnemyBack2, Slot::EnemyBack4, Slot::EnemyBackCenter}, true},
    {Slot::EnemyFront2, {Slot::EnemyBack1, Slot::EnemyBack2, Slot::EnemyBack3, Slot::EnemyBackCenter}, true},
    {Slot::EnemyFront1, {Slot::EnemyBack1, Slot::EnemyBack2, Slot::EnemyBackCenter}},
    {Slot::EnemyFront4, {Slot::EnemyBack4, Slot::EnemyBack3, Slot::EnemyBackCenter}},
};

// The upper rows may draw from the top and bottom of the front, and the last two rows then refill
// those from the back. If HeroFrontBottom moves to the centre, HeroBackBottom can take its place
// in the same pass.
constexpr Gap HeroGaps[] = {
    {Slot::HeroFrontCenter,
     {Slot::HeroFrontBottom, Slot::HeroFrontTop, Slot::HeroBackBottom, Slot::HeroBackCenter, Slot::HeroBackTop}},
    {Slot::HeroFrontCenterAdjacent,
     {Slot::HeroFrontTop, Slot::HeroFrontBottom, Slot::HeroBackTop, Slot::HeroBackBottom, Slot::HeroBackCenter}},
    {Slot::HeroFrontTop, {Slot::HeroBackTop, Slot::HeroBackCenter}},
    {Slot::HeroFrontBottom, {Slot::HeroBackBottom, Slot::HeroBackCenter}},
};

// A unit with projectiles on their way to it stays put until they have landed.
bool isIdle(const PartyMember& member) {
    return !member.IsMoving && member.ProjectilesMovingTowardsMe == 0;
}

/// One who is leaving a slot does not block it; one who is on the way to it does.
bool isAvailableLiveBattleSlot(const Party& party, int slot) {
    return !FindMember(party.GetPartyMembersStillAlive(), [slot](const PartyMember& member) {
        return (member.LiveBattleSlot == slot && !member.IsMoving) || member.MoveToBattleSlot == slot;
    });
}

PartyMember* idleUnitAt(const Party& party, int slot) {
    return FindMember(party.GetPartyMembersStillAlive(),
                      [slot](const PartyMember& member) { return member.LiveBattleSlot == slot && isIdle(member); });
}

void fill(const Party& party, const Gap& gap, const StepUp& stepUp) {
    if (!isAvailableLiveBattleSlot(party, gap.Target) ||
        (gap.OnlyIfInFormation && !party.GetPartyMemberAtHomeSlot(gap.Target)))
        return;
    for (int source : gap.Sources) {
        PartyMember* member = idleUnitAt(party, source);
        // A source that is empty, busy, ranged or held by a boss passes the gap on to the next
        // one. The return ends the search, so at most one unit is sent to a gap.
        if (member && IsMelee(*member->Leveler) && !IsBoss(*member->Leveler))
            return stepUp(*member, gap.Target);
    }
}

/// The hero next to an empty centre takes it whatever their weapon, provided that a melee hero can follow.
void closeHeroCenter(const Party& heroes, const StepUp& stepUp) {
    PartyMember* neighbour = idleUnitAt(heroes, Slot::HeroFrontCenterAdjacent);
    const auto canFollow = [](const PartyMember& member) {
        // The neighbour cannot be its own follower, so another idle melee hero has to be found.
        return member.LiveBattleSlot != Slot::HeroFrontCenterAdjacent && isIdle(member) && IsMelee(*member.Leveler);
    };
    if (neighbour && isAvailableLiveBattleSlot(heroes, Slot::HeroFrontCenter) &&
        FindMember(heroes.GetPartyMembersStillAlive(), canFollow))
        stepUp(*neighbour, Slot::HeroFrontCenter);
}

} // namespace

void FillEnemyGaps(const Party& enemies, const StepUp& stepUp) {
    if (enemies.IsFrontLineEmpty())
        return;
    for (const Gap& gap : EnemyGaps)
        fill(enemies, gap, stepUp);
}

void FillHeroGaps(const Party& heroes, const StepUp& stepUp) {
    // Runs before the table, whose rows accept melee heroes only. The neighbour's slot, now empty,
    // can then be filled by the second row.
    closeHeroCenter(heroes, stepUp);
    for (const Gap& gap : HeroGaps)
        fill(heroes, gap, stepUp);
}

bool PartyNeedsToAdvance(const Party& party, const Party& enemyParty) {
    const PartyMemberList& opponents = enemyParty.GetPartyMembersStillAlive();
    if (opponents.empty() || !enemyParty.IsFrontLineEmpty() || party.IsAnyoneMoving() || enemyParty.IsAnyoneMoving())
        return false;
    // In the party that wants to advance, PartyMembers is searched and not just the living, so the
    // mark of a fallen member still counts.
    const auto hasAdvanced = [](const PartyMember& member) { return member.IsAdvancedForward; };
    return !FindMember(party.PartyMembers(), hasAdvanced) && !FindMember(opponents, hasAdvanced) &&
           !party.IsProjectileMovingTowardsPartyMember() && !party.IsEntirePartyDead();
}

} // namespace Ravelnor::CurrentGame::FrontLine
