#pragma once

#include "engine/canvas/Actions.h"
#include "framework/utilities/MonoSingleton.h"

namespace Ravelnor::Utilities {

/// Where the game's store pages are. Only the three of the phone's store are opened.
struct AppStoreLinks {
    std::string IOSDirect;
    std::string IOSReview;
    std::string IOSUrl;
    std::string GooglePlayDirect;
    std::string GooglePlayReview;
    std::string GooglePlayUrl;
    std::string CrossPlatformLink;
    std::string FacebookUrl;
};

/// Decides when to ask the player to rate the game: after enough starts of the game, never before a reminder date, and
/// never again once they have rated. What it counts is kept in the stored settings.
class RatingManager : public MonoSingleton<RatingManager>, public ActionProvider {
public:
    static constexpr std::string_view KeyHasRated = "rateman_hasrated";
    static constexpr std::string_view KeySessions = "rateman_sessions";
    static constexpr std::string_view KeyRemindDate = "rateman_remindDate";

    /// Taken from the product's web links.
    AppStoreLinks appStoreLinks;

    void Describe(Fields& fields) override;
    /// What the rating dialog's buttons call.
    void OfferActions(Actions& actions) override;

    /// Counts this start.
    void Init() override;

    bool HasRated() const { return hasRated; }
    /// Stores nothing: only Rate does.
    void SetHasRated(bool rated) { hasRated = rated; }
    int Sessions() const { return sessions; }
    /// Local time; unset for none.
    DateTime RemindDate() const { return remindDate; }

    bool CanShow() const;

    /// Starts the count again, and waits longer than a reminder.
    void NoThanks();
    void RemindLater();
    void Rate();
    /// Rates, and opens the store's page for the review.
    void SendToAppStore();
    void ShowIOSRatingPrompt();

private:
    void storeRemindDate();

    bool hasRated = false;
    int sessions = 0;
    DateTime remindDate;
    int requiredSessions = 3;
    int remindDays = 3;
    int noThanksRemindDays = 14;
};

} // namespace Ravelnor::Utilities
