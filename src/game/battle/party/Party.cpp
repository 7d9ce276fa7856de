/*
 * Keeps one side's members and the lists drawn from them in step. Add and Remove mirror each
 * other: event handlers are attached or detached, the unit enters or leaves the common bonus list,
 * the member lists follow, and OnPartyChanged is raised last. A removed member is parked in
 * departed until the next update, so references to it outlive the call. The lists of the living
 * are a snapshot: after a death or revival, RefreshStillAlive must run before the questions about
 * front line and movement are right.
 */
#include "game/battle/party/Party.h"

#include "framework/gamesystems/levelers/LevelerExtensions.h"
#include "framework/utilities/MonoFactoryManager.h"
#include "game/battle/visuals/WorldEnergyBar.h"

#include <algorithm>

namespace Ravelnor::CurrentGame {

namespace {

Stat* hpOf(Leveler& leveler) {
    return FindStat(leveler.StatsGlobal(), StatCode::HP);
}

/// A rising maximum keeps the unit's share of health; a falling one only takes what no longer fits.
void followMaximumHP(Leveler& leveler, Stat& hp, double oldMaximum, double newMaximum) {
    // There is no share to keep, and the ratio below would divide by zero.
    if (oldMaximum == 0)
        return;
    // From 100 to 150, a unit at 60 gains half of its 60 and stands at 90, still 60%. One at 0
    // gains nothing, so a rise cannot revive the dead. From 100 to 50, 60 is cut to 50; from 100
    // to 80, it stays.
    if (newMaximum > oldMaximum)
        hp.Add((newMaximum / oldMaximum - 1) * hp.Value(), false);
    else if (hp.Value() != 0 && hp.Value() > newMaximum)
        hp.SetValue(newMaximum, false, false);

    if (const auto bar = EnergyBarOf(leveler))
        bar->Change(static_cast<float>(newMaximum > 0 ? hp.Value() / newMaximum : 0), 0, 0, false);
}

void killTimers(Leveler& leveler) {
    leveler.TimerInfo.KillAllTimers();
    for (const Ref<Unlockable>& unlockable : leveler.GetUnlockables())
        unlockable->TimerInfo.KillAllTimers();
}

} // namespace

Leveler* Party::Add(Leveler& leveler, int battleSlot, bool refreshStillAlive, bool recalcStats) {
    if (PartyLocked || IsInParty(leveler))
        return nullptr;
    const PartyMember* occupant = GetPartyMemberAtHomeSlot(battleSlot);
    // Removed with its object intact, since the caller gets it back, and recalculated whatever
    // recalcStats says.
    Leveler* displaced = occupant ? Remove(*occupant->Leveler, false, true) : nullptr;

    PartyMember& member = *owned.emplace_back(std::make_unique<PartyMember>(*this, leveler, battleSlot));
    partyMembers.push_back(member);
    // Before shareBonuses, so that a recalculation there already reaches the party's listeners and
    // can adjust the unit's health.
    watch(member);
    shareBonuses(leveler, true, recalcStats);
    levelers.push_back(leveler);
    // Without this, the newcomer is missing from the lists of the living until the next refresh.
    if (refreshStillAlive)
        RefreshStillAlive();
    OnPartyChanged.Raise(member, true, false);
    return displaced;
}

Leveler* Party::Remove(Leveler& leveler, bool destroyObject, bool recalcStats) {
    PartyMember* member = GetPartyMember(leveler);
    if (PartyLocked || !member)
        return nullptr;

    // An effect whose timer was merely killed would be with the unit for good when it came back.
    leveler.EndTemporaryUnlockables();
    // Done while the unit is still watched, so that a maximum that falls with the lost bonuses
    // also trims its health.
    shareBonuses(leveler, false, recalcStats);
    stopWatching(*member);
    killTimers(leveler);
    drop(*member);
    if (destroyObject)
        MonoFactoryManager::Instance()->Destroy(leveler, 0, {});
    RefreshStillAlive();
    // The member is out of the lists by now but kept in departed, so the reference is still valid.
    OnPartyChanged.Raise(*member, false, destroyObject);
    return &leveler;
}

void Party::RemoveAll(bool destroyObjects, bool mustBeAlive, bool recalcStats) {
    // Walks a copy, because Remove erases from partyMembers.
    for (const Ref<PartyMember>& member : PartyMemberList(partyMembers))
        if (!mustBeAlive || member->IsAlive())
            Remove(*member->Leveler, destroyObjects, recalcStats);
}

void Party::watch(PartyMember& member) {
    Leveler& leveler = *member.Leveler;
    // The member serves as the key by which stopWatching removes both handlers.
    leveler.OnStatsAndCostsRecalculated.Add(member, [this, &leveler](LevelerBase&, bool affectsGlobal) {
        OnStatsAndCostsRecalculated.Raise(leveler, affectsGlobal);
    });
    if (Stat* hp = hpOf(leveler))
        hp->OnValueComputedGlobalChanged.Add(member, [&leveler](Stat& stat, double oldMaximum, double newMaximum) {
            followMaximumHP(leveler, stat, oldMaximum, newMaximum);
        });
}

void Party::stopWatching(PartyMember& member) {
    member.Leveler->OnStatsAndCostsRecalculated.RemoveAll(member);
    if (Stat* hp = hpOf(*member.Leveler))
        hp->OnValueComputedGlobalChanged.RemoveAll(member);
}

void Party::shareBonuses(Leveler& leveler, bool share, bool recalcStats) {
    if (!GlobalLevelersForStats)
        return;
    LevelerList& sharing = *GlobalLevelersForStats;
    const auto entry = std::find(sharing.begin(), sharing.end(), Ref<Leveler>(leveler));
    // Already as wanted. This prevents a second entry, and an erase of the end iterator.
    if ((entry != sharing.end()) == share)
        return;

    if (share)
        sharing.push_back(leveler);
    else
        sharing.erase(entry);
    leveler.GlobalLevelers = share ? GlobalLevelersForStats : nullptr;
    if (recalcStats)
        leveler.RecalculateAllStatsAndCostsForCurrentLevel(true, false);
}

void Party::drop(PartyMember& member) {
    std::erase(partyMembers, Ref<PartyMember>(member));
    std::erase(levelers, member.Leveler);
    // Moving the owner out leaves a null in owned, which is erased afterwards; departed keeps the
    // object alive.
    for (std::unique_ptr<PartyMember>& each : owned)
        if (each.get() == &member)
            departed.push_back(std::move(each));
    std::erase(owned, nullptr);
}

PartyMember* Party::GetPartyMember(const Leveler& leveler) const {
    return FindMember(partyMembers, [&](const PartyMember& member) { return member.Leveler.Get() == &leveler; });
}

PartyMember* Party::GetPartyMemberAtHomeSlot(int battleSlot) const {
    return FindMember(partyMembers, [&](const PartyMember& member) { return member.BattleSlot == battleSlot; });
}

bool Party::IsEntirePartyDead() const {
    return !FindMember(partyMembers, [](const PartyMember& member) { return member.IsAlive(); });
}

// Asks all members, not just the living, so a fallen one with missing health makes the answer
// false.
bool Party::IsEntirePartyMaxHP() const {
    return !FindMember(partyMembers, [](const PartyMember& member) {
        return GetCurrentHP(*member.Leveler) < GetMaxHP(*member.Leveler);
    });
}

bool Party::IsFrontLineEmpty() const {
    return !FindMember(partyMembersStillAlive, [](const PartyMember& member) { return member.InFront(); });
}

bool Party::IsAnyoneMoving() const {
    return FindMember(partyMembersStillAlive, [](const PartyMember& member) { return member.IsMoving; }) != nullptr;
}

void Party::RefreshStillAlive() {
    partyMembersStillAlive.clear();
    levelersStillAlive.clear();
    for (const Ref<PartyMember>& member : partyMembers) {
        if (member->IsAlive()) {
            partyMembersStillAlive.push_back(member);
            levelersStillAlive.push_back(member->Leveler);
        }
    }
}

void Party::SetGlobalLevelersForStats(std::shared_ptr<LevelerList> globalLevelers, bool recalculateStats) {
    GlobalLevelersForStats = std::move(globalLevelers);
    for (const Ref<Leveler>& leveler : levelers) {
        leveler->GlobalLevelers = GlobalLevelersForStats;
        if (recalculateStats)
            leveler->RecalculateAllStatsAndCostsForCurrentLevel(true, false);
    }
}

void Party::InvalidateCache() {
    for (const Ref<Leveler>& leveler : levelers)
        leveler->SetCacheValid(false);
}

} // namespace Ravelnor::CurrentGame
