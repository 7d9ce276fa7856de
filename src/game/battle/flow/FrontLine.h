#pragma once

#include "game/battle/party/Party.h"

#include <functional>

/// Decides how the two lines keep in contact: who steps up into a gap, and when a whole party advances.
/// It looks only at the living, as the parties last listed them, and moves nobody itself.
namespace Ravelnor::CurrentGame::FrontLine {

/// Sends a member to a slot. It must set the member's live slot, or mark it as walking there, because the next gap is
/// judged with that move made.
using StepUp = std::function<void(PartyMember& member, int battleSlot)>;

/// An enemy front line that is wholly empty stays so: the heroes advance instead.
void FillEnemyGaps(const Party& enemies, const StepUp& stepUp);
void FillHeroGaps(const Party& heroes, const StepUp& stepUp);

/// Whether the opponents are left with only their back line, and nothing else holds the party back.
/// Only one side advances in a battle, and only once.
bool PartyNeedsToAdvance(const Party& party, const Party& enemyParty);

} // namespace Ravelnor::CurrentGame::FrontLine
