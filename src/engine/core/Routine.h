#pragma once

#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"

#include <type_traits>
#include <utility>

namespace Ravelnor::Engine {

class Routine;
class RoutineOwner;
class RoutinePromise;
class RunningRoutine;

/// Names a started routine. Once the routine has ended the handle is stale, and everything done with it is harmless.
/// `co_await handle` waits for the routine to end.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;

    /// Ends the routine. One that is executing at this moment runs on to its next wait and ends there.
    void Stop() const;

private:
    friend class Scheduler;
    explicit RoutineHandle(Ref<RunningRoutine> running) : routine(running) {}

    Ref<RunningRoutine> routine;
};

/// A stretch of time for a routine to `co_await`. Made by the functions below.
struct Delay {
    enum class Kind { GameTime, RealTime, EndOfFrame };
    Kind Until;
    double Seconds;
};

/// A wait of zero or less lasts one frame. Lateness of up to a frame is taken off the routine's next wait.
constexpr Delay Wait(double seconds) {
    return {Delay::Kind::GameTime, seconds};
}
constexpr Delay WaitRealTime(double seconds) {
    return {Delay::Kind::RealTime, seconds};
}
constexpr Delay WaitForNextFrame() {
    return Wait(0);
}
constexpr Delay WaitForEndOfFrame() {
    return {Delay::Kind::EndOfFrame, 0};
}

/// A function that can wait: a coroutine, made unstarted, for a component's StartRoutine to run.
///
///     Routine Door::swing(Ref<Unit> opener, float seconds) {
///         co_await Wait(seconds);
///         co_await creak();     // another routine, run to its end under the same owner and stopped with this one
///     }
///
/// Arguments are taken by value, and whatever is used after a wait is held by Ref. `this` stays valid, because a
/// routine ends when the component whose method it is is destroyed. Never make a routine of a capturing lambda, and
/// never write a lambda or a braced temporary inside a co_await expression: g++ 12 destroys those twice.
class [[nodiscard]] Routine {
public:
    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (frame)
            frame.destroy();
    }

private:
    friend class RoutinePromise;
    friend class Scheduler;
    explicit Routine(CoroutineHandle<RoutinePromise> handle) : frame(handle) {}

    CoroutineHandle<RoutinePromise> frame;
};

/// The part of a routine that the compiler talks to. It hands every wait to the Scheduler.
class RoutinePromise {
public:
    RoutinePromise() = default;
    template <class First, class... Rest>
    explicit RoutinePromise(First& first, Rest&...) {
        if constexpr (std::is_convertible_v<std::remove_reference_t<First>*, const RoutineOwner*>) {
            subject = first;
            hasSubject = true;
        }
    }

    struct Awaiter {
        bool Ready;
        bool await_ready() const noexcept { return Ready; }
        void await_suspend(CoroutineHandle<>) const noexcept {}
        void await_resume() const noexcept {}
    };

    Routine get_return_object() { return Routine(CoroutineHandle<RoutinePromise>::from_promise(*this)); }
    SuspendAlways initial_suspend() const noexcept { return {}; }
    SuspendAlways final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() const;

    Awaiter await_transform(Delay delay);
    Awaiter await_transform(const RoutineHandle& other);
    Awaiter await_transform(Routine&& inner);

private:
    friend class Scheduler;

    RunningRoutine* running = nullptr;
    Ref<const RoutineOwner> subject; // the object whose method this is
    bool hasSubject = false;
};

template <class First = void, class... Rest>
constexpr bool TakesArgumentsByValue = (!std::is_reference_v<Rest> && ...);

} // namespace Ravelnor::Engine

template <class... Parameters>
struct RAVELNOR_COROUTINE_NAMESPACE::coroutine_traits<Ravelnor::Engine::Routine, Parameters...> {
    // The first parameter is the object of a method, which is always a reference.
    static_assert(Ravelnor::Engine::TakesArgumentsByValue<Parameters...>,
                  "a routine outlives its call: take its arguments by value, and objects by Ref");
    using promise_type = Ravelnor::Engine::RoutinePromise;
};
