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

#include <filesystem>
#include <unistd.h>

namespace Ravelnor::CurrentGame {
namespace {

using Utilities::AudioManager;

class SettingsDialogTest : public DialogScene {
protected:
    UIModalSettingsView& settings() { return *hub().SettingsView(); }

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

    games.IsShowingLeaderboard = false;
    Frame();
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
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("ravelnor-held-cloud-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    Services::FolderCloudStorage cloud(folder);
    Game().Provide<Services::CloudStorage>(cloud);
    auto& games = Game().Use<Services::LocalGamesService>();
    if (games.IsAuthenticated())
        games.SignOut();
    const auto held = [&] {
        return std::make_unique<FileLock>(folder / Services::FolderCloudStorage::LockName, FileLock::IfHeld::GiveUp);
    };

    auto otherProgram = held();
    open();
    Tap("Settings/Window/Services/Sign In");
    Play(AnimationsDone);
    EXPECT_FALSE(games.IsAuthenticated());
    open();
    EXPECT_EQ(settings().TxtPlayerId()->Text(), "Failed!") << "in place of \"not logged in\"";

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
    EXPECT_EQ(settings().TxtPlayerId()->Text(), id);
    std::filesystem::remove_all(folder);
}

TEST_F(SettingsDialogTest, ThePlayerIdAndTheVersionAreWhatTheDirectorWrote) {
    EXPECT_EQ(settings().TxtVersionId()->Text(), "1.47");
    hub().ShowPlayerId("A1B2C3");
    EXPECT_EQ(settings().TxtPlayerId()->Text(), "A1B2C3");
}

} // namespace
} // namespace Ravelnor::CurrentGame
