#pragma once

#include "framework/gamesystems/GameSystemsComponents.h"
#include "framework/ui/UIComponents.h"
#include "framework/ui/UIView.h"
#include "framework/utilities/PlatformUtility.h"
#include "framework/utilities/UtilitiesComponents.h"
#include "game/director/DirectorComponents.h"
#include "game/director/GameManager.h"
#include "game/ui/widgets/WidgetsComponents.h"
#include "services/ServicesComponents.h"
#include "support/GameTest.h"

namespace Ravelnor::CurrentGame {

/// The game's scene on a phone, a second in, with the list of the rows scene shown: the rows and icons that a test
/// copies from the interface's templates go into it. Scenes that include the rows scene may stand in for it.
class HeroRowsScene : public GameTest {
protected:
    explicit HeroRowsScene(const std::string& scene = "HeroRows") {
        Services::RegisterServicesComponents();
        Utilities::RegisterUtilitiesComponents();
        GameSystems::RegisterGameSystemsComponents();
        UI::RegisterUIComponents();
        RegisterDirectorComponents();
        RegisterWidgetsComponents();
        Utilities::PlatformUtility::OverridePlatform() = Utilities::GamePlatform::Android;
        Stage().Load(scene);
        Play(1);
        list().Initialize();
        list().Show();
    }

    GameManager& director() { return *GameManager::Instance(); }
    UI::UIView& list() { return Find<UI::UIView>("Rows Canvas/List"); }
};

} // namespace Ravelnor::CurrentGame
