/*
 * Checks the settings dialog against the services behind it: sound, notifications, offline
 * staging, cloud saves and the sign-in. Presses go through the dialog's own buttons, and the
 * results are read from the managers, the director and the labels. Failures are produced in three
 * ways: by raising the persist manager's events, by holding the lock of a cloud folder, and by
 * making the network refuse one kind of request. A sign-in closes the dialog, so the tests open it
 * again before they look at the buttons.
 */
#include "DialogScene.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Toggle.h"
#include "engine/core/Files.h"
#include "framework/utilities/AudioManager.h"
#include "framework/utilities/NotificationsManager.h"
#include "framework/utilities/PersistManager.h"
#include "game/director/GameManager.h"
#include "game/ui/shell/bars/UIStageView.h"
#include "game/ui/shell/dialogs/UIModalSettingsView.h"
#include "services/local/FolderCloudStorage.h"
#include "services/local/LocalGamesService.h"
#include "services/local/Network.h"

#include <filesystem>
#include <optional>
#include <unistd.h>

namespace Ravelnor::CurrentGame {
namespace {

using Services::Request;
using Services::ServiceError;
using Utilities::AudioManager;

/// A cloud folder of the test's own, made on first use. As a base named before the game's, it outlives the game that
/// it is lent to, and it is removed however the test ends.
class OwnCloudFolder {
protected:
    // Without a call to makeCloudFolder() there is no storage and no folder, and nothing is
    // removed. The storage goes before its folder, so that nothing is left using the files. The
    // error code keeps the removal from throwing, which in a destructor would end the program.
    ~OwnCloudFolder() {
        if (!cloud)
            return;
        cloud.reset();
        std::error_code ignored;
        std::filesystem::remove_all(cloudFolder, ignored);
    }

    // The folder exists before the storage is built on it. The returned reference holds until the
    // next call, which replaces the storage, or until the test ends.
    Services::FolderCloudStorage& makeCloudFolder() {
        std::filesystem::create_directories(cloudFolder);
        cloud.emplace(cloudFolder);
        return *cloud;
    }

    // The process id keeps test programs that run side by side apart. Tests within one process
    // share the name, so each has to clear the folder away after itself.
    const std::filesystem::path cloudFolder =
        std::filesystem::temp_directory_path() / ("ravelnor-settings-cloud-" + std::to_string(::getpid()));

private:
    std::optional<Services::FolderCloudStorage> cloud;
};

// Bases are destroyed last to first. With the two swapped, the cloud storage would be gone while
// the scene that borrowed it was still shutting down.
class SettingsDialogTest : protected OwnCloudFolder, public DialogScene {
protected:
    UIModalSettingsView& settings() { return *hub().SettingsView(); }
    Services::Network& wire() { return Services::Network::Current(); }

    /// As the stage bar's settings button does.
    void open() { ShowAndSettle(settings()); }
};

TEST_F(SettingsDialogTest, TheSwitchesWriteThroughAndMusicComesBackAtItsDefault) {
    AudioManager& audio = *AudioManager::Instance();
    audio.SetVolumeMusic(0.05f);
    open();
    ASSERT_TRUE(settings().IsVisible());
    Tap("Settings/Window/Music");
    EXPECT_EQ(audio.VolumeMusic(), 0);
    Tap("Settings/Window/Music");
    // The 0.05 set before is not remembered: switching the music on again gives the default
    // volume, scaled for the platform.
    EXPECT_FLOAT_EQ(audio.VolumeMusic(), audio.DefaultVolumeMusic * director().PlatformAudioMultiplier);

    Tap("Settings/Window/Sound");
    EXPECT_EQ(audio.VolumeSound(), 0);
    Tap("Settings/Window/Notifications");
    EXPECT_FALSE(Utilities::NotificationsManager::Instance()->NotificationsEnabled);
    EXPECT_EQ(Settings.GetString("noteman_enabled"), "False");
    Tap("Settings/Window/Offline Staging");
    EXPECT_FALSE(director().OfflineStagingAllowed);

    TapBeside("Settings");
    Play(AnimationsDone);
    EXPECT_FALSE(settings().IsVisible());
    // Called while the dialog is hidden: both the director's flag and the switch have to follow,
    // so that the next showing is right.
    hub().ShowOfflineStagingAllowed(true);
    EXPECT_TRUE(director().OfflineStagingAllowed);
    EXPECT_TRUE(settings().TogOfflineStaging()->IsOn());
}

TEST_F(SettingsDialogTest, TheCloudButtonsShowTheirProgressUntilTheNextShowing) {
    open();
    Tap("Settings/Window/Cloud Save");
    EXPECT_EQ(settings().TxtCloudSave()->Text(), "Saving..");
    Tap("Settings/Window/Cloud Load");
    EXPECT_EQ(settings().TxtCloudLoad()->Text(), "Loading..");
    // Gives both requests time to finish, so that a late answer cannot write over the texts that
    // the events below produce.
    Play(5);
    Utilities::PersistManager::Instance()->OnPersistDataCloudFailure.Raise();
    EXPECT_EQ(settings().TxtCloudSave()->Text(), "Failed!");
    Utilities::PersistManager::Instance()->OnLoadFromPersistedDataCloudAuthoritativeValueTooLow.Raise();
    EXPECT_EQ(settings().TxtCloudLoad()->Text(), "Old Data!");

    Tap("Settings/Window/Okay");
    Play(AnimationsDone);
    open();
    EXPECT_EQ(settings().TxtCloudSave()->Text(), "Cloud Save");
    EXPECT_EQ(settings().TxtCloudLoad()->Text(), "Cloud Load");
}

TEST_F(SettingsDialogTest, ACloudLoadWaitsUntilThePartyHasPassedThroughAPortal) {
    open();
    // Walks through two flags of the game manager by pointer to member. While either is set, a
    // press leaves the caption as it was, so no load has begun; once both are cleared, the same
    // press starts one.
    for (bool GameManager::*passing : {&GameManager::IsResetting, &GameManager::IsUsingPortal}) {
        (*GameManager::Instance()).*passing = true;
        Tap("Settings/Window/Cloud Load");
        EXPECT_EQ(settings().TxtCloudLoad()->Text(), "Cloud Load");
        (*GameManager::Instance()).*passing = false;
    }
    Tap("Settings/Window/Cloud Load");
    EXPECT_EQ(settings().TxtCloudLoad()->Text(), "Loading..");
}

TEST_F(SettingsDialogTest, OnAPhoneTheLeaderboardFollowsTheSignIn) {
    auto& games = Game().Use<Services::LocalGamesService>();
    // The sign-in may still stand from the start of the game, and the checks below need a player
    // who is signed out.
    if (games.IsAuthenticated())
        games.SignOut();
    open();
    EXPECT_TRUE(settings().BtnForum()->Owner().IsActiveSelf());
    EXPECT_TRUE(settings().BtnSignIn()->Owner().IsActiveSelf());
    EXPECT_FALSE(settings().BtnSignOut()->Owner().IsActiveSelf());
    EXPECT_FALSE(settings().BtnLeaderboard()->Owner().IsActiveSelf());

    Tap("Settings/Window/Services/Sign In");
    Play(AnimationsDone);
    EXPECT_FALSE(settings().IsVisible()) << "signing in closes it";
    ASSERT_TRUE(games.IsAuthenticated());
    open();
    EXPECT_TRUE(settings().BtnLeaderboard()->Owner().IsActiveSelf());
    EXPECT_TRUE(settings().BtnSignOut()->Owner().IsActiveSelf());
    Tap("Settings/Window/Services/Leaderboard");
    EXPECT_TRUE(games.IsShowingLeaderboard);

    // Puts the leaderboard away and lets a frame pass before the dialog is pressed again.
    games.IsShowingLeaderboard = false;
    Frame();
    // Switched on by hand, so that finding it off below proves that signing out hides the stage
    // bar's button as well.
    hub().StageView()->BtnLeaderboard->Owner().SetActive(true);
    Tap("Settings/Window/Services/Sign Out");
    EXPECT_FALSE(games.IsAuthenticated());
    EXPECT_FALSE(settings().BtnLeaderboard()->Owner().IsActiveSelf());
    EXPECT_FALSE(hub().StageView()->BtnLeaderboard->Owner().IsActiveSelf());
    EXPECT_TRUE(settings().BtnSignIn()->Owner().IsActiveSelf());
}

// Another program holds the cloud folder for longer than the game waits for it: the sign-in and a cloud save each fail,
// and the dialog says so, until the folder is let go.
TEST_F(SettingsDialogTest, ACloudHeldByAnotherProgramIsToldAsAFailure) {
    // Replaces the game's cloud before any sign-in here, so that the test knows which folder to
    // lock.
    Game().Provide<Services::CloudStorage>(makeCloudFolder());
    auto& games = Game().Use<Services::LocalGamesService>();
    if (games.IsAuthenticated())
        games.SignOut();
    // Takes the same lock file that the storage uses, as another program would. GiveUp makes the
    // attempt return instead of waiting, and the pointer lets the test release the lock with
    // reset().
    const auto held = [&] {
        return std::make_unique<FileLock>(cloudFolder / Services::FolderCloudStorage::LockName,
                                          FileLock::IfHeld::GiveUp);
    };

    auto otherProgram = held();
    open();
    Tap("Settings/Window/Services/Sign In");
    Play(AnimationsDone);
    EXPECT_FALSE(games.IsAuthenticated());
    open();
    EXPECT_EQ(settings().TxtPlayerId()->Text(), "Failed!") << "in place of \"not logged in\"";

    // The lock must be gone before the next press, or the second sign-in would fail like the
    // first.
    otherProgram.reset();
    Tap("Settings/Window/Services/Sign In");
    Play(AnimationsDone);
    ASSERT_TRUE(games.IsAuthenticated());
    open();
    const std::string id = settings().TxtPlayerId()->Text();
    EXPECT_NE(id, "Failed!");
    EXPECT_NE(id, "not logged in");

    otherProgram = held();
    Tap("Settings/Window/Cloud Save");
    Play(AnimationsDone);
    EXPECT_EQ(settings().TxtCloudSave()->Text(), "Failed!");
    otherProgram.reset();
    Tap("Settings/Window/Cloud Save");
    Play(AnimationsDone);
    EXPECT_EQ(settings().TxtCloudSave()->Text(), "Done!");
    // The save that failed has not touched the id, since the login before it had succeeded.
    EXPECT_EQ(settings().TxtPlayerId()->Text(), id);
}

// Only a cloud that cannot be reached is told; a player who declines the sign-in, or a login that is refused, leaves
// "not logged in" as it is. A failure after a login that succeeded keeps its id: that session still serves.
TEST_F(SettingsDialogTest, ASignInOrLoginThatCannotReachTheCloudSaysFailedInPlaceOfNotLoggedIn) {
    struct Case {
        Request Fails;
        int Error;
        std::string_view Shown;
    };
    // The error decides, not the step: Cancelled and InvalidCredentials keep the old text, while
    // Unavailable shows "Failed!" at the sign-in and at the login alike.
    for (const Case each : {Case{Request::Authenticate, ServiceError::Cancelled, "not logged in"},
                            Case{Request::Login, ServiceError::InvalidCredentials, "not logged in"},
                            Case{Request::Authenticate, ServiceError::Unavailable, "Failed!"},
                            Case{Request::Login, ServiceError::Unavailable, "Failed!"}}) {
        SCOPED_TRACE(testing::Message() << "request " << static_cast<int>(each.Fails) << ", error " << each.Error);
        auto& games = Game().Use<Services::LocalGamesService>();
        // Each round starts signed out, so that a success in an earlier one cannot stand in for
        // the sign-in.
        if (games.IsAuthenticated())
            games.SignOut();
        // The label keeps its text between rounds. Without this, the fourth case could pass on the
        // "Failed!" left by the third.
        hub().ShowPlayerId(std::string(UIModalSettingsView::NotLoggedIn));
        wire().Fail(each.Fails, each.Error);
        director().GooglePlayGameServicesAuthenticateThenCloudLogin();
        Play(AnimationsDone);
        // Restored before the dialog opens, so that only the login above meets the failure.
        wire().Restore();
        open();
        EXPECT_EQ(settings().TxtPlayerId()->Text(), each.Shown);
    }

    // The network works again, so this login succeeds and gives the id that the later failures
    // must leave in place.
    director().GooglePlayGameServicesAuthenticateThenCloudLogin();
    Play(AnimationsDone);
    const std::string id = settings().TxtPlayerId()->Text();
    ASSERT_NE(id, "Failed!");
    ASSERT_NE(id, "not logged in");
    for (const Request failing : {Request::Login, Request::Authenticate}) {
        wire().Fail(failing);
        director().GooglePlayGameServicesAuthenticateThenCloudLogin();
        Play(AnimationsDone);
        wire().Restore();
        EXPECT_EQ(settings().TxtPlayerId()->Text(), id) << static_cast<int>(failing);
    }
}

TEST_F(SettingsDialogTest, ThePlayerIdAndTheVersionAreWhatTheDirectorWrote) {
    // Read without opening the dialog: its labels are filled in while it is hidden.
    EXPECT_EQ(settings().TxtVersionId()->Text(), "1.47");
    hub().ShowPlayerId("A1B2C3");
    EXPECT_EQ(settings().TxtPlayerId()->Text(), "A1B2C3");
}

} // namespace
} // namespace Ravelnor::CurrentGame
