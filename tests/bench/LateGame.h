#pragma once

#include "engine/core/Clock.h"
#include "engine/graphics/DrawList.h"
#include "host/Application.h"
#include "host/FileSettings.h"
#include "host/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace Ravelnor::Bench {

/// The shipped game as a phone plays it on a simulated clock, from a copy of the late game's data folder, a second
/// into the game scene. Nothing is drawn unless a benchmark asks for the draw list.
class LateGame : public testing::Test {
public:
    static constexpr double FrameSeconds = 1.0 / 60;

    /// Just after the late game was left: its script plays a quarter of an hour from playtest's usual start.
    static constexpr std::string_view ResumeTime = "2026-03-03T10:16:00Z";

    /// The data folder that the late game was made in; empty where the build has none, and a new game is played.
    static std::filesystem::path LateFolder();

    /// A copy of the late game's data folder in a new temporary folder.
    static void CopyLateFolder(const std::filesystem::path& to);

    /// The shipped pack, read once.
    static Assets& Pack();

protected:
    LateGame();
    ~LateGame() override;

    Runtime& Game() { return application->Game(); }
    Hosts::FileSettings& Settings() { return *settings; }
    const std::filesystem::path& DataFolder() const { return folder.Path; }

    /// Ends the game and starts it again on a new copy of the late game, as a player's next session.
    void StartAfresh();

    void Frame();
    void Play(double seconds);

    /// The processor time of one frame together with its draw list, which Picture then holds.
    double DrawnFrame();

    DrawList Picture;

private:
    void start();

    Hosts::TemporaryFolder folder;
    SimulatedClock calendar;
    std::vector<std::string> failures;
    std::unique_ptr<Hosts::FileSettings> settings;
    std::unique_ptr<Hosts::Application> application;
};

} // namespace Ravelnor::Bench
