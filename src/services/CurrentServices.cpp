/*
 * Decides which object answers for each service. Every Current() goes through providedOr, which
 * asks the current Runtime again at each call and keeps nothing itself, so the answer follows the
 * runtime and what it has been given. A host therefore has to provide its services before the game
 * first asks for them, or the game meets the local form first.
 */
#include "engine/core/Runtime.h"
#include "services/local/LocalAds.h"
#include "services/local/LocalCloud.h"
#include "services/local/LocalGamesService.h"
#include "services/local/LocalLog.h"
#include "services/local/LocalNotifications.h"
#include "services/local/LocalPortal.h"
#include "services/local/LocalStore.h"
#include "services/local/SettingsCloudStorage.h"

// Each service is the one that the host provides, or else its local form.

namespace Ravelnor::Services {
namespace {

template <class Service, class Local>
Service& providedOr() {
    // The local form is asked for only when nothing was provided. Local must derive from Service,
    // since it is returned as one.
    Service* provided = Runtime::Current().Find<Service>();
    return provided ? *provided : Runtime::Current().Use<Local>();
}

} // namespace

Analytics& Analytics::Current() {
    return providedOr<Analytics, LocalLog>();
}

CloudBackend& CloudBackend::Current() {
    return providedOr<CloudBackend, LocalCloud>();
}

CloudStorage& CloudStorage::Current() {
    return providedOr<CloudStorage, SettingsCloudStorage>();
}

GamesService& GamesService::Current() {
    return providedOr<GamesService, LocalGamesService>();
}

Notifications& Notifications::Current() {
    return providedOr<Notifications, LocalNotifications>();
}

PageScript& PageScript::Current() {
    return providedOr<PageScript, LocalPortal>();
}

RewardedAds& RewardedAds::Current() {
    return providedOr<RewardedAds, LocalAds>();
}

Store& Store::Current() {
    return providedOr<Store, LocalStore>();
}

WebLinks& WebLinks::Current() {
    // LocalLog stands in here as it does for Analytics.
    return providedOr<WebLinks, LocalLog>();
}

} // namespace Ravelnor::Services
