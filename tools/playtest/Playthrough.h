#pragma once

#include "engine/core/Clock.h"
#include "host/Application.h"
#include "host/FileSettings.h"

#include <memory>

namespace Ravelnor::Playtest {

class Photographer;

/// The real game on a simulated clock, for a script's commands to work on. It may be closed and started again any
/// number of times, on the same data. An exception that escapes into the engine is thrown on from the frame it was in.
class Playthrough {
public:
    static constexpr double FrameSeconds = 1.0 / 60;

    Playthrough(Hosts::LaunchOptions launchOptions, DateTime startTime);
    ~Playthrough();

    /// Starts the game and plays through the first frame of the game scene.
    void Start();
    void Close();
    bool IsRunning() const { return application != nullptr; }

    /// The seed that the first start was given. Each later start takes the next.
    std::uint64_t Seed() const { return firstSeed; }

    /// The time that frames have covered, over every start: not the time away or closed.
    double PlayedSeconds() const { return playedSeconds; }

    void Frame();
    void Play(double seconds);

    /// The game goes to the background for so long.
    void Away(double seconds);

    /// It is closed for so long.
    void Restart(double seconds);

    /// The calendar jumps, and no time passes for the game.
    void MoveClock(double seconds) { calendar.Advance(seconds); }

    void SaveScreenshot(const std::string& file);

    /// Throws what has escaped into the engine since the last call, if anything.
    void ThrowFailures();

    /// All that were logged, over every start.
    const std::vector<std::string>& Warnings() const { return warnings; }

private:
    void reachGameScene();

    Hosts::Product product = Hosts::ThisProduct();
    Hosts::LaunchOptions options;
    std::uint64_t firstSeed;
    SimulatedClock calendar;
    double playedSeconds = 0;
    double secondsWithoutFrames = 0;
    std::vector<std::string> warnings;
    std::vector<std::string> failures;
    std::unique_ptr<Assets> pack;
    std::unique_ptr<Photographer> photographer; // made for the first screenshot
    std::unique_ptr<Hosts::FileSettings> settings;
    std::unique_ptr<Hosts::Application> application;
};

} // namespace Ravelnor::Playtest
