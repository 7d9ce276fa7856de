/*
 * Chooses the units that a melee or ranged attacker may hit, as a list from which one can then be
 * picked. The attacker's place and the state of the front lines decide between front and back, and
 * dice weigh the centre against the rest. Where the chosen group turns out empty, the choice falls
 * back to a wider one.
 */
#include "game/battle/combat/Reach.h"

#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/utilities/RandomNumberManager.h"
#include "game/battle/combat/Chances.h"
#include "game/world/ConstantsManager.h"
#include "game/world/units/UnitParts.h"

namespace Ravelnor::CurrentGame {
namespace {

/// Where the blows meant for the centre go when nobody stands there.
constexpr int SlotsAfterCenter[] = {BattleSlot::HeroFrontCenterAdjacent, BattleSlot::HeroFrontTop,
                                    BattleSlot::HeroFrontBottom};

/// The back slot in the attacker's own row; None from the middle rows.
int slotFacing(int slot) {
    switch (slot) {
    case BattleSlot::EnemyFront1:
    case BattleSlot::EnemyBack1: return BattleSlot::HeroBackTop;
    case BattleSlot::EnemyFront4:
    case BattleSlot::EnemyBack4: return BattleSlot::HeroBackBottom;
    case BattleSlot::HeroFrontTop:
    case BattleSlot::HeroBackTop: return BattleSlot::EnemyBack1;
    case BattleSlot::HeroFrontBottom:
    case BattleSlot::HeroBackBottom: return BattleSlot::EnemyBack4;
    default: return BattleSlot::None;
    }
}

PartyMemberList atSlot(const PartyMemberList& members, int slot) {
    return MembersWhere(members, [slot](const PartyMember& member) { return member.LiveBattleSlot == slot; });
}

PartyMemberList frontLineOf(const Party& party) {
    return MembersWhere(party.GetPartyMembersStillAlive(), &PartyMember::InFront);
}

PartyMemberList centerOf(const PartyMemberList& front) {
    PartyMemberList chosen = MembersWhere(front, &PartyMember::InFrontCenter);
    // A slot is tried only while the ones before it gave nobody, so the order of the array is the
    // order of preference.
    for (const int slot : SlotsAfterCenter)
        if (chosen.empty())
            chosen = atSlot(front, slot);
    return chosen;
}

PartyMemberList chooseInFront(const Party& party, float centerPercent) {
    PartyMemberList front = frontLineOf(party);
    // With nobody or a single fighter in front there is nothing to roll for.
    if (front.size() <= 1)
        return front;
    PartyMemberList chosen =
        RollPercent(centerPercent) ? centerOf(front) : MembersWhere(front, &PartyMember::InFrontCenterAdjacent);
    // The rolled part of the line can be empty, as when a roll for the adjacent slots finds none
    // filled; one fighter is then drawn from the whole front.
    if (chosen.empty())
        chosen.push_back(PickOneOf(front));
    return chosen;
}

PartyMemberList chooseInBack(const PartyMember& attacker, const Party& party) {
    const PartyMemberList back =
        MembersWhere(party.GetPartyMembersStillAlive(), [](const PartyMember& member) { return !member.InFront(); });
    const bool wantsCenter = RollPercent(ConstantsManager::PercentageBackCenterAttacked);

    // A roll for the centre skips the attacker's own row. Otherwise the unit in that row comes
    // first: EnemyFront1 looks to HeroBackTop, and if nobody stands there, the back outside the
    // centre is taken.
    PartyMemberList chosen = wantsCenter ? PartyMemberList() : atSlot(back, slotFacing(attacker.LiveBattleSlot));
    if (chosen.empty())
        chosen = MembersWhere(back, [wantsCenter](const PartyMember& member) {
            return BattleSlot::IsBackCenter(member.LiveBattleSlot) == wantsCenter;
        });
    // If the wanted part is empty, the whole back line is open.
    return chosen.empty() ? back : chosen;
}

bool isAnyoneAdvanced(const Party& party) {
    const PartyMemberList& members = party.PartyMembers();
    return std::any_of(members.begin(), members.end(), [](const auto& member) { return member->IsAdvancedForward; });
}

} // namespace

PartyMemberList GetAvailableMeleeTargets(const PartyMember& attacker, const Party& attackerParty,
                                         const Party& targetParty) {
    // A boss is exempt from waiting behind its own front line.
    if (!attacker.InFront() && !attackerParty.IsFrontLineEmpty() && !IsBoss(*attacker.Leveler))
        return {};
    if (!targetParty.IsFrontLineEmpty())
        return chooseInFront(targetParty, ConstantsManager::PercentageFrontCenterAttackedIfMelee);

    // A party under fire does not advance, so its fighters strike from where they stand.
    if (isAnyoneAdvanced(attackerParty) || isAnyoneAdvanced(targetParty) ||
        attackerParty.IsProjectileMovingTowardsPartyMember())
        return chooseInBack(attacker, targetParty);
    return {};
}

PartyMemberList GetAvailableRangedProjectileTargets(const PartyMember& attacker, const Party& targetParty) {
    if (RollPercent(ConstantsManager::PercentageFrontLineAttackedIfRangedProjectile) && !targetParty.IsFrontLineEmpty())
        return chooseInFront(targetParty, ConstantsManager::PercentageFrontCenterAttackedIfRanged);
    const PartyMemberList back = chooseInBack(attacker, targetParty);
    // A roll for the back can find it empty, and then the entire front line is returned without a
    // roll for its centre.
    return back.empty() ? frontLineOf(targetParty) : back;
}

PartyMember& PickOneOf(const PartyMemberList& members) {
    // This counts on Range leaving out its upper end: with three members the index is 0, 1 or 2.
    return *At(members, RandomNumberManager::Range(0, Count(members)));
}

} // namespace Ravelnor::CurrentGame
