#pragma once

#include "framework/gamesystems/GameSystemsComponents.h"
#include "framework/ui/UIComponents.h"
#include "framework/utilities/PlatformUtility.h"
#include "framework/utilities/UtilitiesComponents.h"
#include "game/battle/visuals/VisualsComponents.h"
#include "game/director/DirectorComponents.h"
#include "game/director/GameManager.h"
#include "game/ui/heroes/HeroesComponents.h"
#include "game/ui/screens/UIQuestInfoView.h"
#include "game/ui/screens/UIQuestView.h"
#include "game/ui/shell/ShellComponents.h"
#include "game/ui/shell/UIManager.h"
#include "game/ui/widgets/WidgetsComponents.h"
#include "game/ui/widgets/store/UIStoreView.h"
#include "services/ServicesComponents.h"
#include "support/GameTest.h"

namespace Ravelnor::CurrentGame {

/// The whole game scene, with its interface, on the tests' screen or another: a second in, the hub built and the heroes
/// view shown. Scenes that include the game scene may stand in for it.
class ShellScene : public GameTest {
protected:
    explicit ShellScene(Screen display = {}, Utilities::GamePlatform platform = Utilities::GamePlatform::Android,
                        const std::string& scene = "Scene_1") {
        Game().GetHost().Display = display;
        Services::RegisterServicesComponents();
        Utilities::RegisterUtilitiesComponents();
        GameSystems::RegisterGameSystemsComponents();
        UI::RegisterUIComponents();
        RegisterVisualsComponents();
        RegisterDirectorComponents();
        RegisterWidgetsComponents();
        RegisterShellComponents();
        RegisterHeroesComponents();
        Utilities::PlatformUtility::OverridePlatform() = platform;
        Stage().Load(scene);
        Play(1);
    }

    GameManager& director() { return *GameManager::Instance(); }
    UIManager& hub() { return *UIManager::Instance(); }
};

} // namespace Ravelnor::CurrentGame
