/*
 * Ties names used in content to the engine's component types, and leaves those of the canvas to
 * RegisterCanvasComponents.
 */
#include "engine/EngineComponents.h"

#include "engine/audio/AudioSource.h"
#include "engine/canvas/CanvasComponents.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/FrameAnimator.h"
#include "engine/graphics/SortingGroup.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace Ravelnor::Engine {

// The strings are what content is written with, so a class can be renamed freely while its string
// has to stay as it is.
void RegisterEngineComponents() {
    ComponentTypes::Add<Camera>("Camera");
    ComponentTypes::Add<FrameAnimator>("FrameAnimator");
    ComponentTypes::Add<SkeletonAnimation>("SkeletonAnimation");
    ComponentTypes::Add<SortingGroup>("SortingGroup");
    ComponentTypes::Add<SpriteRenderer>("SpriteRenderer");
    ComponentTypes::Add<AudioSource>("AudioSource");
    RegisterCanvasComponents();
}

} // namespace Ravelnor::Engine
