#pragma once

namespace Ravelnor::CurrentGame {

/// Makes the hero and party screens known to content.
void RegisterHeroesComponents();

} // namespace Ravelnor::CurrentGame
