/*
 * Works out from a count of starts, a reminder date and a rated flag whether the rating dialog may
 * be shown. Init loads all three from the stored settings, so it has to run before CanShow is
 * asked. The actions behind the dialog's buttons change these members and store the change at
 * once.
 */
#include "framework/utilities/RatingManager.h"

#include "engine/core/StoredSettings.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "framework/utilities/FlagText.h"
#include "services/ProductSettings.h"
#include "services/WebLinks.h"

namespace Ravelnor::Utilities {

void RatingManager::Describe(Fields& fields) {
    MonoSingleton::Describe(fields);
    fields("requiredSessions", requiredSessions)("remindDays", remindDays)("noThanksRemindDays", noThanksRemindDays);
}

void RatingManager::OfferActions(Actions& actions) {
    actions("NoThanks", *this, &RatingManager::NoThanks)("RemindLater", *this, &RatingManager::RemindLater);
    actions("Rate", *this, &RatingManager::Rate)("SendToAppStore", *this, &RatingManager::SendToAppStore);
    actions("ShowIOSRatingPrompt", *this, &RatingManager::ShowIOSRatingPrompt);
}

void RatingManager::Init() {
    const Services::ProductSettings& product = Services::ProductSettings::Current();
    appStoreLinks = {
        .IOSDirect = product.Link("iOSDirect"),
        .IOSReview = product.Link("iOSReview"),
        .IOSUrl = product.Link("iOSUrl"),
        .GooglePlayDirect = product.Link("GooglePlayDirect"),
        .GooglePlayReview = product.Link("GooglePlayReview"),
        .GooglePlayUrl = product.Link("GooglePlayUrl"),
        .CrossPlatformLink = product.Link("CrossPlatformLink"),
        .FacebookUrl = product.Link("FacebookUrl"),
    };

    StoredSettings& settings = StoredSettings::Current();
    // A stored text that cannot be read, as a damaged or hand-edited store may hold, counts as never written.
    hasRated = GetStoredFlag(KeyHasRated, false);
    // With requiredSessions at 3, the third start is the first that can show the dialog.
    sessions = settings.GetInt(KeySessions, 0) + 1;
    settings.SetInt(KeySessions, sessions);
    remindDate = DateTime::Parse(settings.GetString(KeyRemindDate)).value_or(DateTime{});
    // A date that parses but lies out of range is dropped as well, which leaves no wait.
    if (!remindDate.IsInRange())
        remindDate = {};
}

bool RatingManager::CanShow() const {
    if (hasRated || sessions < requiredSessions)
        return false;
    // Both sides are local time, since the reminder is also made from LocalNow.
    return !remindDate.IsSet() || Time::LocalNow() > remindDate;
}

void RatingManager::NoThanks() {
    // The date alone is then not enough: from 0, with 3 sessions required, three more starts are
    // needed too.
    sessions = 0;
    StoredSettings::Current().SetInt(KeySessions, 0);
    remindDate = Time::LocalNow().AddDays(noThanksRemindDays);
    storeRemindDate();
}

void RatingManager::RemindLater() {
    remindDate = Time::LocalNow().AddDays(remindDays);
    storeRemindDate();
}

void RatingManager::Rate() {
    hasRated = true;
    SetStoredFlag(KeyHasRated, true);
}

void RatingManager::SendToAppStore() {
    Rate();
    // The first link that is not empty is opened, the review page before the others. With all
    // three empty nothing opens, though the game still counts as rated.
    for (const std::string* link :
         {&appStoreLinks.GooglePlayReview, &appStoreLinks.GooglePlayDirect, &appStoreLinks.GooglePlayUrl})
        if (!link->empty())
            return Services::WebLinks::Current().Open(*link);
}

void RatingManager::ShowIOSRatingPrompt() {
    RemindLater();
}

void RatingManager::storeRemindDate() {
    // One format whatever the device's language, so that the next start reads back what was written.
    StoredSettings::Current().SetString(KeyRemindDate, remindDate.ToString());
}

} // namespace Ravelnor::Utilities
