#pragma once

#include "game/world/SpecialBosses.h"

namespace Ravelnor::Engine {
class Sprite;
}

namespace Ravelnor::CurrentGame {

class Area;
class World;

/// The pictures that the enemies of an area may be drawn with, read from the content: those of every race that its
/// lists, its boss entries and the special bosses met at its levels can bring, with all of their strains, and the
/// bosses' own faces. An area is not shown before these are in, so that no wave or boss of it is ever drawn without its
/// looks. `levelsPerArea` is that of the world's kind.
std::vector<const Engine::Sprite*> EnemyPicturesOf(const Area& area, const World& world, int levelsPerArea,
                                                   const std::vector<SpecialBosses>& specialBosses);

/// The same for every area of a world.
std::vector<const Engine::Sprite*> EnemyPicturesOf(const World& world, int levelsPerArea,
                                                   const std::vector<SpecialBosses>& specialBosses);

} // namespace Ravelnor::CurrentGame
