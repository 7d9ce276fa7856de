#pragma once

// What every header of the game's rules starts from: the framework's names are visible in CurrentGame, and the types
// that most of the rules only hold by handle are declared.

#include "engine/Engine.h"

namespace Ravelnor::Engine {
class SpriteRenderer;
}

namespace Ravelnor::Utilities {}

namespace Ravelnor::GameSystems {
class Leveler;
class LevelerBase;
class Quest;
class Stat;
class Unlockable;
} // namespace Ravelnor::GameSystems

namespace Ravelnor::CurrentGame {
using namespace Utilities;
using namespace GameSystems;
} // namespace Ravelnor::CurrentGame
