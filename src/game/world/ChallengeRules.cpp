/*
 * Draws the next challenge dungeon from those not yet counted as drawn, and works out its local
 * closing time and the real seconds left.
 */
#include "game/world/ChallengeRules.h"

#include "engine/core/Time.h"
#include "framework/gamesystems/stats/Stat.h"
#include "framework/utilities/RandomNumberManager.h"
#include "game/world/World.h"

namespace Ravelnor::CurrentGame {

World& DrawChallengeDungeon(const std::vector<Ref<World>>& dungeons, const World* old) {
    std::vector<Ref<World>> candidates = dungeons;
    std::erase_if(candidates, [](const auto& dungeon) { return dungeon->TimesDrawn().Value() != 0; });
    // If the old dungeon is the only undrawn one, keeping this list would force a repeat, so all
    // dungeons compete again.
    if (candidates.empty() || (candidates.size() == 1 && candidates.front().Get() == old))
        candidates = dungeons;

    // Ends because a list of two or more holds another dungeon than the old one; the list must not
    // be empty.
    for (;;) {
        World& drawn = *At(candidates, RandomNumberManager::Range(0, Count(candidates)));
        drawn.TimesDrawn().Add(1, true);
        if (&drawn != old || candidates.size() == 1)
            return drawn;
    }
}

DateTime ChallengeDungeonExpiry(DateTime localNow) {
    return localNow.AddDays(1).Date();
}

double SecondsUntilLocal(DateTime local) {
    return Time::ToUtc(local).SecondsSince(Time::UtcNow());
}

} // namespace Ravelnor::CurrentGame
