/*
 * Moves the party from one battle to the next, through a timed portal or by a direct step up or
 * down one world level. The portal routine stops the old battle, waits, runs the caller's arrival
 * step and ends once the battle preparation has.
 */
#include "framework/utilities/AudioManager.h"
#include "game/director/GameManager.h"
#include "game/world/WorldManager.h"

namespace Ravelnor::CurrentGame {

namespace {

constexpr float MusicFadeSeconds = 1;
constexpr float PassageSeconds = 1.25f;

} // namespace

void GameManager::PortalToLocation(std::string location) {
    passage = StartRoutine(passThroughPortal([this, location] {
        WorldManager& world = *WorldManager::Instance();
        if (world.NeedResetRaidLevel)
            world.ResetCurrentRaidLevel();
        prepareBattle(true, location, IsBrowserEdition());
    }));
}

Routine GameManager::passThroughPortal(std::function<void()> arrive) {
    WorldManager::Instance()->SpawnPortal(0);
    stopCurrentBattle();
    AudioManager::Instance()->StopMusic(true, MusicFadeSeconds);
    co_await Wait(PassageSeconds);
    arrive();
    co_await preparation;
}

void GameManager::Retreat(bool retreat) {
    // The portal's arrival prepares a battle of its own, so a retreat during the passage is
    // ignored.
    if (passage.IsRunning())
        return;
    stopCurrentBattle();
    HasRetreated = retreat;
    if (retreat)
        WorldManager::Instance()->DecrementLevelForWorld();
    else
        WorldManager::Instance()->IncrementLevelForWorld();
    prepareBattle(true, {}, false);
}

} // namespace Ravelnor::CurrentGame
