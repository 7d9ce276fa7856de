#include "framework/utilities/PersistManager.h"
#include "game/battle/BattleController.h"
#include "game/director/GameManager.h"
#include "game/director/screens/DirectorScreens.h"
#include "game/world/ConstantsManager.h"
#include "game/world/WorldManager.h"
#include "services/CloudBackend.h"
#include "services/GamesService.h"
#include "services/PortalPage.h"

namespace Ravelnor::CurrentGame {

namespace {

using Services::CloudBackend;
using Services::LoginRequest;
using Services::ServiceError;

// The portal hands over "user id|unused|ticket". A user id may hold the separator itself, a ticket does not, so the
// fields are counted from the end: the ticket is the last, the unused one the field before it, the user id the rest.
constexpr char PortalFieldSeparator = '|';

struct PortalCredentials {
    std::string UserId;
    std::string Ticket;
};

std::optional<PortalCredentials> splitCredentials(const std::string& text) {
    const std::size_t beforeTicket = text.rfind(PortalFieldSeparator);
    if (beforeTicket == std::string::npos || beforeTicket == 0)
        return std::nullopt;
    const std::size_t beforeUnused = text.rfind(PortalFieldSeparator, beforeTicket - 1);
    if (beforeUnused == std::string::npos)
        return std::nullopt;
    return PortalCredentials{text.substr(0, beforeUnused), text.substr(beforeTicket + 1)};
}

} // namespace

void GameManager::subscribeToCloud() {
    Services::PortalPage::Current().OnCloudLogin.Add(
        *this, [this](const std::string& credentials) { CloudLogin(credentials); });
    PersistManager::Instance()->OnBeforeReplaceDataWithPersistedCloud.Add(*this, &GameManager::prepareForCloudDocument);
}

void GameManager::GooglePlayGameServicesAuthenticateThenCloudLogin() {
    Services::GamesService::Current().Authenticate(
        {*this,
         [this] {
             Log::LogMessage("GameManager: signed in to the games service");
             Services::GamesService& games = Services::GamesService::Current();
             // Game Center has no code to give: the player's id stands in.
             CloudLogin(GamePlatform == Utilities::GamePlatform::IOS ? games.PlayerId() : games.ServerAuthCode());
         },
         [](const ServiceError& error) {
             // A player who declines has not been failed; a sign-in that could not get through is told.
             if (error.Code == ServiceError::Unavailable)
                 DirectorScreens::Current().ShowLoginFailed();
         }});
}

void GameManager::CloudLogin(const std::string& credentials) {
    Log::LogMessage("GameManager: CloudLogin called - ");
    LoginRequest request{.TitleId = ConstantsManager::NimbrelTitleId(), .CreateAccount = true};
    switch (GamePlatform) {
    case Utilities::GamePlatform::Android:
        Log::LogMessage("GameManager: CloudLogin - logging in with the games service account");
        request.With = LoginRequest::Account::PlatformGames;
        request.Proof = credentials;
        break;
    case Utilities::GamePlatform::IOS:
        request.With = LoginRequest::Account::GameCenter;
        request.UserId = credentials;
        break;
    case Utilities::GamePlatform::Brastovane: {
        PersistManager::Instance()->LoadedFromPersistedCloud = false;
        std::optional<PortalCredentials> portal = splitCredentials(credentials);
        if (!portal)
            return;
        request.With = LoginRequest::Account::Portal;
        request.UserId = std::move(portal->UserId);
        request.Proof = std::move(portal->Ticket);
        break;
    }
    default: return;
    }
    try {
        CloudBackend::Current().Login(request, {*this, [this](const std::string& id) { nimbrelOnLoginResult(id); },
                                                [this](const ServiceError& error) { nimbrelOnError(error); }});
    } catch (const std::exception& failure) {
        nimbrelOnError({.Code = 0, .Message = failure.what()});
    }
}

void GameManager::nimbrelOnLoginResult(const std::string& playerId) {
    Log::LogMessage("GameManager: nimbrelOnLoginResult raised");
    if (IsBrowserEdition())
        PersistManager::Instance()->LoadFromPersistedDataCloud();
    DirectorScreens::Current().ShowPlayerId(playerId);
    getCurrencyFromAdmin();
}

void GameManager::nimbrelOnError(const ServiceError& error) {
    Log::LogMessage("GameManager: nimbrelOnError raised - " + error.Message);
    if (!error.NeedsNewLogin()) {
        if (error.Code == ServiceError::Unavailable) // a cloud that could not be reached
            DirectorScreens::Current().ShowLoginFailed();
        return;
    }
    if (GamePlatform == Utilities::GamePlatform::Android)
        GooglePlayGameServicesAuthenticateThenCloudLogin();
    else if (IsBrowserEdition())
        Services::PortalPage::Current().RequestLogin();
}

// Runs for each cloud document that is taken, and for no local one. Tied to the login instead, a second cloud load
// under the same login, as the settings' button makes, would go unrepaired: an item that it puts on would be worn
// without its tag, not counted against the five and shown as not worn. Two logins before one load repair it once.
void GameManager::prepareForCloudDocument() {
    if (BattleController* battle = WorldManager::Instance()->BattleController.Get())
        battle->AutoCollect(false);
    PersistManager::Instance()->OnLoadFromPersistedDataCloudComplete.Add(*this, &GameManager::applyCloudSave);
}

} // namespace Ravelnor::CurrentGame
