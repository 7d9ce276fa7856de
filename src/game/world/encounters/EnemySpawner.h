#pragma once

#include "game/world/AreaLevelBosses.h"

namespace Ravelnor::CurrentGame {

class WorldManager;

/// Makes single enemies for the world manager's current area, under its object: it settles their templates and
/// assembles them. Each call gives null, after logging, when the content offers no race or no class.
class EnemySpawner {
public:
    enum class Standing { Regular, MiniBoss, Boss };

    explicit EnemySpawner(const WorldManager& manager) : manager(manager) {}

    /// What the template leaves open is drawn from the entry's lists or the area's. The template may be null.
    Leveler* SpawnEnemy(int stars, Standing standing, const TemplateBoss* templateBoss,
                        const AreaLevelBosses& entry) const;

    /// A copy of an authored unit, of the race and class that its attributes name.
    Leveler* SpawnFixedBoss(const Leveler& boss) const;

private:
    const WorldManager& manager;
};

} // namespace Ravelnor::CurrentGame
