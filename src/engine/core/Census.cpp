#include "engine/core/Census.h"

#include "engine/core/EventBase.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"

#include <cstddef>
#include <fstream>

#ifdef __EMSCRIPTEN__
#include <emscripten/heap.h>
#include <malloc.h>
#elif defined(__SANITIZE_ADDRESS__)
#include <unistd.h>
// The address sanitizer's runtime keeps its own heap and answers for it; g++ ships no header that declares this.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#include <unistd.h>
#endif

namespace Ravelnor::Engine {

namespace {

std::int64_t heapBytes() {
#ifdef __EMSCRIPTEN__
    return mallinfo().uordblks;
#elif defined(__SANITIZE_ADDRESS__)
    return static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
#elif defined(__GLIBC__)
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<std::int64_t>(heap.uordblks + heap.hblkhd); // small blocks, and those mapped on their own
#else
    return -1;
#endif
}

std::int64_t residentBytes() {
#ifdef __EMSCRIPTEN__
    return static_cast<std::int64_t>(emscripten_get_heap_size()); // the memory only grows
#else
    std::ifstream statm("/proc/self/statm"); // in pages: the whole size, then what is resident
    std::int64_t size = 0;
    std::int64_t resident = 0;
    if (!(statm >> size >> resident))
        return -1;
    return resident * sysconf(_SC_PAGESIZE);
#endif
}

} // namespace

Census Census::Take() {
    Census census;
    Runtime& run = Runtime::Current();
    for (const auto& top : run.GetScene().TopObjects())
        top->Walk(Search::IncludeInactive, [&](const SceneObject& object) {
            ++(object.IsActive() ? census.ActiveObjects : census.InactiveObjects);
            return false;
        });
    census.Routines = run.Routines().RunningCount();
    census.Waits = run.Routines().WaitCount();
    census.Tweens = Tweens::LiveCount();
    const EventBase::Subscriptions subscriptions = EventBase::CountAll();
    census.Subscriptions = subscriptions.Living;
    census.HeldSubscriptions = subscriptions.Held;
    census.Handles = Object::LiveCount();
    census.HeapBytes = heapBytes();
    census.ResidentBytes = residentBytes();
    return census;
}

} // namespace Ravelnor::Engine
