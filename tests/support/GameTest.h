#pragma once

#include "engine/Engine.h"
#include "engine/core/Clock.h"
#include "engine/core/Runtime.h"
#include "engine/core/StoredSettings.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace Ravelnor {

/// A running game with an empty scene, a simulated clock, settings in memory and the tests' pack, which holds the
/// game's content and that of tests/fixtures. An exception that escapes into the engine fails the test, unless the
/// test takes it with TakeFailures.
class GameTest : public testing::Test {
protected:
    static constexpr double FrameSeconds = 1.0 / 60;

    GameTest();
    ~GameTest() override;

public:
    /// The tests' pack, read once.
    static Assets& Pack();

protected:
    Runtime& Game() { return *runtime; }
    Scene& Stage() { return runtime->GetScene(); }

    /// A new component on a new object at the top of the scene.
    template <class T>
    T& Make(std::string name = "Object") {
        return Stage().Create(std::move(name)).Add<T>();
    }

    /// The component on the object with this path, active or not.
    template <class T>
    T& Find(std::string_view path) {
        return Require(Require(Stage().Find(path, Search::IncludeInactive)).Get<T>());
    }

    void Frame(double seconds = FrameSeconds);

    /// Plays for this long, at 60 frames a second.
    void Play(double seconds);

    /// Quits, moves the clock on and starts again with an empty scene on the same stored settings.
    void Restart(double secondsAway = 0);

    std::vector<std::string> TakeFailures() { return std::exchange(failures, {}); }

    SimulatedClock Calendar;
    StoredSettings Settings;
    std::vector<std::string> Messages;   ///< also the exceptions that the code caught itself
    std::vector<std::string> Exceptions; ///< only those
    std::vector<std::string> Warnings;

private:
    void start(Screen display);

    std::vector<std::string> failures;
    std::unique_ptr<Runtime> runtime;
};

} // namespace Ravelnor
