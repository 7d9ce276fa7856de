#pragma once

namespace Ravelnor::CurrentGame {

/// The hero list, its formation slots and the loadout selection, for content to name.
void RegisterHeroesComponents();

} // namespace Ravelnor::CurrentGame
