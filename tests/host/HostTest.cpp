/*
 * Exercises the host's settings file, command line, background saves and letterbox, mostly against
 * a real file system. The settings tests open a new FileSettings for each look at the save, so
 * what they read back has been through the disk, and gather the messages it reports in one vector.
 * An open FileSettings shuts a second one out of its folder, so each has to end before the next
 * open. Some tests change the whole process, through limits, signals and environment variables, or
 * fork a writer and kill it.
 */
#include "framework/gamesystems/stats/Stat.h"
#include "game/battle/BattleController.h"
#include "game/director/GameManager.h"
#include "game/world/WorldManager.h"
#include "host/Application.h"
#include "host/CommandLine.h"
#include "host/FileSettings.h"
#include "host/Letterbox.h"
#include "host/TemporaryFolder.h"
#include "services/local/FolderCloudStorage.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Ravelnor::Hosts {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

class FileSettingsTest : public testing::Test {
protected:
    // The braces build the result in the caller's own object, so no copy or move is made. The
    // callback captures this, so a FileSettings from here must not outlive the fixture.
    FileSettings open() {
        return {folder, [this](const std::string& message) { messages.push_back(message); }};
    }

    // The local settings end on return, which frees the folder for the next open(). Calling this
    // while another FileSettings is alive in the test would throw.
    bool save(std::string value) {
        FileSettings settings = open();
        settings.SetString("save", std::move(value));
        return settings.Save();
    }

    // Declared first, because folder and file are worked out from its Path, and destroyed last of
    // the four.
    TemporaryFolder temporary;
    // None of these folders exists at the start, so a first save also has to create them.
    fs::path folder = temporary.Path / "not/there/yet";
    fs::path file = folder / FileSettings::FileName;
    std::vector<std::string> messages;
};

TEST_F(FileSettingsTest, KeepsAnyTextForTheNextStart) {
    // The zero byte is appended as a character, because inside the literal it would end the text
    // there and "end" would be lost.
    const std::string awkward = std::string("{\"d\":[\"\\\"\"]}\n\t€") + '\0' + "end";
    ASSERT_TRUE(save(awkward));
    EXPECT_EQ(open().GetString("save"), awkward);
    EXPECT_THAT(messages, IsEmpty());
}

TEST_F(FileSettingsTest, SetsEachUnreadableFileAsideUnderANameOfItsOwn) {
    // In turn: nothing at all, JSON cut short, JSON that is not an object, a value of the wrong
    // type, and a run of zero bytes.
    const std::vector<std::string> damaged = {"", "{\"save\": \"cut sho", "[]", "{\"save\": 1}", std::string(64, '\0')};
    for (const std::string& contents : damaged) {
        ReplaceFile(file, contents);
        // The temporary settings end with this statement, so save() can open the folder next. By
        // then the damaged file has been moved away, which is why each round adds one message and
        // not two.
        EXPECT_FALSE(open().HasKey("save"));
        EXPECT_TRUE(save("new"));
    }
    ASSERT_EQ(messages.size(), damaged.size());
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        // The first name has no number and the second starts at 2: i = 0 gives ".unreadable", i =
        // 1 gives ".unreadable-2" and i = 4 gives ".unreadable-5".
        const std::string aside = file.string() + ".unreadable" + (i == 0 ? "" : "-" + std::to_string(i + 1));
        EXPECT_EQ(ReadFile(aside), damaged[i]);
        EXPECT_THAT(messages[i], HasSubstr(aside));
    }
}

TEST_F(FileSettingsTest, SetsAsideWhatCannotEvenBeOpened) {
    // This puts a folder that is not empty where the file belongs. It has to be moved aside whole,
    // with what it holds.
    fs::create_directories(file / "something");
    EXPECT_TRUE(save("new"));
    EXPECT_TRUE(fs::exists(file.string() + ".unreadable/something"));
}

TEST_F(FileSettingsTest, APipeInTheFilesPlaceIsSetAsideWithoutWaitingOnIt) {
    fs::create_directories(folder);
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    EXPECT_TRUE(save("new")); // a read that waited for a writer would never come back
    EXPECT_EQ(fs::status(file.string() + ".unreadable").type(), fs::file_type::fifo);
    EXPECT_EQ(open().GetString("save"), "new");
    // Two opens but one message: the second open finds the ordinary file that the save put in
    // place of the pipe.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_THAT(messages[0], HasSubstr("not a file"));
}

TEST_F(FileSettingsTest, AStaleDraftOfAnyKindIsClearedBeforeTheSave) {
    const fs::path draft = file.string() + ".new";
    const fs::path elsewhere = temporary.Path / "elsewhere";
    // A plain file, a folder and a link. The link comes last because the check after the loop
    // reads what it pointed to, and the first kind moves that file away.
    const std::vector<std::function<void()>> leftovers = {
        [&] { ReplaceFile(elsewhere, "half a save"), fs::rename(elsewhere, draft); },
        [&] { fs::create_directory(draft); },
        [&] { ReplaceFile(elsewhere, "not ours"), fs::create_symlink(elsewhere, draft); },
    };
    for (std::size_t kind = 0; kind < leftovers.size(); ++kind) {
        SCOPED_TRACE(kind);
        ASSERT_TRUE(save("old"));
        leftovers[kind]();
        EXPECT_TRUE(save("new"));
        EXPECT_EQ(open().GetString("save"), "new");
        // symlink_status looks at the link itself; following it would report a link with no target
        // as gone.
        EXPECT_FALSE(fs::exists(fs::symlink_status(draft)));
    }
    EXPECT_EQ(ReadFile(elsewhere), "not ours") << "a draft that is a link is not written through";
    EXPECT_THAT(messages, IsEmpty());
}

TEST_F(FileSettingsTest, ALinkedFileStaysALinkAndItsTargetTakesEverySave) {
    const fs::path target = temporary.Path / "kept/elsewhere.json";
    fs::create_directories(folder);
    fs::create_directories(target.parent_path());
    fs::create_symlink(target, file); // the target is not there yet, as on a first start
    for (const std::string value : {"first", "second"}) {
        ASSERT_TRUE(save(value));
        // A save that renamed its draft over the link would leave a plain file here and the target
        // without the new text.
        EXPECT_TRUE(fs::is_symlink(file));
        EXPECT_EQ(open().GetString("save"), value);
    }
    EXPECT_THAT(ReadFile(target).value(), HasSubstr("second"));
    EXPECT_FALSE(fs::exists(fs::symlink_status(file.string() + ".new")));
}

TEST_F(FileSettingsTest, KeepsASecondCopyOutUntilTheFirstEnds) {
    {
        // Holds the folder until the inner block ends; the save after the block shows that the
        // hold ends with the object.
        const FileSettings first = open();
        EXPECT_THAT([&] { open(); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("already running on " + folder.string())));
    }
    EXPECT_TRUE(save("second"));
}

// A cloud folder may be this game's own data folder, or another running game's: neither is a reason to wait for ever.
TEST_F(FileSettingsTest, ACloudInTheDataFolderNeverWaitsForEver) {
    // Not used again by name, but it keeps the data folder held while the cloud works in that same
    // folder.
    const FileSettings settings = open();
    Services::FolderCloudStorage cloud(folder);
    // Adds one "+" for each update that goes through, so the text counts them: "+" after the
    // first, and "++" if the one that gives up had still written.
    const auto add = [](const std::optional<std::string>& present) { return present.value_or("") + "+"; };
    cloud.Update("player", add);
    EXPECT_EQ(cloud.Read("player"), "+");

    // Takes the cloud's own lock, as a second device would, and keeps it to the end of the test,
    // so the update below has to run out of time.
    const FileLock otherDevice(folder / Services::FolderCloudStorage::LockName, FileLock::IfHeld::GiveUp);
    const auto began = std::chrono::steady_clock::now();
    EXPECT_THAT([&] { cloud.Update("player", add); },
                ThrowsMessage<std::runtime_error>(HasSubstr("cloud folder " + folder.string() + " is held")));
    EXPECT_LT(std::chrono::steady_clock::now() - began,
              std::chrono::duration<double>(FileLock::LongestWaitSeconds + 2));
    EXPECT_EQ(cloud.Read("player"), "+");
}

TEST_F(FileSettingsTest, AFullDiskKeepsTheOldFileAndIsToldOnce) {
    ASSERT_TRUE(save("old"));
    const std::optional<std::string> old = ReadFile(file);
    FileSettings settings = open();
    // Well over the limit of 4,096 bytes set below, so the write breaks off part of the way
    // through.
    settings.SetString("save", std::string(10'000, 'x'));

    // A limit on the size of files stops a write half way, as a full disk does.
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit goes down. The hard limit stays as it was, since a process without
    // privileges could not raise it again afterwards.
    const rlimit small{4096, usual.rlim_max};
    // Going over the limit raises this signal, which by default ends the process. Ignored, it lets
    // the write fail with an error that Save can report.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    // The second Save runs only if the first has failed, so a false result means two failures, for
    // which a single message is expected below. The limit is lifted before any check, so that it
    // cannot hamper the test's own output.
    const bool savedAny = settings.Save() || settings.Save();
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(savedAny);
    EXPECT_EQ(ReadFile(file), old);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1) << "the half-written file still takes up room";
    // The same object still holds the long text, so the save succeeds once there is room, without
    // setting it again.
    EXPECT_TRUE(settings.Save());
    EXPECT_THAT(ReadFile(file).value(), HasSubstr("xxxx"));
    EXPECT_THAT(messages,
                ElementsAre(HasSubstr("not being saved: cannot write " + file.string()), HasSubstr("saved again")));
}

TEST_F(FileSettingsTest, AFolderThatTakesNoWritesKeepsTheOldFile) {
    // Read-only permissions stop everyone but root; a folder with something in it in the draft's place stops root too.
    const std::vector<std::function<void(bool)>> blocks = {
        [this](bool block) {
            // Without write permission on the folder no entry in it can be created, renamed or
            // removed, though the old file can still be read.
            fs::permissions(folder, fs::perms::owner_write, block ? fs::perm_options::remove : fs::perm_options::add);
        },
        [this](bool block) {
            block ? fs::create_directories(file.string() + ".new/held") : fs::remove_all(file.string() + ".new");
        },
    };
    // Root is not held back by permission bits, so for root the first kind would block nothing and
    // is left out.
    for (std::size_t kind = geteuid() == 0 ? 1 : 0; kind < blocks.size(); ++kind) {
        SCOPED_TRACE(kind);
        messages.clear();
        ASSERT_TRUE(save("old"));
        const std::optional<std::string> old = ReadFile(file);
        FileSettings settings = open();
        settings.SetString("save", "new");
        blocks[kind](true);
        const bool saved = settings.Save();
        // Lifted before the checks, so that a failed one does not leave a folder that the fixture
        // cannot remove.
        blocks[kind](false);
        EXPECT_FALSE(saved);
        EXPECT_EQ(ReadFile(file), old);
        // The file named is the one that could not be written: the draft beside the save.
        EXPECT_THAT(messages, ElementsAre(HasSubstr("not being saved: cannot write " + file.string() + ".new")));
        EXPECT_TRUE(settings.Save());
        EXPECT_THAT(messages.back(), HasSubstr("saved again"));
    }
}

/// Each save holds its number and a long text that follows from it, so a mixture of two would show.
std::string contentsOfSave(int number) {
    // Number 8 gives 5,500 times "i" and number 27 gives 10,500 times "b". Neighbouring numbers
    // differ in both length and letter.
    return std::string(static_cast<std::size_t>(4'500 + number % 7 * 1'000), static_cast<char>('a' + number % 26));
}

/// Tells the pipe the number of each save that has succeeded.
[[noreturn]] void saveUntilKilled(FileSettings settings, int pipe) {
    // Goes on from the number in the file, so the numbers keep rising from one round to the next.
    for (int number = settings.GetInt("number") + 1;; ++number) {
        settings.SetInt("number", number);
        settings.SetString("save", contentsOfSave(number));
        // The number is sent only after Save has returned true. _exit leaves without running the
        // exit handlers or flushing the buffers that the fork copied from the test.
        if (!settings.Save() || write(pipe, &number, sizeof number) < 0)
            _exit(EXIT_FAILURE);
    }
}

TEST_F(FileSettingsTest, TwoHundredKillsDuringWritesDamageNothing) {
    constexpr int Kills = 200;
    int killsInsideAWrite = 0;
    for (int round = 0; killsInsideAWrite < Kills; ++round) {
        // Only kills that leave a draft behind count towards the 200, so the rounds need a bound
        // of their own.
        ASSERT_LT(round, Kills * 100) << "the kills keep missing the writes";
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0)
            saveUntilKilled(open(), ends[1]);
        // The parent has to close its copy of the writing end, or the reads below would wait for
        // ever instead of meeting the end of the pipe.
        close(ends[1]);

        int confirmed = 0;
        // Waits for the first confirmed save, so that the kill cannot come before there is a file
        // to check. It gives false if the writer ends without one.
        const bool hasSaved = read(ends[0], &confirmed, sizeof confirmed) > 0;
        const fs::path draft = file.string() + ".new";
        for (int look = 0; look < 100'000 && !fs::exists(draft); ++look) {
        }
        // Waits 0 to 285 microseconds in steps of 15, to spread the kills over different moments
        // of a write.
        usleep(static_cast<useconds_t>(round % 20 * 15));
        kill(writer, SIGKILL);
        // Once this returns the writer is gone and has let go of its files, so the draft no longer
        // changes and the folder can be opened.
        waitpid(writer, nullptr, 0);
        // Empties the pipe, which leaves confirmed at the last number sent. A read that meets the
        // end does not change it.
        while (read(ends[0], &confirmed, sizeof confirmed) > 0) {
        }
        close(ends[0]);
        ASSERT_TRUE(hasSaved);
        killsInsideAWrite += fs::exists(draft);

        const FileSettings found = open();
        const int number = found.GetInt("number");
        ASSERT_THAT(messages, IsEmpty());
        // The kill can fall after a save took effect but before its number was sent: with 41
        // confirmed, the file may hold 41 or 42.
        ASSERT_THAT(number, testing::AnyOf(confirmed, confirmed + 1));
        // Compared inside ASSERT_TRUE so that a failure does not print thousands of characters.
        ASSERT_TRUE(found.GetString("save") == contentsOfSave(number));
    }
}

TEST(DefaultFolderTest, FollowsTheXdgRules) {
    const auto with = [](const char* dataHome) {
        // Replaces the variable for the whole process, and it is not put back afterwards. An empty
        // or relative value has to count as not set, which leads to the folder under HOME.
        setenv("XDG_DATA_HOME", dataHome, true);
        return FileSettings::DefaultFolder();
    };
    setenv("HOME", "/home/player", true);
    EXPECT_EQ(with("/data"), "/data/ravelnor");
    EXPECT_EQ(with(""), "/home/player/.local/share/ravelnor");
    EXPECT_EQ(with("relative"), "/home/player/.local/share/ravelnor");
}

LaunchOptions parsed(std::vector<const char*> words) {
    LaunchOptions options;
    // The words go in without a program name. A mistake leaves as a UsageError, before any options
    // are returned.
    CommandLine(options, "").Parse(words);
    return options;
}

TEST(CommandLineTest, TakesBothFormsAndNamesWhatIsWrong) {
    // The last value holds an equals sign of its own and must arrive whole, not be split as in the
    // --screen form.
    const LaunchOptions options = parsed({"--edition", "ios", "--screen=1125x2436", "--data-dir", "a=b"});
    EXPECT_EQ(options.RunsAs, Edition::Ios);
    EXPECT_EQ(options.Display.Size(), (Vec2{1125, 2436}));
    EXPECT_EQ(options.DataFolder, "a=b");

    // Each wrong line is paired with a part of the message it must give. An option that follows
    // --data-dir is not taken as its value, and the last width by height has a number too large
    // for an int.
    const std::pair<std::vector<const char*>, const char*> mistakes[] = {
        {{"--colour", "red"}, "no option --colour"},
        {{"--edition", "console"}, "android|ios|browser"},
        {{"--edition"}, "needs a value"},
        {{"--data-dir", "--edition", "ios"}, "--data-dir needs a value"},
        {{"--data-dir="}, "--data-dir cannot be"},
        {{"--screen", "1080"}, "WxH"},
        {{"--screen", "0x0"}, "from 200"},
        {{"--screen", "1080x99999999999"}, "to 4096"},
    };
    for (const auto& mistake : mistakes)
        EXPECT_THAT([&] { parsed(mistake.first); }, ThrowsMessage<UsageError>(HasSubstr(mistake.second)));
}

/// Stored settings that count their writes to the device.
class CountedSettings : public StoredSettings {
public:
    int Writes = 0;

protected:
    // Reports success without storing anything, so what the tests read back comes from the values
    // in memory.
    bool write(const Values&) override {
        ++Writes;
        return true;
    }
};

/// The gems in the saved document of these settings.
double savedGems(const StoredSettings& settings) {
    const auto document = nlohmann::json::parse(settings.GetString("__pm_gameData"));
    // The first entry of "d" is a string that itself holds JSON, so it takes a second parse. Its
    // "0" lists the stats, each with its code under "@" and its value under "0".
    const auto director = nlohmann::json::parse(document["d"][0].get<std::string>());
    for (const auto& stat : director["0"])
        if (stat["@"] == "Gems")
            return stat.value("0", 0.0);
    return 0;
}

// A page that is hidden and then left, or a window minimised and then closed, plays nothing in between: a second save
// would only move the session's end on to the moment it is left, and the time away after it would be lost. What still
// lies on the field, such as the gems of a quest just claimed, is the player's before the page goes.
TEST(ApplicationTest, APageHiddenAndLeftInOneFrameSavesOnceWithAllThatIsOnItsWay) {
    constexpr double FrameSeconds = 1.0 / 60;
    TemporaryFolder folder;
    // The clock, settings and folder are declared before the game that works with them, so they
    // outlive it.
    SimulatedClock calendar;
    CountedSettings settings;
    LaunchOptions options;
    options.RunsAs = Edition::Browser;
    options.Display = {540, 960};
    options.DataFolder = folder.Path;
    Application game({.FirstScene = "Loading", .GameScene = "Scene_1"}, options,
                     {calendar, settings, GameTest::Pack()});
    game.Start();
    const auto play = [&](double seconds) {
        for (double played = 0; played < seconds; played += FrameSeconds) {
            // The calendar moves by the same step as the frame, so the time of day and the time
            // played agree.
            calendar.Advance(FrameSeconds);
            game.Game().Frame(FrameSeconds);
        }
    };
    // Loading takes a number of frames not fixed here, so this looks once a played second and
    // gives up after 60.
    for (int second = 0; second < 60 && Scene::Current().Name() != "Scene_1"; ++second)
        play(1);
    ASSERT_EQ(Scene::Current().Name(), "Scene_1");
    play(5);

    using namespace CurrentGame;
    Stat& gems = *FindStat(GameManager::Instance()->Currencies, StatCode::Gems);
    const double gemsBefore = gems.Value();
    WorldManager::Instance()->BattleController->SpawnCurrency(gems, 25, 0);
    // One frame only, so the 25 gems are still lying on the field when the page is hidden.
    game.Game().Frame(FrameSeconds);

    const int before = settings.Writes;
    game.SetInBackground(true);
    ASSERT_EQ(settings.Writes, before + 1) << "hiding the page saves";
    EXPECT_EQ(savedGems(settings), gemsBefore + 25) << "the reward on the field was lost";
    const std::string saved = settings.GetString("__pm_gameData");
    // No frame runs in these 90 seconds, so a save made by Close would differ from the first only
    // in its times.
    calendar.Advance(90);
    game.Close();
    EXPECT_EQ(settings.Writes, before + 1);
    EXPECT_TRUE(settings.GetString("__pm_gameData") == saved) << "the session's end moved on to the close";

    game.SetInBackground(false);
    play(1);
    game.SetInBackground(true);
    EXPECT_EQ(settings.Writes, before + 2) << "after a frame of play, leaving saves again";
    EXPECT_FALSE(settings.GetString("__pm_gameData") == saved);
}

TEST(LetterboxTest, CentresTheScreenAndMapsThePointerIntoIt) {
    const Screen screen{900, 1600};
    // The height decides the scale: 800 / 1600 is 0.5, so the screen is 450 wide, with (1000 -
    // 450) / 2 = 275 left over on each side.
    const Letterbox wide(screen, 1000, 800);
    EXPECT_EQ(wide.Area, (Rect{{275, 0}, {725, 800}}));
    // The window counts y downwards and the screen upwards, so the top left corner maps to y =
    // 1600.
    EXPECT_EQ(wide.ToScreen({275, 0}), (Vec2{0, 1600}));
    EXPECT_EQ(wide.ToScreen({725, 800}), (Vec2{900, 0}));
    // Here the width decides: the scale is again 0.5, with bars of 100 above and below, and the
    // middle of the window is the middle of the screen.
    EXPECT_EQ(Letterbox(screen, 450, 1000).ToScreen({225, 500}), (Vec2{450, 800}));
    EXPECT_FALSE(Letterbox(screen, 0, 0).Area.IsEmpty());
}

} // namespace
} // namespace Ravelnor::Hosts
