/*
 * Measures how fast and small the late game is: its running speed and memory, its battles, the
 * opening of its screens, its saves, its start-up and the gzipped size of the browser edition.
 * Each figure goes to Report with the budget it is held to. The playtest figures come from a
 * separate process, while the LateGameBench tests drive the application of the LateGame fixture in
 * this one. The start-up test builds its own application, so that reading the pack is part of what
 * it times. Times are processor time unless a label says otherwise, and a median stands for the
 * typical frame or opening.
 */
#include "bench/Figures.h"
#include "bench/LateGame.h"
#include "engine/assets/Assets.h"
#include "engine/canvas/Label.h"
#include "engine/core/Format.h"
#include "engine/graphics/Drawing.h"
#include "engine/scene/Scene.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/ui/UIView.h"
#include "framework/utilities/PersistManager.h"
#include "game/battle/party/Party.h"
#include "game/director/GameManager.h"
#include "game/director/screens/PortalInfoBattleViewType.h"
#include "game/ui/heroes/HeroViewType.h"
#include "game/ui/heroes/UIHeroInfoView.h"
#include "game/ui/heroes/UIHeroView.h"
#include "game/ui/heroes/UISelectLoadoutView.h"
#include "game/ui/heroes/UIStatsInfoView.h"
#include "game/ui/portals/UIEssenceUpgradesView.h"
#include "game/ui/shell/MainView.h"
#include "game/ui/shell/UIManager.h"
#include "game/ui/shell/dialogs/UIModalGuardianView.h"
#include "game/ui/shell/dialogs/UIModalSettingsView.h"
#include "game/ui/widgets/store/StoreViewType.h"
#include "game/world/WorldManager.h"
#include "game/world/constants/GameIdentifiers.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <thread>

// POSIX leaves it to the program to declare this; the spawned playtest is given the same
// environment.
extern char** environ;

namespace Ravelnor::Bench {
namespace {

using CurrentGame::GameManager;
using CurrentGame::MainView;
using CurrentGame::UIManager;
using CurrentGame::WorldManager;
using GameSystems::Leveler;

constexpr double SpeedSeconds = 600;
// Twenty seconds of play at sixty frames a second.
constexpr int BattleFrames = 1200;
constexpr double BattleSettlingSeconds = 5;
constexpr int StageFrames = 600;
// The party may move on while it is measured, so a measurement meant for stage 100 still counts
// anywhere from 70 to 130.
constexpr int NearStages = 30;
constexpr int Sessions = 3;
// With three sessions this gives each screen 3 first openings and 12 repeated ones.
constexpr int Openings = 5;
constexpr double ScreenSettlingSeconds = 1;
constexpr int Saves = 20;
// The status line is itself a high-water mark, so a pause between two looks hides no peak; what
// can be missed is growth in the last moments before the process ends.
constexpr std::chrono::milliseconds PeakPollInterval{2};
constexpr double LongestLoadSeconds = 60;
// The label on the loading scene whose text tells the start-up test how far the title has come.
constexpr std::string_view LoadingNumber = "Canvas/Bar/Number";

/// What a process took, as its parent sees it once it has ended.
struct Usage {
    // User and system time together.
    double CpuSeconds = 0;
    // In units of 1024 kilobytes.
    double PeakMegabytes = 0;
};

/// The most memory that a running process has held, as its status tells.
double highWaterKilobytes(pid_t process) {
    std::ifstream status(Format("/proc/{}/status", process));
    // A line such as "VmHWM:   51200 kB" gives 51200: strtod skips the blanks after the colon and
    // stops at the unit.
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:"))
            return std::strtod(line.c_str() + line.find(':') + 1, nullptr);
    // A process that has ended but has not been waited for has no such line. Zero then leaves the
    // caller's maximum as it was.
    return 0;
}

/// Plays a script with the real playtest program, on its own copy of the late game.
Usage playScript(const std::string& script) {
    const Hosts::TemporaryFolder place;
    const std::filesystem::path data = place.Path / "data", file = place.Path / "script.play";
    // Made first, because copy_file does not create the folder that it copies into.
    std::filesystem::create_directory(data);
    LateGame::CopyLateFolder(data);
    // The unnamed stream closes at the end of this statement, so the script is complete before
    // playtest starts to read it.
    std::ofstream(file) << script;
    const std::string dataFolder = data.string(), scriptFile = file.string();
    std::vector<std::string> words = {PLAYTEST,  "--data-dir", dataFolder, "--clock", std::string(LateGame::ResumeTime),
                                      scriptFile};
    // posix_spawn takes pointers to writable characters, ended by a null pointer. They point into
    // the strings of words, which must neither change nor go away until the call is done.
    std::vector<char*> arguments;
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    pid_t child = 0;
    if (posix_spawn(&child, PLAYTEST, nullptr, nullptr, arguments.data(), environ) != 0)
        throw std::runtime_error("playtest did not start");
    // The peak that the kernel reports for a spawned child begins at its parent's, so the child's own is read
    // while it runs.
    int status = 0;
    // Filled in by the wait4 call that collects the child, with that child's own times.
    rusage used{};
    double peakKilobytes = 0;
    pid_t ended = 0;
    // With WNOHANG the call gives 0 while the child runs, its id once it has ended and -1 on an
    // error, so both of the latter leave the loop.
    while ((ended = wait4(child, &status, WNOHANG, &used)) == 0) {
        peakKilobytes = std::max(peakKilobytes, highWaterKilobytes(child));
        std::this_thread::sleep_for(PeakPollInterval);
    }
    // A failed wait, an end by a signal and an exit code other than zero all count as failures.
    // The figures gathered so far are returned all the same.
    if (ended != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        ADD_FAILURE() << "playtest failed on: " << script;
    // Two seconds and 250000 microseconds become 2.25.
    const auto seconds = [](timeval time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return {seconds(used.ru_utime) + seconds(used.ru_stime), peakKilobytes / 1024};
}

TEST(PlaytestBench, PlaysTheLateGameFastAndSmall) {
    // Both runs pay for starting the process and loading the game, so their difference is the cost
    // of SpeedSeconds of play alone. With 0.5 s for the brief run and 0.7 s for the longer one,
    // 600 / 0.2 gives 3000 times real time.
    const Usage brief = playScript("wait 1\n");
    const Usage longer = playScript(Format("wait {}\n", SpeedSeconds + 1));
    Report("playtest speed, late game, nothing drawn", SpeedSeconds / (longer.CpuSeconds - brief.CpuSeconds), 2000,
           "x real time", Budget::Least);
    // Taken from the longer run, which has had ten minutes more in which to grow.
    Report("memory, late game, nothing drawn (peak of playtest)", longer.PeakMegabytes, 80, "MB");
}

// Adds the managers and the measurements that several tests share. The managers are asked for at
// each call instead of being kept, because StartAfresh replaces the application.
class LateGameBench : public LateGame {
protected:
    GameManager& director() { return *GameManager::Instance(); }
    UIManager& hub() { return *UIManager::Instance(); }

    /// The processor time of so many frames in a row, each with its draw list.
    std::vector<double> drawnFrames(int count) {
        // Afterwards Picture still holds the draw list of the last frame, which the battle test
        // counts its batches from.
        std::vector<double> taken;
        for (int frame = 0; frame < count; ++frame)
            taken.push_back(DrawnFrame());
        return taken;
    }

    /// The main view whose list shows the most rows, and its name.
    std::pair<int, std::string> fullestList() {
        const std::pair<int, std::string> lists[] = {{MainView::Heroes, "the heroes list"},
                                                     {MainView::Upgrades, "the upgrades list"},
                                                     {MainView::Gear, "the gear list"},
                                                     {MainView::Quests, "the quests list"},
                                                     {MainView::Store, "the store"}};
        std::pair<int, std::string> fullest = lists[0];
        // Below any real count, so the first list is taken even if it shows no labels.
        int mostLabels = -1;
        for (const auto& list : lists) {
            hub().ShowMainView(list.first);
            // The view gets a second to fill before its labels are counted.
            Play(ScreenSettlingSeconds);
            // Labels stand in for rows, and those of the rest of the interface are counted with
            // them. That part matters little, since the counts are only compared with one another.
            const int labels = Count(Scene::Current().Find("Interface")->GetAllInChildren<Label>());
            if (labels > mostLabels)
                std::tie(mostLabels, fullest) = std::pair(labels, list);
        }
        // The last view tried, the store, is still open here, so the caller has to show the
        // fullest one itself.
        return fullest;
    }
};

// Plays the same number of frames at each of three places with the fullest list open, and reports
// the place whose median frame costs the most.
TEST_F(LateGameBench, TheBusiestBattleWithAFullListOpen) {
    const auto [list, listName] = fullestList();
    hub().ShowMainView(list);
    // An empty location means no portal: the party is measured where the save resumes. That place
    // has to come first, since the other two move the party away.
    const std::vector<std::pair<std::string, std::string>> places = {
        {"the main world", ""},
        {"the raid", WorldManager::GetCurrentRaid()},
        {"the third dungeon", CurrentGame::GameIdentifiers::Dungeons::Three_Animosity},
    };
    std::string busiest;
    std::vector<double> busiestFrames;
    int busiestCalls = 0;
    for (const auto& [name, location] : places) {
        if (!location.empty()) {
            director().PortalToLocation(location);
            Play(BattleSettlingSeconds);
            // A portal that did not open would leave the party where it was, and the figures would
            // then belong to another place than the label says.
            EXPECT_EQ(WorldManager::Instance()->CurrentLocation, location) << "the party did not reach " << name;
        }
        const std::vector<double> frames = drawnFrames(BattleFrames);
        // On the first pass busiestFrames is still empty, so this relies on Percentile ranking an
        // empty list below real frames.
        if (Percentile(frames, 0.5) > Percentile(busiestFrames, 0.5)) {
            busiest = name;
            busiestFrames = frames;
            // Counted now, as the next place overwrites Picture. It is the count of the last frame
            // drawn here, not of the median one.
            busiestCalls = Count(Picture.Batches());
        }
    }
    Report(Format("busiest battle ({}), {} open: update and draw list, median", busiest, listName),
           Percentile(busiestFrames, 0.5), 0.15, "ms");
    // Of 1200 frames about 12 may take longer than this.
    Report("  99th percentile", Percentile(busiestFrames, 0.99), 4, "ms");
    Report("  draw calls", busiestCalls, 30, "");
}

// Compares two stages within one session, so the speed of the machine cancels out: 0.12 ms late
// against 0.10 ms early reports 1.2.
TEST_F(LateGameBench, AFrameLateInTheWorldCostsNoMoreThanAnEarlyOne) {
    const auto medianAt = [this](int stage) {
        GameManager::MainWorldLevel().SetLevel(stage, true, true);
        // The jump to another stage has its own cost, which these seconds keep out of the median.
        Play(BattleSettlingSeconds);
        const double median = Percentile(drawnFrames(StageFrames), 0.5);
        EXPECT_NEAR(GameManager::MainWorldLevel().CurrentLevel, stage, NearStages) << "the party fought elsewhere";
        return median;
    };
    // Initialised from left to right, so stage 100 is measured before stage 2000.
    const double early = medianAt(100), late = medianAt(2000);
    Report("a frame at stage 2000 against one at stage 100", late / early, 1.5, "x");
}

// Opens each screen many times from the same starting point, keeps first openings apart from
// repeated ones, and reports the slowest of either kind by its median.
TEST_F(LateGameBench, OpeningAnyScreen) {
    // A function and not a reference, because the openers below outlive a session and StartAfresh
    // brings new heroes and guardians.
    const auto hero = [&]() -> Leveler& { return *director().HeroesActive->Levelers().front(); };
    const auto guardian = [&]() -> Leveler& { return *director().Guardians.front(); };
    using Opener = std::function<void()>;
    const std::vector<std::pair<std::string, Opener>> screens = {
        {"heroes", [&] { hub().ShowMainView(MainView::Heroes); }},
        {"heroes in reserve", [&] { hub().ShowViewHeroes(static_cast<int>(CurrentGame::HeroViewType::Reserve)); }},
        {"heroes to recruit", [&] { hub().ShowViewHeroes(static_cast<int>(CurrentGame::HeroViewType::Recruit)); }},
        {"upgrades", [&] { hub().ShowMainView(MainView::Upgrades); }},
        {"gear", [&] { hub().ShowMainView(MainView::Gear); }},
        {"portals", [&] { hub().ShowMainView(MainView::Portal); }},
        {"quests", [&] { hub().ShowMainView(MainView::Quests); }},
        {"store", [&] { hub().ShowMainView(MainView::Store); }},
        {"store: boosts", [&] { hub().ShowViewStore(static_cast<int>(CurrentGame::StoreViewType::Boosts)); }},
        {"store: gems", [&] { hub().ShowViewStore(static_cast<int>(CurrentGame::StoreViewType::Gems)); }},
        {"store: packages", [&] { hub().ShowViewStore(static_cast<int>(CurrentGame::StoreViewType::Packages)); }},
        {"hero's details", [&] { hub().OpenHeroDetail(hero()); }},
        {"stats", [&] { hub().StatsInfoView()->Show(); }},
        {"essence upgrades", [&] { hub().EssenceUpgradesView()->Show(); }},
        {"loadouts", [&] { hub().SelectLoadoutView()->Show(); }},
        {"raid before battle",
         [&] {
             hub().OpenPortalInfoBattleView(WorldManager::GetCurrentRaid(),
                                            CurrentGame::PortalInfoBattleViewType::Raid);
         }},
        {"guardian", [&] { hub().GuardianView()->ShowGuardian(guardian(), false, -1); }},
        {"settings", [&] { hub().SettingsView()->Show(); }},
    };
    // A screen takes longest the first time it opens in a session, when it has the most to build and lay out, so each
    // session opens every screen once for the first time and then again.
    std::vector<std::vector<double>> first(screens.size()), again(screens.size());
    // The order of the loops matters: a screen's openings follow one another within a session, and
    // the next session makes each of them a first opening again.
    for (int session = 0; session < Sessions; ++session) {
        // The fixture's constructor has already started the first session.
        if (session > 0)
            StartAfresh();
        DrawnFrame(); // the hub as the game shows it from the start
        for (std::size_t screen = 0; screen < screens.size(); ++screen) {
            for (int opening = 0; opening < Openings; ++opening) {
                // Every opening begins from the heroes view with both dialogs hidden and a second
                // to settle, so that what the screen before left open is not charged to this one.
                hub().ShowMainView(MainView::Heroes);
                hub().SettingsView()->Hide(0);
                hub().GuardianView()->Hide(0);
                Play(ScreenSettlingSeconds);
                // Covers the call that opens the screen, the update after it and its first draw
                // list, since work put off by the call falls into that frame.
                const double taken = CpuMilliseconds([&] {
                    screens[screen].second();
                    Frame();
                    DrawFrame(Picture);
                });
                (opening == 0 ? first : again)[screen].push_back(taken);
            }
        }
    }
    // Finds the screen with the highest median. Only a strictly higher one replaces it, so medians
    // of 3, 5 and 5 give the second screen.
    const auto slowest = [&](const std::vector<std::vector<double>>& openings) {
        std::size_t found = 0;
        for (std::size_t screen = 0; screen < screens.size(); ++screen)
            if (Percentile(openings[screen], 0.5) > Percentile(openings[found], 0.5))
                found = screen;
        return found;
    };
    // The two may be different screens, since one that is slow to build can be quick to show
    // again.
    const std::size_t slowestFirst = slowest(first), slowestAgain = slowest(again);
    Report(Format("opening the slowest screen, everything unlocked, the first time: {}", screens[slowestFirst].first),
           Percentile(first[slowestFirst], 0.5), 8, "ms");
    Report(Format("  the slowest when opened again: {}", screens[slowestAgain].first),
           Percentile(again[slowestAgain], 0.5), 8, "ms");
    // Lists the first-time figure of each screen, so that one over its budget shows even when it
    // is not the slowest.
    for (std::size_t screen = 0; screen < screens.size(); ++screen)
        Report(Format("  {}, the first time", screens[screen].first), Percentile(first[screen], 0.5), 8, "ms");
}

// Saves twenty times in a row and takes two clocks around the same work: processor time for what
// the save costs, and the steady clock for how long the player waits.
TEST_F(LateGameBench, WritingALateSave) {
    Utilities::PersistManager& saver = *Utilities::PersistManager::Instance();
    const auto began = std::chrono::steady_clock::now();
    const double taken = CpuMilliseconds([&] {
        for (int save = 0; save < Saves; ++save)
            saver.PersistData(0);
    });
    const std::chrono::duration<double, std::milli> waited = std::chrono::steady_clock::now() - began;
    Report("writing a late save", taken / Saves, 10, "ms");
    // The game waits for the disk to hold the file before it plays on, which takes no processor time.
    Report("  the same on the clock, the disk's sync included", waited.count() / Saves, 10, "ms");
    // Read after the saves, so it is the size of a file that this game wrote and not of the copied
    // one.
    Report("  its size", std::filesystem::file_size(DataFolder() / Hosts::FileSettings::FileName) / 1024.0, 500, "KB");
}

/// From reading the pack to the end of the frame in which the director sets itself up, on a late game. The loading
/// scene's waits after the game scene is ready are left out: they are there for the title, and cost nothing.
TEST(StartUpBench, FromStartToTheDirectorsSetUp) {
    const Hosts::TemporaryFolder folder;
    LateGame::CopyLateFolder(folder.Path);
    SimulatedClock calendar;
    calendar.Now = *DateTime::Parse(LateGame::ResumeTime);
    // The application is given references to the settings and the pack, so it is declared after
    // them and would be destroyed before them.
    std::unique_ptr<Assets> pack;
    std::unique_ptr<Hosts::FileSettings> settings;
    std::unique_ptr<Hosts::Application> application;
    Hosts::LaunchOptions options;
    options.DataFolder = folder.Path;
    const Hosts::Product product = Hosts::ThisProduct();
    bool isSetUp = false;
    // Once the message has been seen the flag stays set, whatever is logged later. The sink refers
    // to a local variable, so it has to be removed before the test returns.
    Log::SetSink([&](Log::Level, std::string_view text) { isSetUp = isSetUp || text == "GameManager Init"; });

    // The pack is read here and not taken from LateGame::Pack, which reads it once per process and
    // might have done so already.
    double taken = CpuMilliseconds([&] {
        pack = Assets::FromFile(GAME_PACK);
        settings = std::make_unique<Hosts::FileSettings>(folder.Path, [](const std::string&) {});
        application =
            std::make_unique<Hosts::Application>(product, options, Hosts::Equipment{calendar, *settings, *pack});
        application->Start();
    });
    // A display that shows a frame sixty times a second holds each for at least its sixtieth.
    double paced = taken;
    // The limit ends a load that never gets there, and the check of isSetUp below then fails.
    while (!isSetUp && application->Game().Timing().RealTime < LongestLoadSeconds) {
        // Once the title shows all done, it only waits, up to the frame in which the game scene begins.
        const SceneObject* number = Scene::Current().Find(LoadingNumber);
        // Read before the frame is run. Without the label, as once the loading scene is gone, the
        // title does not count as waiting and frames are charged again.
        const bool titleIsDone = number && number->Get<Label>() && number->Get<Label>()->Text() == "100%";
        const double frame = CpuMilliseconds([&] {
            calendar.Advance(LateGame::FrameSeconds);
            application->Game().Frame(LateGame::FrameSeconds);
        });
        // The second half counts the frame in which the director set itself up, even if the title
        // already showed all done before it.
        if (!titleIsDone || isSetUp) {
            taken += frame;
            // A frame of 5 ms adds about 16.7 to this sum, and one of 40 ms adds 40.
            paced += std::max(frame, 1000 * LateGame::FrameSeconds);
        }
    }
    // Ended while the pack, the settings and the sink it logs to are all still there.
    application.reset();
    Log::SetSink(nullptr);
    EXPECT_TRUE(isSetUp);
    Report("start to the end of the director's set-up, less the title's waits", taken, 300, "ms");
    Report("  the same with each frame held for a 60 Hz display", paced, 300, "ms");
}

// Gzips each file of the site by itself and adds up the sizes, as files fetched one by one would
// be.
TEST(BrowserBench, TheBrowserEditionGzipped) {
    const std::filesystem::path site = WEB_SITE;
    if (!std::filesystem::exists(site / "index.html"))
        GTEST_SKIP() << "the browser edition is not built: tools/build web site";
    double bytes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(site)) {
        // The quotes keep a path with spaces in one piece for the shell. wc then prints nothing
        // but the number of bytes.
        const std::string command = Format("gzip -9 -c '{}' | wc -c", entry.path().string());
        FILE* pipe = popen(command.c_str(), "r");
        // ASSERT leaves the test here, since reading from a null pipe would crash.
        ASSERT_TRUE(pipe);
        long long size = 0;
        EXPECT_EQ(std::fscanf(pipe, "%lld", &size), 1);
        pclose(pipe);
        bytes += static_cast<double>(size);
    }
    // Millions of bytes, unlike the memory figure above, which divides by 1024.
    Report("browser edition, all files gzipped", bytes / 1e6, 5, "MB");
}

} // namespace
} // namespace Ravelnor::Bench
