#pragma once

#include <cstdint>

namespace Ravelnor::Engine {

/// What the running game holds at one moment: a count of each kind of thing that could pile up over a long game
/// without anyone seeing it. Taking one walks the scene and the events once and asks the allocator, so it is cheap
/// enough to take every few seconds of play, though not every frame.
struct Census {
    int ActiveObjects = 0; ///< scene objects, the library's templates among the inactive
    int InactiveObjects = 0;
    int Routines = 0;          ///< running
    int Waits = 0;             ///< held by the scheduler, including those of stopped routines not yet passed over
    int Tweens = 0;            ///< playing, or kept to be played again
    int Subscriptions = 0;     ///< to events, by owners that live
    int HeldSubscriptions = 0; ///< also those whose owners are gone and that are not yet swept away
    int Handles = 0;           ///< every object that a Ref can name: components, routines, tweens, systems and the rest
    std::int64_t HeapBytes = -1;     ///< allocated and not yet freed, or -1 where the allocator cannot tell
    std::int64_t ResidentBytes = -1; ///< the memory the process has from the system, or -1 where that is unknown

    /// Of the running game, and of the whole process for handles, subscriptions and memory.
    static Census Take();
};

} // namespace Ravelnor::Engine
