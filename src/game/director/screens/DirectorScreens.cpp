#include "game/director/screens/DirectorScreens.h"

#include "engine/core/Runtime.h"
#include "engine/scene/Scene.h"

namespace Ravelnor::CurrentGame {

namespace {

struct NoScreens : System, DirectorScreens {};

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
