/*
 * Connects the dialog's switches and buttons to the managers and services that do the work.
 * Initialize subscribes to the cloud results and the switches, then sets the switches from the
 * stored settings; from then on a switch change goes through its Toggle method to the manager and
 * ends in toggled. Cloud saving and loading only start on a click, and their outcome arrives later
 * as an event that changes the button's caption. Sign-in state is asked of the games service each
 * time it is needed, so the buttons that depend on it are as current as the last Initialize,
 * Refresh or sign-out.
 */
#include "game/ui/shell/dialogs/UIModalSettingsView.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Toggle.h"
#include "engine/scene/Fields.h"
#include "framework/utilities/AudioManager.h"
#include "framework/utilities/NotificationsManager.h"
#include "framework/utilities/PersistManager.h"
#include "framework/utilities/PlatformUtility.h"
#include "game/director/GameManager.h"
#include "game/ui/shell/UIManager.h"
#include "game/ui/shell/bars/UIStageView.h"
#include "game/ui/shell/dialogs/ClickFeedback.h"
#include "game/world/ConstantsManager.h"
#include "services/GamesService.h"
#include "services/ProductSettings.h"
#include "services/WebLinks.h"

namespace Ravelnor::CurrentGame {

using Utilities::AudioManager;
using Utilities::GamePlatform;
using Utilities::PersistManager;

namespace {

// The key under which the product settings hold the forum's link, not an address itself.
constexpr std::string_view ForumLink = "Forum";

// Asks the service on every call; nothing here caches the answer.
bool signedIn() {
    return Services::GamesService::Current().IsAuthenticated();
}

} // namespace

// Fields that the methods dereference are bound as Required. The two that are not, container and
// txtLabelNotifications, are not touched by any method here.
void UIModalSettingsView::Describe(Fields& fields) {
    UIView::Describe(fields);
    fields("container", container).Required("btnClose", btnClose).Required("btnOkay", btnOkay);
    fields.Required("btnCloudSave", btnCloudSave).Required("btnCloudLoad", btnCloudLoad);
    fields.Required("btnLeaderboard", btnLeaderboard).Required("btnGooglePlaySignIn", btnGooglePlaySignIn);
    fields.Required("btnGooglePlaySignOut", btnGooglePlaySignOut).Required("btnForum", btnForum);
    fields.Required("txtCloudSave", txtCloudSave).Required("txtCloudLoad", txtCloudLoad);
    fields.Required("txtPlayerId", txtPlayerId).Required("txtVersionId", txtVersionId);
    fields("txtLabelNotifications", txtLabelNotifications);
    fields.Required("togOfflineStaging", togOfflineStaging).Required("togMusic", togMusic);
    fields.Required("togSound", togSound).Required("togNotifications", togNotifications);
}

void UIModalSettingsView::OfferActions(Actions& actions) {
    UIView::OfferActions(actions);
    actions("ClickBtnCloudSave", *this, &UIModalSettingsView::ClickBtnCloudSave);
    actions("ClickBtnCloudLoad", *this, &UIModalSettingsView::ClickBtnCloudLoad);
    actions("GoogleSignIn", *this, &UIModalSettingsView::GoogleSignIn);
    actions("GoogleSignOut", *this, &UIModalSettingsView::GoogleSignOut);
    actions("ShowLeaderboard", *this, &UIModalSettingsView::ShowLeaderboard);
    actions("ClickBtnForum", *this, &UIModalSettingsView::ClickBtnForum);
    actions("ClickBtnClose", *this, &UIModalSettingsView::ClickBtnClose);
    actions("ClickBtnOkay", *this, &UIModalSettingsView::ClickBtnOkay);
}

void UIModalSettingsView::ShowVersion(std::string_view version) {
    txtVersionId->SetText(version);
}

// A change made here passes through ToggleOfflineStaging like a press by the player, and so writes
// the same value to GameManager.
void UIModalSettingsView::ShowOfflineStagingAllowed(bool allowed) {
    togOfflineStaging->SetOn(allowed);
}

// The label's text doubles as the login state that ShowLoginFailed tests, so anything written here
// other than the two fixed texts counts as an id.
void UIModalSettingsView::ShowPlayerId(const std::string& playerId) {
    txtPlayerId->SetText(playerId);
    txtPlayerId->Owner().SetActive(true);
}

void UIModalSettingsView::ShowLoginFailed() {
    // A session from an earlier login outlives a failed one, so its id stays.
    if (txtPlayerId->Text() == NotLoggedIn || txtPlayerId->Text() == FailedText)
        ShowPlayerId(std::string(FailedText));
}

void UIModalSettingsView::Initialize() {
    UIView::Initialize();

    PersistManager& persist = *PersistManager::Instance();
    // These events replace the "Saving.." and "Loading.." captions that the click handlers set. A
    // load can end in three ways, and data that is too old gets its own caption instead of the
    // general failure.
    persist.OnPersistDataCloudComplete.Add(*this, [this] { txtCloudSave->SetText(DoneText); });
    persist.OnPersistDataCloudFailure.Add(*this, [this] { txtCloudSave->SetText(FailedText); });
    persist.OnLoadFromPersistedDataCloudCompleteNoNull.Add(*this, [this] { txtCloudLoad->SetText(DoneText); });
    persist.OnLoadFromPersistedDataCloudFailure.Add(*this, [this] { txtCloudLoad->SetText(FailedText); });
    persist.OnLoadFromPersistedDataCloudAuthoritativeValueTooLow.Add(*this,
                                                                     [this] { txtCloudLoad->SetText(OldDataText); });

    // The starting state that ShowLoginFailed looks for. An id shown before Initialize would be
    // overwritten here.
    txtPlayerId->SetText(NotLoggedIn);

    togMusic->OnValueChanged.Add(*this, &UIModalSettingsView::ToggleMusic);
    togSound->OnValueChanged.Add(*this, &UIModalSettingsView::ToggleSound);
    togNotifications->OnValueChanged.Add(*this, &UIModalSettingsView::ToggleNotifications);
    togOfflineStaging->OnValueChanged.Add(*this, &UIModalSettingsView::ToggleOfflineStaging);

    // The handlers are attached already, so a switch whose authored state differs writes its setting back.
    const AudioManager& audio = *AudioManager::Instance();
    // A switch knows only on and off, so any volume above 0 reads as on. This matches the Toggle
    // methods, which store 0 for off.
    togMusic->SetOn(audio.VolumeMusic() > 0);
    togSound->SetOn(audio.VolumeSound() > 0);
    togNotifications->SetOn(Utilities::NotificationsManager::Instance()->NotificationsEnabled);
    togOfflineStaging->SetOn(GameManager::Instance()->OfflineStagingAllowed);

    const GamePlatform platform = Utilities::PlatformUtility::GetPlatform();
    // On iOS the button is shown without asking for a sign-in, on Android only with one, and
    // elsewhere it starts hidden. Refresh can still bring it up later on any platform.
    btnLeaderboard->Owner().SetActive(platform == GamePlatform::IOS ||
                                      (platform == GamePlatform::Android && signedIn()));
    btnForum->Owner().SetActive(platform != GamePlatform::Brastovane);
    setGoogleSignInButtons();
}

// Puts the cloud captions back, so a "Done!" or "Failed!" from an earlier attempt is not taken for
// a new result.
void UIModalSettingsView::Refresh() {
    UIView::Refresh();
    txtCloudSave->SetText(CloudSaveText);
    txtCloudLoad->SetText(CloudLoadText);
    Log::LogMessage("UISettingsView: Refresh()");
    setGoogleSignInButtons();
    // Only ever turns the button on. Without a sign-in its state stays as Initialize or
    // GoogleSignOut left it, which keeps it visible on iOS.
    if (signedIn())
        btnLeaderboard->Owner().SetActive(true);
}

// Exactly one of the two buttons is active after this. Call it again after anything that may
// change the sign-in.
void UIModalSettingsView::setGoogleSignInButtons() {
    const bool in = signedIn();
    btnGooglePlaySignIn->Owner().SetActive(!in);
    btnGooglePlaySignOut->Owner().SetActive(in);
}

void UIModalSettingsView::ToggleMusic(bool on) {
    AudioManager& audio = *AudioManager::Instance();
    // Switching on brings back the default volume, not the one in use before. Music is also scaled
    // for the platform: a default of 0.5 with a multiplier of 0.8 gives 0.4. Sound effects are not
    // scaled.
    audio.SetVolumeMusic(on ? audio.DefaultVolumeMusic * GameManager::Instance()->PlatformAudioMultiplier : 0);
    toggled();
}

void UIModalSettingsView::ToggleSound(bool on) {
    AudioManager& audio = *AudioManager::Instance();
    audio.SetVolumeSound(on ? audio.DefaultVolumeSound : 0);
    toggled();
}

void UIModalSettingsView::ToggleNotifications(bool on) {
    Utilities::NotificationsManager::Instance()->SetEnabled(on);
    toggled();
}

void UIModalSettingsView::ToggleOfflineStaging(bool on) {
    GameManager::Instance()->OfflineStagingAllowed = on;
    toggled();
}

// Called last by each Toggle method, so the click is requested when the new setting, such as the
// sound volume, is already in place.
void UIModalSettingsView::toggled() {
    // A switch that the director sets while the dialog is closed changes silently.
    if (IsVisible())
        AudioManager::Instance()->PlayClip(ConstantsManager::Instance()->Audio.ButtonClick);
}

void UIModalSettingsView::ClickBtnCloudSave() {
    ClickFeedback::Play(btnCloudSave.Get());
    // Set before the save starts. If an outcome event were raised during the call, setting the
    // caption afterwards would cover its result.
    txtCloudSave->SetText(SavingText);
    PersistManager& persist = *PersistManager::Instance();
    // The browser edition's cloud copy is taken from the local one, so that is written first.
    if (Utilities::PlatformUtility::GetPlatform() == GamePlatform::Brastovane)
        persist.PersistData(0);
    persist.PersistDataToCloud();
}

void UIModalSettingsView::ClickBtnCloudLoad() {
    // A renewal or an entry that is passing through its portal would finish over the loaded game.
    const GameManager& director = *GameManager::Instance();
    // Returns before the click feedback and the caption, so a refused press changes nothing on
    // screen.
    if (director.IsResetting || director.IsUsingPortal)
        return;
    ClickFeedback::Play(btnCloudLoad.Get());
    txtCloudLoad->SetText(LoadingText);
    PersistManager::Instance()->LoadFromPersistedDataCloud();
}

// The dialog closes without waiting for the login. Its buttons are not switched here, because the
// outcome is not known yet; the next Refresh reads it.
void UIModalSettingsView::GoogleSignIn() {
    ClickFeedback::Play(btnGooglePlaySignIn.Get());
    GameManager::Instance()->GooglePlayGameServicesAuthenticateThenCloudLogin();
    Hide(0);
}

// The order matters: the buttons are set from the service's answer, so the sign-out comes first.
void UIModalSettingsView::GoogleSignOut() {
    ClickFeedback::Play(btnGooglePlaySignOut.Get());
    Services::GamesService::Current().SignOut();
    setGoogleSignInButtons();
    // Hidden explicitly since Refresh never hides it.
    btnLeaderboard->Owner().SetActive(false);
    // The stage view has a leaderboard button of its own. Both the view and its button may be
    // absent, so each is tested before use.
    if (Ref<UIStageView> stage = UIManager::Instance()->StageView(); stage && stage->BtnLeaderboard)
        stage->BtnLeaderboard->Owner().SetActive(false);
}

void UIModalSettingsView::ShowLeaderboard() {
    ClickFeedback::Play(btnLeaderboard.Get());
    Services::GamesService::Current().ShowLeaderboard();
}

void UIModalSettingsView::ClickBtnForum() {
    ClickFeedback::Play(btnForum.Get());
    Services::WebLinks::Current().Open(Services::ProductSettings::Current().Link(ForumLink));
}

void UIModalSettingsView::ClickBtnClose() {
    ClickFeedback::Play(btnClose.Get());
    Hide(0);
}

void UIModalSettingsView::ClickBtnOkay() {
    ClickFeedback::Play(btnOkay.Get());
    Hide(0);
}

// Closes without the click feedback that the two buttons give.
void UIModalSettingsView::OnPointerDown(const PointerEvent& /*event*/) {
    Hide(0);
}

} // namespace Ravelnor::CurrentGame
