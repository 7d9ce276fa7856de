#include "engine/core/Format.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "game/director/GameManager.h"
#include "game/director/screens/DirectorScreens.h"

#include <algorithm>

namespace Ravelnor::CurrentGame {

namespace {

// Time for the player to see the battle that the tip is about end first.
constexpr float TipAfterBattleSeconds = 1;
constexpr double StarterOfferSecondsFromFirstSession = 216000;
constexpr double StarterOfferEveryHours = 6;
constexpr int StarterOfferAfterStage = 50;
constexpr double SecondsPerHour = 3600;
// The editions whose store sells the starter package; the browser's does not.
constexpr GamePlatform StarterOfferEditions[] = {GamePlatform::Android, GamePlatform::IOS, GamePlatform::Editor};

/// The record's entry for a tip that can be shown, or null.
int* entryOf(TipsShown& shown, ShowTipType type) {
    switch (type) {
    case ShowTipType::PortalOfRenewal: return &shown.PortalOfRenewal;
    case ShowTipType::Boosts: return &shown.Boosts;
    case ShowTipType::Dungeon: return &shown.Dungeon;
    case ShowTipType::Raid: return &shown.Raid;
    case ShowTipType::ChallengeDungeon: return &shown.ChallengeDungeon;
    case ShowTipType::FirstImmuneBoss: return &shown.FirstImmuneBoss;
    case ShowTipType::ReclaimShards: return &shown.ReclaimShards;
    case ShowTipType::ReserveAll: return &shown.ReserveAll;
    case ShowTipType::ReserveSingleHero: return &shown.ReserveSingleHero;
    case ShowTipType::SpecialBosses: return &shown.SpecialBosses;
    default: return nullptr;
    }
}

} // namespace

void GameManager::ShowTip(ShowTipType showTipType) {
    StartRoutine(showTip(showTipType));
}

Routine GameManager::showTip(ShowTipType showTipType) {
    int* entry = entryOf(TipsShown, showTipType);
    if (!entry)
        co_return;
    switch (showTipType) {
    case ShowTipType::SpecialBosses:
        // Asked for at every such boss that wins, so the entry is tested before the wait.
        if (*entry != 0)
            co_return;
        co_await Wait(TipAfterBattleSeconds);
        *entry = 1;
        DirectorScreens::Current().ShowTip(showTipType);
        co_return;
    case ShowTipType::PortalOfRenewal:
    case ShowTipType::FirstImmuneBoss: co_await Wait(TipAfterBattleSeconds); break;
    default: break;
    }
    if (*entry != 0)
        co_return;
    *entry = 1;
    DirectorScreens::Current().ShowTip(showTipType);
}

bool GameManager::CanWeShowStarterOffer() const {
    const DateTime now = Time::UtcNow();
    const double sinceFirstSession = now.SecondsSince(DateTime{TimeFirstSession});
    const double hoursSinceShown = now.SecondsSince(LastTimeShownStarterOffer) / SecondsPerHour;
    const bool expired = sinceFirstSession > StarterOfferSecondsFromFirstSession;
    Log::LogMessage(
        Format("CanWeShowStarterOffer: canShowStarterOffer = {}, Time expired = {}, Last Shown Hours Ago: {}",
               CanShowStarterOffer ? "true" : "false", expired ? "true" : "false", hoursSinceShown));
    if (!CanShowStarterOffer || expired)
        return false;
    if (LastTimeShownStarterOffer.IsSet() && hoursSinceShown <= StarterOfferEveryHours)
        return false;
    return MainWorldLevel().CurrentLevel > StarterOfferAfterStage;
}

OfflineGainsFollowUp GameManager::FollowUpToOfflineGains(bool ratingPromptDue) const {
    if (ratingPromptDue)
        return OfflineGainsFollowUp::RatingPrompt;
    // The device as it is now, as the store sees it.
    const Utilities::GamePlatform platform = PlatformUtility::GetPlatform();
    const bool sellsOffer = std::find(std::begin(StarterOfferEditions), std::end(StarterOfferEditions), platform) !=
                            std::end(StarterOfferEditions);
    return sellsOffer && CanWeShowStarterOffer() ? OfflineGainsFollowUp::StarterOffer : OfflineGainsFollowUp::Nothing;
}

} // namespace Ravelnor::CurrentGame
