#pragma once

#include "engine/core/Object.h"

namespace Ravelnor::Engine {

/// The moments of a frame at which systems run, in order.
enum class Phase {
    Input,     ///< before components start and update
    Tweens,    ///< after they update, before routines resume
    Services,  ///< after routines: answers from outside arrive
    Animation, ///< skeletons, flip-books and sound follow what the game decided
    Layout,    ///< last, after destruction: the frame is ready to be drawn
};

/// State that exists once in a running game and goes with it, such as the list of tweens or a singleton's instance.
/// Runtime::Use makes it on first need; it outlives the scene.
class System : public Object {
public:
    virtual void Run(Phase) {}
};

} // namespace Ravelnor::Engine
