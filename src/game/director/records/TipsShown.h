/*
 * The kinds of one-time tip, with a record of those already shown that Describe passes to
 * RecordMembers field by field.
 */
#pragma once

#include "framework/utilities/RecordMembers.h"
#include "game/Rules.h"

namespace Ravelnor::CurrentGame {

RAVELNOR_ENUM(ShowTipType, Null = 0, PortalOfRenewal = 1, Boosts = 2, Dungeon = 3, Raid = 4, ChallengeDungeon = 5,
              FirstImmuneBoss = 6, ReclaimShards = 7, ReserveAll = 8, ReserveSingleHero = 9, EnemyInfo = 10,
              SpecialBosses = 11, SaveKeptAside = 12);

/// Which of the one-time tips the player has seen: 1 for shown, else 0.
struct TipsShown {
    int PortalOfRenewal = 0;
    int Boosts = 0;
    int Dungeon = 0;
    int Raid = 0;
    int ChallengeDungeon = 0;
    int FirstImmuneBoss = 0;
    int ReclaimShards = 0;
    int ReserveAll = 0;
    int ReserveSingleHero = 0;
    int SpecialBosses = 0;

    // The keys count the fields from 0 and are not the ShowTipType numbers: Dungeon is 3 there but
    // "2" here, and SpecialBosses is 11 there but "9" here.
    void Describe(RecordMembers& members) {
        members("0", PortalOfRenewal)("1", Boosts)("2", Dungeon)("3", Raid)("4", ChallengeDungeon);
        members("5", FirstImmuneBoss)("6", ReclaimShards)("7", ReserveAll)("8", ReserveSingleHero)("9", SpecialBosses);
    }
};

} // namespace Ravelnor::CurrentGame
