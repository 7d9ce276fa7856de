#pragma once

#include "game/world/AreaType.h"

namespace Ravelnor::CurrentGame {

class Area;
class World;

/// Where an encounter takes place, as its enemies' strength depends on it.
struct EncounterSite {
    AreaType Kind;
    const World& ThisWorld;
    const Area& ThisArea;
    const World& MainWorld;
    int Level;
    int WorldStars;
};

} // namespace Ravelnor::CurrentGame
