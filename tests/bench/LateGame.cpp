/*
 * Runs the whole application in the test process on a clock that moves only when told to. The
 * constructor and StartAfresh share start(), which lays out the save, sets the clock, builds the
 * settings and then the application on top of them, and steps frames until the game scene is up.
 * Frame moves the calendar and the game by the same step, and Play and DrawnFrame go through it.
 * Failures in the log gather in a list that the destructor turns into test failures.
 */
#include "bench/LateGame.h"

#include "bench/Figures.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/graphics/Drawing.h"
#include "engine/scene/Scene.h"

namespace Ravelnor::Bench {

namespace {

constexpr double LongestLoadSeconds = 60;
constexpr double SettlingSeconds = 1;

} // namespace

LateGame::LateGame() {
    // Set before start(), so that failures logged while loading are kept too.
    Log::SetSink([this](Log::Level level, std::string_view text) {
        if (level == Log::Level::Failure)
            failures.emplace_back(text);
    });
    start();
}

void LateGame::StartAfresh() {
    // The application was built on *settings, so it goes first.
    application.reset();
    settings.reset();
    // Emptied because copy_file fails when the target is already there.
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path))
        std::filesystem::remove_all(entry.path());
    start();
}

void LateGame::start() {
    CopyLateFolder(folder.Path);
    calendar.Now = *DateTime::Parse(ResumeTime);
    settings = std::make_unique<Hosts::FileSettings>(folder.Path, [](const std::string&) {});
    const Hosts::Product product = Hosts::ThisProduct();
    Hosts::LaunchOptions options;
    options.DataFolder = folder.Path;
    application = std::make_unique<Hosts::Application>(product, options, Hosts::Equipment{calendar, *settings, Pack()});
    application->Start();
    while (Scene::Current().Name() != product.GameScene && Game().Timing().RealTime < LongestLoadSeconds)
        Frame();
    Play(SettlingSeconds);
}

LateGame::~LateGame() {
    // Ended while the sink is still set, so failures logged at its end count as well.
    application.reset();
    Log::SetSink(nullptr);
    for (const std::string& failure : failures)
        ADD_FAILURE() << failure;
}

std::filesystem::path LateGame::LateFolder() {
    return LATE_GAME;
}

void LateGame::CopyLateFolder(const std::filesystem::path& to) {
    if (!LateFolder().empty())
        std::filesystem::copy_file(LateFolder() / Hosts::FileSettings::FileName, to / Hosts::FileSettings::FileName);
}

Assets& LateGame::Pack() {
    static const std::unique_ptr<Assets> pack = Assets::FromFile(GAME_PACK);
    return *pack;
}

void LateGame::Frame() {
    calendar.Advance(FrameSeconds);
    Game().Frame(FrameSeconds);
}

void LateGame::Play(double seconds) {
    // Rounded, since one second divided by a sixtieth may come out just under 60 and lose a frame.
    for (auto frames = std::llround(seconds / FrameSeconds); frames > 0; --frames)
        Frame();
}

double LateGame::DrawnFrame() {
    return CpuMilliseconds([this] {
        Frame();
        DrawFrame(Picture);
    });
}

} // namespace Ravelnor::Bench
