#pragma once

#include "engine/core/Errors.h"
#include "engine/core/FrameTiming.h"
#include "engine/core/Host.h"
#include "engine/core/Random.h"
#include "engine/core/System.h"

#include <memory>
#include <vector>

namespace Ravelnor::Engine {

class Scene;
class Scheduler;

/// One run of the game, from start to quit: its scene, routines, systems and time. The host makes one, calls Frame
/// again and again, and draws in between. One exists at a time, and a process can make any number in turn.
class Runtime {
public:
    explicit Runtime(const Host& host);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    static Runtime& Current() { return Require(current); }

    float TimeScale = 1;
    Random Chance;

    /// What the game asks of the device. The host honours them where it can.
    int TargetFrameRate = 60;
    bool KeepScreenAwake = false;

    /// Plays one frame, given the real time since the last.
    void Frame(double realSeconds);

    /// Tell the active components that the application goes to the background, returns, or is about to end.
    /// Pausing and quitting also write the stored settings.
    void SetPaused(bool paused);
    void Quit();
    bool IsPaused() const { return isPaused; }

    Host& GetHost() { return host; }
    Scene& GetScene() { return *scene; }
    Scheduler& Routines() { return *scheduler; }
    const FrameTiming& Timing() const { return timing; }

    /// This run's one system of a type, made on first use.
    template <class T>
    T& Use() {
        if (T* existing = Find<T>())
            return *existing;
        auto system = std::make_unique<T>();
        T& made = *system;
        systems.push_back(std::move(system));
        Provide(made);
        return made;
    }

    /// Lends the game a device or service that outlives this run. Name the interface: Provide<AudioDevice>(device).
    template <class T>
    void Provide(T& provided) {
        setProvided(keyOf<T>(), &provided);
    }

    /// What was provided, or the system in use, under exactly this type; else null.
    template <class T>
    T* Find() const {
        const std::size_t key = keyOf<T>();
        return key < byType.size() ? static_cast<T*>(byType[key]) : nullptr;
    }

private:
    template <class T>
    static std::size_t keyOf() {
        static const std::size_t key = keyCount++;
        return key;
    }
    void setProvided(std::size_t key, void* provided);
    void run(Phase phase);

    static inline Runtime* current = nullptr;
    static inline std::size_t keyCount = 0;

    Host host;
    FrameTiming timing;
    bool isPaused = false;
    std::vector<void*> byType;
    std::vector<std::unique_ptr<System>> systems;
    std::unique_ptr<Scheduler> scheduler;
    std::unique_ptr<Scene> scene;
};

} // namespace Ravelnor::Engine
