/*
 * Turns stat changes, boost use, purchases and watched reward videos into reports for the
 * analytics clients and the cloud backend. setAnalytics makes the subscriptions, and the other
 * members are the handlers they lead to. Stat changes end in uploadAnalytic, which sends an
 * analytics event only for chosen values but passes the value to the backend whenever the player
 * is logged in. Boost handling also changes game state: two of the boosts spawn currency there,
 * before any reporting.
 */
#include "services/Analytics.h"
#include "engine/core/Format.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/gamesystems/store/IAPManager.h"
#include "framework/gamesystems/store/IAPProduct.h"
#include "framework/utilities/AdManager.h"
#include "framework/utilities/Timer.h"
#include "game/battle/BattleController.h"
#include "game/director/GameManager.h"
#include "game/world/BoostId.h"
#include "game/world/ConstantsManager.h"
#include "game/world/World.h"
#include "game/world/WorldManager.h"
#include "game/world/constants/GameIdentifiers.h"
#include "services/CloudBackend.h"
#include "services/PortalPage.h"

#include <algorithm>
#include <cmath>

namespace Ravelnor::CurrentGame {

namespace {

using Services::Analytics;
using Services::CloudBackend;
using Services::Parameters;
using Services::ServiceError;
using Names = GameIdentifiers::Analytics;
using Products = GameIdentifiers::IAPProductID;
using Prices = GameIdentifiers::Brastovane;

// Matched by equality with the stage reached, then padded to three digits for the event name, so 5
// becomes "highest_stage_005" and 125 becomes "highest_stage_125".
constexpr int StageMilestones[] = {5, 10, 25, 50, 75, 100, 125, 150, 175, 200, 225, 250, 275};
constexpr const char* StageMilestonePrefix = "highest_stage_";
constexpr const char* MoneySpent = "Money Spent";
constexpr double FreeGems = 100;
constexpr double FreePortalCoins = 1;
// Counts of resets and stages are reported more often than the other figures.
constexpr AttributeValue CountedOften[] = {AttributeValue::ObjectType_Special, AttributeValue::ObjectType_Stage,
                                           AttributeValue::ObjectType_Misc};

struct BrowserPrice {
    // A function instead of an id, so the table can be constexpr while the id is produced at the
    // time of the lookup.
    GameIdentifiers::Id (*Product)();
    double Dollars;
};
constexpr BrowserPrice BrowserPrices[] = {
    {Products::SmallDiamondPackBrastovane, Prices::PriceSmallDiamondPackUSD},
    {Products::MediumDiamondPackBrastovane, Prices::PriceMediumDiamondPackUSD},
    {Products::LargeDiamondPackBrastovane, Prices::PriceLargeDiamondPackUSD},
    {Products::HugeDiamondPackBrastovane, Prices::PriceHugeDiamondPackUSD},
    {Products::PortalCoinSlotBrastovane, Prices::PricePortalCoinSlotUSD},
    {Products::PermanentBoostsBrastovane, Prices::PricePermanentBoostsUSD},
};

std::string numberText(double value) {
    return Format("{}", value);
}

// Thins out the events: 5, 10 and multiples of 25 pass for every stat, and stats tagged in
// CountedOften also pass at 1 and at multiples of 5. So 15 is reported for a stage count but not
// for a hero level, while 50 is reported for both. Zero passes as well, since fmod(0, 25) is 0.
bool isAnalyticsPoint(const Stat& stat, double value) {
    if (value == 5 || value == 10 || std::fmod(value, 25) == 0)
        return true;
    const bool countedOften = std::any_of(std::begin(CountedOften), std::end(CountedOften),
                                          [&](AttributeValue tag) { return HasValue(stat.Attributes, tag); });
    return countedOften && (std::fmod(value, 5) == 0 || value == 1);
}

/// The second client may throw; what it does not take is lost.
void namedEvent(std::string_view name) {
    try {
        Analytics::Current().NamedEvent(name);
    } catch (const std::exception&) {
    }
}

// The dollar price comes from the table, not from the product's own cost. An id that is not listed
// gives 0.
double browserDollars(const std::string& productId) {
    for (const BrowserPrice& price : BrowserPrices)
        if (price.Product() == productId)
            return price.Dollars;
    return 0;
}

} // namespace

// Each stat is looked up first and its subscription is skipped when FindStat finds none, so a
// missing stat silences only its own reports.
void GameManager::setAnalytics() {
    WorldManager::Instance()->World->HighestLevel().OnValueIncreased.Add(
        *this, [this](Stat& highest, double, double reached) { onHighestStageRaised(highest, reached); });
    // Reports the cumulative count and ignores the new value that the event hands over; the stage
    // counter below does the same.
    if (Stat* renewals = FindStat(GameStats, StatCode::Total, AttributeValue::ObjectType_Special))
        renewals->OnValueIncreased.Add(
            *this, [this](Stat& stat, double, double) { uploadAnalytic(stat, stat.CulmulativeValue()); });
    if (Stat* trueDeaths = FindStat(GameStats, StatCode::Total, AttributeValue::ObjectType_Misc))
        trueDeaths->OnValueIncreased.Add(*this,
                                         [this](Stat& stat, double, double value) { uploadAnalytic(stat, value); });
    if (Stat* heroLevel = FindStat(GameStats, StatCode::Highest, AttributeValue::ObjectType_Hero))
        heroLevel->OnValueIncreased.Add(*this,
                                        [this](Stat& stat, double, double value) { uploadAnalytic(stat, value); });
    if (Stat* stages = FindStat(GameStats, StatCode::Total, AttributeValue::ObjectType_Stage))
        stages->OnValueIncreased.Add(*this, [this](Stat& stat, double, double) {
            // Filtered here as well as in uploadAnalytic, because uploadAnalytic calls the backend
            // for every value it gets. Clearing stage 7 therefore causes no backend call, while 1,
            // 5 and 10 do.
            const double cleared = stat.CulmulativeValue();
            if (std::fmod(cleared, 5) == 0 || cleared == 1)
                uploadAnalytic(stat, cleared);
        });
    // Fires on spending, with the balance that is left. Going from 120 to 100 sends an analytics
    // event, going from 120 to 110 only updates the backend.
    if (Stat* gems = FindStat(Currencies, StatCode::Gems))
        gems->OnValueDecreased.Add(*this, [this](Stat& stat, double, double value) { uploadAnalytic(stat, value); });

    for (const Ref<Leveler>& boost : Boosts) {
        if (boost->Unlockables.empty())
            continue;
        // Only the first unlockable of a boost is watched; the check above keeps front() from
        // being called on an empty list.
        Unlockable& effect = *boost->Unlockables.front();
        effect.OnUseTypeChanged.Add(*this,
                                    [this](Unlockable& used, InUseType type) { analyticsBoostUsed(used, type); });
        // More time on a running boost counts as another use, so it goes through the same handler
        // as a fresh activation, payout included.
        if (const Ref<Utilities::Timer>& duration = effect.TimerInfo.DurationTimer)
            duration->OnTimeLeftExtended.Add(
                *this, [this, &effect](Utilities::Timer&) { analyticsBoostUsed(effect, InUseType::InUse); });
    }

    IAPManager::Instance()->OnPurchaseSuccess.Add(
        *this, [this](IAPProduct& product) { analyticsPurchaseSuccessful(product); });
    AdManager::Instance()->OnWatchedSuccess.Add(
        *this, [this](const std::string& placement) { analyticsRewardVideoWatched(placement); });
}

void GameManager::onHighestStageRaised(const Stat& highest, double reached) {
    // A value below the recorded highest stage is dropped; an equal one still goes through, so the
    // order in which the two stats are updated does not lose the report.
    if (statHighestStage && reached < statHighestStage->Value())
        return;
    uploadAnalytic(highest, reached);
    for (const int milestone : StageMilestones)
        if (reached == milestone)
            namedEvent(StageMilestonePrefix + Format("{:03}", milestone));
}

// Has two independent halves: the analytics event depends on isAnalyticsPoint, the backend
// statistic only on the login. A hero level of 13 sends no event but still reaches the backend.
void GameManager::uploadAnalytic(const Stat& stat, double newValue) {
    if (isAnalyticsPoint(stat, newValue)) {
        const Parameters value{{"value", numberText(newValue)}};
        // The first count of this stat gets an event name of its own and is also sent as a named
        // event; later counts use the name that belongs to the stat. A value of 1 gets this far
        // because the tag is in CountedOften.
        if (stat.Code() == StatCode::Total && HasValue(stat.Attributes, AttributeValue::ObjectType_Special) &&
            newValue == 1) {
            Analytics::Current().CustomEvent(Names::Resets1, value);
            namedEvent(Names::Resets1);
        } else {
            Analytics::Current().CustomEvent(ConstantsManager::GetQuorelAnalyticsEventNameForStat(stat), value);
        }
    }

    CloudBackend& backend = CloudBackend::Current();
    if (!backend.IsLoggedIn())
        return;
    // Only the browser edition reacts to a failed update, and only when the error calls for a new
    // login; other errors are dropped.
    const auto onError = [this](const ServiceError& error) {
        if (IsBrowserEdition() && error.NeedsNewLogin())
            Services::PortalPage::Current().RequestLogin();
    };
    backend.UpdatePlayerStatistics({{ConstantsManager::GetNimbrelStatNameForStat(stat), SaturatingCast<int>(newValue)}},
                                   {*this, [] {}, onError});
}

// The two free boosts pay here, whether or not anything is reported.
void GameManager::analyticsBoostUsed(const Unlockable& unlockable, InUseType inUseType) {
    if (inUseType != InUseType::InUse)
        return;
    // Stays empty without a parent leveler, and then neither payout below matches.
    const std::string parentId = unlockable.ParentLeveler ? unlockable.ParentLeveler->Id : std::string();
    BattleController* battle = WorldManager::Instance()->BattleController.Get();
    // Needs a battle controller to spawn into; without one the boost pays nothing here.
    if (battle && parentId == BoostId::FreeGems)
        if (Stat* gems = FindStat(Currencies, StatCode::Gems))
            battle->SpawnCurrency(*gems, FreeGems, 0);
    if (battle && parentId == BoostId::FreePortalCoins)
        if (Stat* coins = FindStat(Currencies, StatCode::ExtraCurrency4))
            battle->SpawnCurrency(*coins, FreePortalCoins, 0);

    const Ref<Leveler> root = unlockable.RootLeveler();
    const std::string boost = root ? root->ReferenceName : std::string();
    Log::LogMessage(std::string("Analytics Event: ") + Names::Boost + " (" + boost + ")");
    CloudBackend& backend = CloudBackend::Current();
    // Comes after the payouts, so a player who is not logged in still gets them. Here the login
    // also gates the analytics events, unlike for purchases and reward videos.
    if (!backend.IsLoggedIn())
        return;
    Analytics::Current().CustomEvent(Names::Boost, {{"boost", boost}});
    namedEvent(Names::Boost);
    backend.WritePlayerEvent(Names::Boost, {{boost, nullptr}}, Time::UtcNow());
}

void GameManager::analyticsPurchaseSuccessful(const IAPProduct& product) {
    Log::LogMessage(std::string("Analytics Event: ") + Names::Store);
    // A product may have no cost stat. The price is then reported as 0, and the currency falls
    // back to the ISO code from the product's metadata.
    const Stat* cost = product.Cost.Get();
    const double price = cost ? cost->Value() : 0;
    const std::string acronym = cost ? cost->StatType->Acronym : std::string();
    const Parameters details{{"product", product.ProductName},
                             {"id", product.Id},
                             {"price", price},
                             {"currency", acronym.empty() ? product.ProductMetaData.IsoCurrencyCode : acronym}};
    Analytics::Current().CustomEvent(Names::Store, details);
    CloudBackend& backend = CloudBackend::Current();
    if (backend.IsLoggedIn())
        backend.WritePlayerEvent(Names::Store, details, Time::UtcNow());
    // What follows concerns real money only; products paid for in another currency have been fully
    // reported by now.
    if (!cost || cost->Code() != StatCode::Money)
        return;

    Log::LogMessage(std::string("Analytics Transaction: ") + Names::Store);
    double amount = price;
    if (IsBrowserEdition()) {
        // In the browser edition the table price replaces the cost value, both for the transaction
        // and for the total below.
        amount = browserDollars(product.Id);
        Analytics::Current().Transaction(product.Id, amount, acronym, product.Receipt);
    }
    // Rounded up because the statistic is a whole number: an amount of 4.99 is sent as 5.
    sendStatistic(MoneySpent, SaturatingCast<int>(std::ceil(amount)));
}

void GameManager::analyticsRewardVideoWatched(const std::string& placementId) {
    Log::LogMessage(std::string("Analytics Event: ") + Names::RewardVideo);
    Analytics::Current().CustomEvent(Names::RewardVideo, {{"placementId", placementId}});
    namedEvent(Names::RewardVideo);
    // Only the backend copy needs a login; the two analytics events above are sent either way.
    if (CloudBackend::Current().IsLoggedIn())
        CloudBackend::Current().WritePlayerEvent(Names::RewardVideo, {{"placementId", placementId}}, Time::UtcNow());
}

} // namespace Ravelnor::CurrentGame
