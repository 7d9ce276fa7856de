#include "game/director/screens/DirectorScreens.h"

#include "engine/core/Runtime.h"
#include "engine/scene/Scene.h"
#include "framework/gamesystems/stats/Stat.h"
#include "game/director/GameManager.h"

namespace Ravelnor::CurrentGame {

namespace {

/// A game without screens still pays what the player earned while away, as the dialog would without a video.
struct NoScreens : System, DirectorScreens {
    void ShowOfflineGains(const OfflineGains& gains) override {
        GameManager::Instance()->Balance(StatCode::Gold).Add(gains.Gold, true);
    }
};

} // namespace

DirectorScreens& DirectorScreens::Current() {
    Runtime& runtime = Runtime::Current();
    if (DirectorScreens* provided = runtime.Find<DirectorScreens>())
        return *provided;

    DirectorScreens* inScene = Scene::Current().FindFirst<DirectorScreens>();
    DirectorScreens& screens = inScene ? *inScene : runtime.Use<NoScreens>();
    runtime.Provide(screens);
    return screens;
}

} // namespace Ravelnor::CurrentGame
