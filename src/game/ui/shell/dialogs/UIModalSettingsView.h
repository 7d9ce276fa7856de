#pragma once

#include "engine/canvas/PointerHandlers.h"
#include "framework/ui/UIView.h"
#include "game/Rules.h"

namespace Ravelnor::Engine {
class Button;
class Label;
class Toggle;
} // namespace Ravelnor::Engine

namespace Ravelnor::CurrentGame {

/// Music, sound, notifications and offline staging, the cloud save and load, the games service's sign-in and
/// leaderboard, the forum, the player's cloud id and the version. It keeps no setting of its own: each switch writes
/// straight to the manager that stores it. A press beside the window closes it.
class UIModalSettingsView : public UI::UIView, public PointerDownHandler {
public:
    static constexpr std::string_view NotLoggedIn = "not logged in";
    static constexpr std::string_view CloudSaveText = "Cloud Save";
    static constexpr std::string_view CloudLoadText = "Cloud Load";
    static constexpr std::string_view SavingText = "Saving..";
    static constexpr std::string_view LoadingText = "Loading..";
    static constexpr std::string_view DoneText = "Done!";
    static constexpr std::string_view FailedText = "Failed!";
    static constexpr std::string_view OldDataText = "Old Data!";

    void Describe(Fields& fields) override;
    void OfferActions(Actions& actions) override;

    Ref<Label> TxtPlayerId() const { return txtPlayerId; }
    Ref<Label> TxtVersionId() const { return txtVersionId; }
    Ref<Toggle> TogOfflineStaging() const { return togOfflineStaging; }
    Ref<Label> TxtCloudSave() const { return txtCloudSave; }
    Ref<Label> TxtCloudLoad() const { return txtCloudLoad; }
    Ref<Toggle> TogMusic() const { return togMusic; }
    Ref<Toggle> TogSound() const { return togSound; }
    Ref<Toggle> TogNotifications() const { return togNotifications; }
    Ref<Button> BtnLeaderboard() const { return btnLeaderboard; }
    Ref<Button> BtnSignIn() const { return btnGooglePlaySignIn; }
    Ref<Button> BtnSignOut() const { return btnGooglePlaySignOut; }
    Ref<Button> BtnForum() const { return btnForum; }

    // What the director writes into it
    void ShowVersion(std::string_view version);
    void ShowOfflineStagingAllowed(bool allowed);
    /// The player's id in the cloud backend, in place of "not logged in".
    void ShowPlayerId(const std::string& playerId);
    /// "Failed!" in place of "not logged in"; an id that is shown stays.
    void ShowLoginFailed();

    void Initialize() override;
    void Refresh() override;

    void ToggleMusic(bool on);
    void ToggleSound(bool on);
    void ToggleNotifications(bool on);
    void ToggleOfflineStaging(bool on);

    void ClickBtnCloudSave();
    void ClickBtnCloudLoad();
    void GoogleSignIn();
    void GoogleSignOut();
    void ShowLeaderboard();
    void ClickBtnForum();
    void ClickBtnClose();
    void ClickBtnOkay();
    void OnPointerDown(const PointerEvent& event) override;

private:
    void setGoogleSignInButtons();
    void toggled();

    Ref<SceneObject> container;
    Ref<Button> btnClose;
    Ref<Button> btnOkay;
    Ref<Button> btnCloudSave;
    Ref<Button> btnCloudLoad;
    Ref<Button> btnLeaderboard;
    Ref<Button> btnGooglePlaySignIn;
    Ref<Button> btnGooglePlaySignOut;
    Ref<Button> btnForum;
    Ref<Label> txtCloudSave;
    Ref<Label> txtCloudLoad;
    Ref<Label> txtPlayerId;
    Ref<Label> txtVersionId;
    Ref<Label> txtLabelNotifications;
    Ref<Toggle> togOfflineStaging;
    Ref<Toggle> togMusic;
    Ref<Toggle> togSound;
    Ref<Toggle> togNotifications;
};

} // namespace Ravelnor::CurrentGame
