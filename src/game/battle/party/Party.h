#pragma once

#include "framework/utilities/PersistableObject.h"
#include "game/battle/party/PartyMember.h"

#include <algorithm>

namespace Ravelnor::CurrentGame {

struct PartyMemberPersistableData : PersistableData {
    std::string LevelerId;
    int BattleSlot = 0;

    void Describe(RecordMembers& members) override;
};

struct PartyPersistableData : PersistableData {
    std::vector<PartyMemberPersistableData> PartyMembersPersistableData;

    void Describe(RecordMembers& members) override;
};

/// One side of a battle: the active heroes, the guardian or the enemies. It places levelers on battle slots and never
/// owns them. While a unit is a member it shares global bonuses with the others, and keeps its share of health when its
/// maximum rises.
///
/// The lists that it hands out change with its membership: walk a copy if a unit can join, leave or die meanwhile.
class Party : public PersistableObject {
public:
    /// The levelers whose bonuses apply to one another. Members are entered in it and taken out again.
    std::shared_ptr<std::vector<Ref<Leveler>>> GlobalLevelersForStats;

    /// Every leveler that a saved record may name.
    std::vector<Ref<Leveler>> GlobalLevelersForPersist;

    bool IsHeroes = false;
    bool PartyLocked = false; ///< nobody joins or leaves, though the formation may change

    Event<PartyMember&> OnPartyMemberDied;
    Event<PartyMember&> OnPartyMemberFullHealth;
    Event<PartyMember&, bool, bool> OnPartyChanged; ///< whether it was added; whether its unit is being destroyed
    Event<PartyMember&, int> OnBattleSlotChanged;
    Event<Leveler&, bool> OnStatsAndCostsRecalculated; ///< of a member; whether it affects global values

    Party() { EnableUpdates(); }

    // Membership

    /// Gives the leveler that had to leave the slot, or null. To add many, refresh the living once afterwards.
    Leveler* Add(Leveler& leveler, int battleSlot, bool refreshStillAlive, bool recalcStats);

    /// Ends the unit's temporary effects and kills its timers. Null when nothing was removed.
    Leveler* Remove(Leveler& leveler, bool destroyObject, bool recalcStats);
    void RemoveAll(bool destroyObjects, bool mustBeAlive, bool recalcStats);

    /// Moves a living member to another home slot, changing places with a living one who is there.
    void ChangeBattleSlot(PartyMember& partyMember, int newBattleSlot);

    // Questions. Every list is in the order of joining.

    int Count() const { return Engine::Count(partyMembers); }
    const std::vector<Ref<Leveler>>& Levelers() const { return levelers; }
    const PartyMemberList& PartyMembers() const { return partyMembers; }

    /// Null for none.
    PartyMember* GetPartyMember(const Leveler& leveler) const;
    PartyMember* GetPartyMemberAtHomeSlot(int battleSlot) const;
    bool IsInParty(const Leveler& leveler) const { return GetPartyMember(leveler) != nullptr; }

    /// Both are true of an empty party.
    bool IsEntirePartyDead() const;
    bool IsEntirePartyMaxHP() const;

    /// The fallen count too.
    bool IsProjectileMovingTowardsPartyMember() const {
        return std::any_of(partyMembers.begin(), partyMembers.end(),
                           [](const Ref<PartyMember>& member) { return member->ProjectilesMovingTowardsMe > 0; });
    }

    // The living, as of the last refresh, so that combat need not ask every unit for its HP.

    const std::vector<Ref<Leveler>>& GetLevelersStillAlive() const { return levelersStillAlive; }
    const PartyMemberList& GetPartyMembersStillAlive() const { return partyMembersStillAlive; }
    bool IsFrontLineEmpty() const;
    bool IsAnyoneMoving() const;

    /// Refreshes both lists.
    void RefreshStillAlive();

    // Shared bonuses

    /// Hands the list to the present members, without entering them in it.
    void SetGlobalLevelersForStats(std::shared_ptr<std::vector<Ref<Leveler>>> globalLevelers, bool recalculateStats);
    void InvalidateCache();

    // The saved record. One with members replaces the party; one without leaves it as it is.

    void Initialize() override { IsInitialized = true; }
    std::unique_ptr<PersistableData> GetPersistableData() override;
    void LoadFromPersistedData(const PersistableData* data, std::string_view json) override;

protected:
    void OnUpdate() override { departed.clear(); }

private:
    void watch(PartyMember& member);
    void stopWatching(PartyMember& member);
    void shareBonuses(Leveler& leveler, bool share, bool recalcStats);
    void drop(PartyMember& member);

    std::vector<std::unique_ptr<PartyMember>> owned;
    std::vector<std::unique_ptr<PartyMember>> departed; // callers further up may still be looking at them
    PartyMemberList partyMembers;
    std::vector<Ref<Leveler>> levelers;
    PartyMemberList partyMembersStillAlive;
    std::vector<Ref<Leveler>> levelersStillAlive;
};

} // namespace Ravelnor::CurrentGame
