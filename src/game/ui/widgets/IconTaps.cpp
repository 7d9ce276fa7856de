/*
 * Looks for the tap handler in the Runtime first, then in the scene.
 */
#include "game/ui/widgets/IconTaps.h"

#include "engine/core/Runtime.h"
#include "engine/scene/Scene.h"

namespace Ravelnor::CurrentGame {

IconTaps* IconTaps::Current() {
    Runtime& runtime = Runtime::Current();
    if (IconTaps* provided = runtime.Find<IconTaps>())
        return provided;
    IconTaps* inScene = Scene::Current().FindFirst<IconTaps>();
    // A miss is not stored, so later calls search again.
    if (inScene)
        runtime.Provide(*inScene);
    return inScene;
}

} // namespace Ravelnor::CurrentGame
