#pragma once

#include "game/Rules.h"

namespace Ravelnor::CurrentGame {

class Party;

/// Hands out the sorting orders of the battlefield, so that what stands lower on the screen is drawn in front.
/// Of two that stand level, the later in the order of the arguments is in front. A unit that is falling keeps its
/// order. The loot is the pictures of the pickups that are not yet collected.
void FixDrawOrder(const Party& heroes, const Party& enemies, const std::vector<Ref<Leveler>>& corpses,
                  const std::vector<Ref<SpriteRenderer>>& loot);

} // namespace Ravelnor::CurrentGame
