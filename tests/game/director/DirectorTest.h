/*
 * Sets up a fixture that registers the component types once, poses as Android and loads the
 * "Rules" scene, then gives tests shortcuts into the running director and a way to close and
 * reopen the game.
 */
#pragma once

#include "engine/scene/Scene.h"
#include "framework/gamesystems/GameSystemsComponents.h"
#include "framework/gamesystems/Ids.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/utilities/PersistManager.h"
#include "framework/utilities/PlatformUtility.h"
#include "framework/utilities/UtilitiesComponents.h"
#include "game/battle/party/Party.h"
#include "game/director/DirectorComponents.h"
#include "game/director/GameManager.h"
#include "services/ServicesComponents.h"
#include "support/GameTest.h"

namespace Ravelnor::CurrentGame {

/// The game's own scene, played as a phone plays it, without screens.
class DirectorTest : public GameTest {
protected:
    DirectorTest() {
        Services::RegisterServicesComponents();
        Utilities::RegisterUtilitiesComponents();
        GameSystems::RegisterGameSystemsComponents();
        RegisterDirectorComponents();
        // Set before the scene loads, so that code reading the platform during loading already
        // sees Android.
        Utilities::PlatformUtility::OverridePlatform() = Utilities::GamePlatform::Android;
        start();
    }

    // Asks for the instance on each call instead of keeping it, so the shortcuts below still work
    // after CloseAndReopen.
    GameManager& Director() { return *GameManager::Instance(); }
    Stat& Gold() { return Director().Balance(StatCode::Gold); }
    int StageNow() { return GameManager::MainWorldLevel().CurrentLevel; }
    Leveler& Hero(std::string_view id) { return Require(FindById(Director().Heroes, id)); }

    /// As a player closes the game: it is paused first, which saves.
    void CloseAndReopen(double secondsAway = 0) {
        Game().SetPaused(true);
        Restart(secondsAway);
        // Only the scene is loaded again; the constructor's registrations and platform override
        // are not repeated.
        start();
    }

private:
    void start() { Stage().Load("Rules"); }
};

} // namespace Ravelnor::CurrentGame
