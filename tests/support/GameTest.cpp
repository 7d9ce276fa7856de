/*
 * Runs the engine for a test and sorts what it logs into lists. The constructor installs the log
 * sink before the runtime starts, and the destructor turns the failures still held into test
 * failures.
 */
#include "support/GameTest.h"

#include "engine/EngineComponents.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace Ravelnor {

GameTest::GameTest() {
    RegisterEngineComponents();
    Log::SetSink([this](Log::Level level, std::string_view text) {
        auto& list = level == Log::Level::Failure ? failures : level == Log::Level::Warning ? Warnings : Messages;
        list.emplace_back(text);
        if (level == Log::Level::Exception)
            Exceptions.emplace_back(text);
    });
    start({});
}

GameTest::~GameTest() {
    // The runtime goes first, while the sink still listens, so that what it logs on its way out is
    // counted too.
    runtime.reset();
    Log::SetSink(nullptr);
    for (const std::string& failure : failures)
        ADD_FAILURE() << failure;
}

void GameTest::Frame(double seconds) {
    Calendar.Advance(seconds);
    runtime->Frame(seconds);
}

void GameTest::Play(double seconds) {
    // Rounds to whole frames: 0.06 s is 3.6 frames and plays 4.
    for (auto frames = std::llround(seconds / FrameSeconds); frames > 0; --frames)
        Frame();
}

void GameTest::Restart(double secondsAway) {
    // Read while the old runtime still stands, so that the new one gets the same screen.
    const Screen display = Screen::Current();
    runtime->Quit();
    runtime.reset();
    Calendar.Advance(secondsAway);
    start(display);
}

Assets& GameTest::Pack() {
    static const std::unique_ptr<Assets> pack = Assets::FromFile(TEST_PACK);
    return *pack;
}

void GameTest::start(Screen display) {
    runtime = std::make_unique<Runtime>(Host{Calendar, Settings, Pack(), display});
}

} // namespace Ravelnor
