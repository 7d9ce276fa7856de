/*
 * Checks how a party takes in, replaces, drops, saves and restores its units, and how the front
 * line closes gaps and decides on an advance. The fixture holds one party, and its unit helper
 * also registers each unit in the party's persist list, through which the ids of a saved record
 * find their units again. Formations are written as slot and letter pairs, so the front line cases
 * read as a table. State carries over from step to step within a test, so the order of the steps
 * matters.
 */
#include "game/battle/party/Party.h"
#include "game/battle/flow/FrontLine.h"
#include "support/ProgressionTest.h"

#include <map>

namespace Ravelnor::CurrentGame {
namespace {

using Slots = std::map<int, int>;

class PartyTest : public ProgressionTest {
protected:
    PartyTest() { Side.GlobalLevelersForStats = std::make_shared<LevelerList>(); }

    /// At full health, with 100 HP.
    Leveler& NewUnit(AttributeList tags = {}) {
        Leveler& unit = NewEnemy();
        // The id comes from the list's size before the unit is added to it, so the first unit is
        // unit0 and the next unit1. The tests spell these ids out, so units have to be made in the
        // order they expect.
        unit.Id = "unit" + std::to_string(Side.GlobalLevelersForPersist.size());
        unit.Attributes = std::move(tags);
        unit.Initialize();
        unit.SetLevel(1, true, false);
        Heal(unit, 0, true, false);
        Side.GlobalLevelersForPersist.push_back(unit);
        return unit;
    }

    /// Home slots and kinds: m for melee, r for ranged, b for a melee boss, x for dead.
    void LineUp(Party& party, const std::map<int, char>& units) {
        // Clearing the members lets one test line up many formations in turn. The units of earlier
        // formations stay in the persist list, so ids keep counting up.
        party.RemoveAll(false, false, false);
        for (const auto& [slot, kind] : units) {
            Leveler& unit =
                NewUnit({Attribute(kind == 'r' ? AttributeValue::WeaponType_Ranged : AttributeValue::WeaponType_Melee),
                         Attribute(kind == 'b' ? AttributeValue::ObjectType_Boss : AttributeValue::ObjectType_Enemy)});
            if (kind == 'x')
                SetCurrentHP(unit, 0, false);
            party.Add(unit, slot, true, false);
        }
    }

    std::string Saved() { return RecordMembers::ToJson(RecordOf<PartyPersistableData>(Side)); }

    Party& Side = Make<Party>();
};

TEST_F(PartyTest, JoiningATakenSlotSendsItsOccupantAwayWithItsBonuses) {
    Leveler& first = NewUnit();
    Leveler& second = NewUnit();
    Side.Add(first, 300, true, true);
    std::vector<std::string> changes;
    Side.OnPartyChanged.Add(
        Side, [&](PartyMember& member, bool added) { changes.push_back((added ? "+" : "-") + member.Leveler->Id); });

    // A unit that is already in is not moved: first stays at 300 and no change is reported. That
    // is why second finds it there and gets it back as the one it replaced.
    EXPECT_EQ(Side.Add(first, 200, true, true), nullptr);
    EXPECT_EQ(Side.Add(second, 300, true, true), &first);
    EXPECT_EQ(changes, (std::vector<std::string>{"-unit0", "+unit1"}));
    EXPECT_EQ(*Side.GlobalLevelersForStats, LevelerList{second});
    EXPECT_EQ(Side.GetLevelersStillAlive(), LevelerList{second});
    EXPECT_FALSE(first.GlobalLevelers);

    Side.PartyLocked = true;
    Side.Add(first, 200, true, true);
    Side.RemoveAll(false, false, true);
    EXPECT_EQ(Side.Levelers(), LevelerList{second});
}

TEST_F(PartyTest, ARemovedMemberLastsOutTheFrameAndTheDeadCanBeLeftIn) {
    LineUp(Side, {{200, 'm'}, {300, 'x'}, {500, 'r'}});
    // This reference does not keep the member alive. It turns false once the member is destroyed,
    // which shows that removal and destruction are two separate moments.
    const Ref<PartyMember> leaver = Side.GetPartyMemberAtHomeSlot(200);
    Side.RemoveAll(false, true, true);
    EXPECT_EQ(Side.Count(), 1);
    EXPECT_TRUE(Side.IsEntirePartyDead());
    EXPECT_TRUE(leaver);
    Play(0.1);
    EXPECT_FALSE(leaver);
}

TEST_F(PartyTest, AMemberKeepsItsShareOfARisingMaximumAndIsOnlyClampedByAFallingOne) {
    Leveler& unit = NewUnit();
    const auto hpAtLevel = [&](int level) {
        unit.SetLevel(level, true, true);
        return FindStat(unit.StatsGlobalLive(), StatCode::HP)->Value();
    };
    Side.Add(unit, 300, true, true);
    Side.Remove(unit, false, true);
    Side.Add(unit, 300, true, true);
    SetCurrentHP(unit, 40, false);
    // 40 of 100 HP is a share of 40%, which gives 400 of 1000 at level 10. At level 5 the 400
    // still fits, and at level 3 the maximum of 300 cuts it down.
    EXPECT_DOUBLE_EQ(hpAtLevel(10), 400);
    EXPECT_DOUBLE_EQ(hpAtLevel(5), 400);
    EXPECT_DOUBLE_EQ(hpAtLevel(3), 300);

    Side.Remove(unit, false, true);
    // At 300 of 300 a member would have risen with the maximum; outside the party the unit keeps
    // its 300.
    EXPECT_DOUBLE_EQ(hpAtLevel(6), 300);
}

TEST_F(PartyTest, AUnitThatLeavesTakesNoEffectWithIt) {
    Leveler& unit = NewUnit();
    Side.Add(unit, 300, true, true);
    const double damage = GetDamage(unit);
    unit.AddTemporaryUnlockable(Owned(Hero(), "Frenzy"));
    ASSERT_GT(GetDamage(unit), damage);

    Side.Remove(unit, false, true);
    EXPECT_TRUE(unit.GetTemporaryUnlockables().empty());
    EXPECT_DOUBLE_EQ(GetDamage(unit), damage);
}

TEST_F(PartyTest, ARecordHoldsHomeSlotsAndReplacesTheWholeParty) {
    LineUp(Side, {{200, 'm'}, {300, 'x'}});
    Side.GetPartyMemberAtHomeSlot(200)->LiveBattleSlot = 300;
    const std::string before = R"({"1":[{"1":"unit0","2":200},{"1":"unit1","2":300}]})";
    EXPECT_EQ(Saved(), before);
    // A record with an empty list changes nothing, so it cannot be used to clear a party.
    Side.LoadFromPersistedData(nullptr, R"({"1":[]})");
    EXPECT_EQ(Saved(), before);

    NewUnit();
    NewUnit();
    // unit1 is absent from the record and leaves, while unit0 moves from 200 to 600 to make room
    // for unit2. The entries with slot 250 and with the id "gone" are dropped without spoiling the
    // rest.
    Side.LoadFromPersistedData(
        nullptr, R"({"1":[{"1":"unit2","2":200},{"1":"unit0","2":600},{"1":"unit3","2":250},{"1":"gone","2":700}]})");
    EXPECT_EQ(Saved(), R"({"1":[{"1":"unit2","2":200},{"1":"unit0","2":600}]})");

    Side.RemoveAll(false, false, true);
    EXPECT_EQ(Saved(), R"({"1":[]})");
}

TEST_F(PartyTest, MeleeUnitsStepUpIntoGaps) {
    const struct {
        const char* Name;
        std::map<int, char> Units;
        Slots Moves; ///< by home slot
    } cases[] = {
        {"the nearest steps up", {{1, 'r'}, {3, 'x'}, {4, 'r'}, {7, 'm'}, {8, 'm'}}, {{8, 3}}},
        {"never a boss or an archer", {{1, 'r'}, {3, 'x'}, {7, 'r'}, {8, 'b'}, {9, 'm'}}, {{9, 3}}},
        {"the flanks are filled whatever the formation", {{2, 'm'}, {7, 'm'}, {8, 'm'}}, {{7, 1}, {8, 4}}},
        {"an empty enemy front stays empty", {{3, 'x'}, {8, 'm'}}, {}},
        {"an archer closes up if a fighter can follow", {{200, 'r'}, {500, 'm'}}, {{200, 300}, {500, 200}}},
        {"and otherwise stays", {{200, 'r'}, {500, 'r'}}, {}},
        {"heroes fill the centre first", {{500, 'm'}, {600, 'm'}, {700, 'm'}}, {{700, 300}, {500, 200}, {600, 100}}},
    };
    // Each case runs twice, with units that arrive at once and with units still walking. The
    // expected moves are the same, so a walking unit has to count at its destination although its
    // live slot is still the old one.
    for (const bool walks : {false, true}) {
        for (const auto& each : cases) {
            LineUp(Side, each.Units);
            Slots moves;
            const auto fill =
                BattleSlot::IsHeroSlot(each.Units.begin()->first) ? FrontLine::FillHeroGaps : FrontLine::FillEnemyGaps;
            fill(Side, [&](PartyMember& member, int slot) {
                // The key is the home slot, which a move leaves alone. The move is written into
                // the member right here, as one move can open the gap for another: the archer goes
                // from 200 to 300, then the fighter from 500 to 200.
                moves[member.BattleSlot] = slot;
                (walks ? member.MoveToBattleSlot : member.LiveBattleSlot) = slot;
                member.IsMoving = walks;
            });
            EXPECT_EQ(moves, each.Moves) << each.Name << (walks ? ", on foot" : "");
        }
    }
}

TEST_F(PartyTest, OneSideAdvancesOnceWhenOnlyABackLineFacesIt) {
    Party& enemies = Make<Party>();
    LineUp(Side, {{300, 'x'}, {600, 'r'}});
    LineUp(enemies, {{3, 'm'}, {8, 'r'}});
    EXPECT_FALSE(FrontLine::PartyNeedsToAdvance(Side, enemies));
    EXPECT_TRUE(FrontLine::PartyNeedsToAdvance(enemies, Side));

    PartyMember& leader = *enemies.GetPartyMemberAtHomeSlot(3);
    // A projectile still on its way to a member holds the whole side back.
    leader.ProjectilesMovingTowardsMe = 1;
    EXPECT_FALSE(FrontLine::PartyNeedsToAdvance(enemies, Side));
    leader.ProjectilesMovingTowardsMe = 0;

    for (const Ref<PartyMember>& member : enemies.PartyMembers())
        member->IsAdvancedForward = true;
    // With the leader dead both sides have just a back line left, yet neither may advance, because
    // the enemies have already done so. The HP is set directly, so the list of the living must be
    // refreshed by hand.
    SetCurrentHP(*leader.Leveler, 0, false);
    enemies.RefreshStillAlive();
    EXPECT_FALSE(FrontLine::PartyNeedsToAdvance(enemies, Side));
    EXPECT_FALSE(FrontLine::PartyNeedsToAdvance(Side, enemies));
}

} // namespace
} // namespace Ravelnor::CurrentGame
