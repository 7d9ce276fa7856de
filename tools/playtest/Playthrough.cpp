/*
 * Runs the real application frame by frame on a calendar that moves only when told to. Start
 * builds the application and plays frames until the game scene is there; Play, Away and Restart
 * all come down to Frame. Failures that the engine logs are collected by the log sink and thrown
 * once the frame or the closing is over. Start must come before the calls that use the
 * application, as they do not check for it.
 */
#include "playtest/Playthrough.h"

#include "engine/assets/Assets.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "playtest/Photographer.h"

#include <iostream>

namespace Ravelnor::Playtest {

namespace {

constexpr double LongestLoadSeconds = 60;

} // namespace

// The seed is read from the member, which is initialised first, because the parameter has been
// moved from by then.
Playthrough::Playthrough(Hosts::LaunchOptions launchOptions, DateTime startTime)
    : options(std::move(launchOptions)), firstSeed(options.Seed), pack(Assets::FromFile(product.PackPath())) {
    calendar.Now = startTime;
    Log::SetSink([this](Log::Level level, std::string_view text) {
        if (level == Log::Level::Failure) {
            failures.emplace_back(text);
        } else if (level == Log::Level::Warning) {
            warnings.emplace_back(text);
            std::cerr << "warning: " << text << "\n";
        }
    });
}

// The application goes while the sink still stands, so that what it logs on its way out has
// somewhere to go. The sink captures this object and must not outlive it.
Playthrough::~Playthrough() {
    application.reset();
    Log::SetSink(nullptr);
}

void Playthrough::Start() {
    settings = std::make_unique<Hosts::FileSettings>(options.DataFolder, Log::LogWarning);
    application = std::make_unique<Hosts::Application>(product, options, Hosts::Equipment{calendar, *settings, *pack});
    ++options.Seed; // a player's next start does not repeat the rolls of the last
    secondsWithoutFrames = 0;
    application->Start();
    reachGameScene();
}

// The application was given a reference to the settings, so it is destroyed before them. Failures
// are thrown last, when the game is already closed.
void Playthrough::Close() {
    application->Close();
    application.reset();
    settings.reset();
    ThrowFailures();
}

void Playthrough::Frame() {
    calendar.Advance(FrameSeconds);
    playedSeconds += FrameSeconds;
    // The exchange hands over time away just once: after 30 s away this frame lasts 30 s and a
    // sixtieth, while playedSeconds grows by the sixtieth alone.
    application->Game().Frame(FrameSeconds + std::exchange(secondsWithoutFrames, 0));
    ThrowFailures();
}

void Playthrough::Play(double seconds) {
    // Rounds to whole frames: 0.5 s is 30 of them, and 0.005 s is none.
    for (auto frames = SaturatingCast<std::int64_t>(std::round(seconds / FrameSeconds)); frames > 0; --frames)
        Frame();
}

void Playthrough::Away(double seconds) {
    application->SetInBackground(true);
    calendar.Advance(seconds);
    secondsWithoutFrames = seconds;
    application->SetInBackground(false);
    Frame();
}

void Playthrough::Restart(double seconds) {
    Close();
    calendar.Advance(seconds);
    Start();
}

void Playthrough::SaveScreenshot(const std::string& file) {
    if (!photographer)
        photographer = std::make_unique<Photographer>();
    photographer->Save(file);
}

void Playthrough::ThrowFailures() {
    std::string text;
    // The list is emptied before the throw, so a failure is reported once and does not spoil a
    // later frame.
    for (const std::string& failure : std::exchange(failures, {}))
        text += (text.empty() ? "" : "\n") + failure;
    if (!text.empty())
        throw std::runtime_error(text);
}

void Playthrough::reachGameScene() {
    do {
        if (application->Game().Timing().RealTime > LongestLoadSeconds)
            throw std::runtime_error(
                Format("the scene {} did not begin within {} seconds", product.GameScene, LongestLoadSeconds));
        Frame();
    } while (Scene::Current().Name() != product.GameScene);
}

} // namespace Ravelnor::Playtest
