/*
 * Chooses the current challenge dungeon and sets how strong it is. While the present one lasts,
 * its id is simply returned; otherwise the old world goes back to its start, another is drawn and
 * a new expiry is set. Id and expiry describe one choice and are replaced together. The stars of
 * bosses and gear are derived from the world's level, so they are set after it.
 */
#include "game/world/WorldManager.h"

#include "engine/core/Time.h"
#include "framework/gamesystems/Ids.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "game/director/GameManager.h"
#include "game/world/ChallengeRules.h"
#include "game/world/templates/TemplateBoss.h"
#include "game/world/units/UnitParts.h"

namespace Ravelnor::CurrentGame {

std::string WorldManager::GetCurrentChallengeDungeon(bool reset, bool resetChallengeResets) {
    // An empty expiry counts as past, so the check below fails and a new dungeon is drawn.
    if (reset)
        CurrentChallengeDungeonExpires = {};

    CurrentGame::World* old = FindById(ChallengeDungeons, CurrentChallengeDungeonId);
    // An id that names no known dungeon leads to a draw as well, whatever the expiry says.
    if (old && Time::LocalNow() <= CurrentChallengeDungeonExpires) {
        // A clock set back would otherwise keep the same challenge for as many days: it still ends at the next
        // midnight.
        CurrentChallengeDungeonExpires =
            std::min(CurrentChallengeDungeonExpires, ChallengeDungeonExpiry(Time::LocalNow()));
        return CurrentChallengeDungeonId;
    }
    if (ChallengeDungeons.empty())
        return {};

    if (old) {
        old->Level->SetLevel(1, true, true);
        old->Kills().SetValue(0, true, false);
    }
    if (resetChallengeResets && !CurrentChallengeDungeonId.empty())
        ChallengeResets = 0;

    CurrentGame::World& drawn = DrawChallengeDungeon(ChallengeDungeons, old);
    CurrentChallengeDungeonId = drawn.Id;
    CurrentChallengeDungeonExpires = ChallengeDungeonExpiry(Time::LocalNow());
    // Must come before the stars are worked out from it: level 1 gives none, level 4 would give 3.
    drawn.Level->SetLevel(1, true, false);
    initCurrentChallengeDungeon(drawn);
    return CurrentChallengeDungeonId;
}

double WorldManager::SecondsUntilChallengeDungeonExpires() const {
    return SecondsUntilLocal(CurrentChallengeDungeonExpires);
}

// Its bosses and their gear gain a star with each level.
void WorldManager::initCurrentChallengeDungeon(CurrentGame::World& world) {
    const int stars = world.Level->CurrentLevel - 1;
    const Area& area = *At(world.Areas, 0);
    for (const AreaLevelBosses& entry : area.AreaLevelBosses) {
        // Stored on the template, so it holds until it is next overwritten.
        if (entry.TemplateBoss)
            entry.TemplateBoss->Stars = stars;
        for (const Ref<TemplateBoss>& miniBoss : entry.MiniBosses)
            miniBoss->Stars = stars;
    }
    for (const Ref<Leveler>& item : area.EquippedItems) {
        StarsLevelerOf(*item).CurrentLevel = stars;
        GameManager::AutoSetStatsForUniqueItems(*item, true);
        // Comes last, once the stars and the automatic stats are in place.
        item->RecalculateAllStatsAndCostsForCurrentLevel(false, true);
    }
}

} // namespace Ravelnor::CurrentGame
