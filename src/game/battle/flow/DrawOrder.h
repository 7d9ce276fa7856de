#pragma once

#include "game/Rules.h"

namespace Ravelnor::CurrentGame {

class LootController;
class Party;

/// Hands out the sorting orders of the battlefield, so that what stands lower on the screen is drawn in front.
/// Of two that stand level, the later in the order of the arguments is in front. A unit that is falling keeps its
/// order.
void FixDrawOrder(const Party& heroes, const Party& enemies, const std::vector<Ref<Leveler>>& corpses,
                  const std::vector<Ref<LootController>>& loot);

} // namespace Ravelnor::CurrentGame
