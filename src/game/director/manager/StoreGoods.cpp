/*
 * Turns a completed store purchase into goods. The product's stat code picks the path: plain
 * currency becomes an amount that is dropped on the battlefield at the end, while portal slots,
 * packages and permanent boosts are granted on the spot and skip that drop. Every path, even one
 * that grants nothing, ends by starting the delayed save.
 */
#include "engine/core/Strings.h"
#include "framework/gamesystems/Ids.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/gamesystems/store/IAPProduct.h"
#include "framework/utilities/ScreenUtility.h"
#include "framework/utilities/Timer.h"
#include "game/battle/BattleController.h"
#include "game/battle/party/Party.h"
#include "game/director/GameManager.h"
#include "game/director/screens/DirectorScreens.h"
#include "game/world/BoostId.h"
#include "game/world/ChestId.h"
#include "game/world/ConstantsManager.h"
#include "game/world/WorldManager.h"

namespace Ravelnor::CurrentGame {

namespace {

constexpr float SaveAfterPurchaseSeconds = 5;
constexpr int GoldPackLevels = 35;
constexpr double PermanentBoostDays = 5000;
constexpr double SecondsPerDay = 86400;

/// What a package holds besides the chest that drops with it.
struct Package {
    // The purchased product's stat code, which serves as the key that grantPackage searches by.
    StatCode Code;
    double PortalCoins;
    double Gems;
    // Levels to add to the Premium1, Premium2 and Premium3 chests, in that order. DroppedChest
    // comes on top as an item on the battlefield.
    int Chests1;
    int Chests2;
    int Chests3;
    const char* DroppedChest;
};
constexpr Package Packages[] = {
    {StatCode::ExtraCurrency11, 10, 10000, 1, 0, 0, ChestId::Premium1},
    {StatCode::ExtraCurrency8, 25, 12500, 1, 1, 0, ChestId::Premium3},
    {StatCode::ExtraCurrency9, 50, 30000, 2, 2, 1, ChestId::Premium3},
    {StatCode::ExtraCurrency10, 100, 60000, 3, 3, 2, ChestId::Premium3},
};

BattleController& battlefield() {
    return *WorldManager::Instance()->BattleController;
}

// Tells whether the permanent purchase covers a boost. In landscape a name containing "mobile"
// rules it out, in portrait one containing "desktop"; the name is lowered first, so case does not
// matter.
bool isEligibleBoost(Leveler& boost, bool isLandscape) {
    const std::string name = ToLower(boost.Owner().Name);
    if (name.find(isLandscape ? "mobile" : "desktop") != std::string::npos || name.starts_with("developer"))
        return false;
    if (boost.Id == BoostId::FreePortalCoins || boost.Id == BoostId::FreeGems)
        return false;
    const StatList& costs = boost.Costs();
    // Only the first cost is looked at. A boost without costs passes, which is why the two free
    // ones are excluded by id above.
    return costs.empty() || costs.front()->Code() != StatCode::Ad;
}

} // namespace

void GameManager::handdlePurchaseSuccess(IAPProduct& product) {
    // A product without a stat counts as Null and takes the default branch, where the amount stays
    // 0 and nothing drops.
    const StatCode code = product.StatToGive ? product.StatToGive->Code() : StatCode::Null;
    double amount = 0;
    bool dropsCurrency = true;
    switch (code) {
    case StatCode::Gems:
    case StatCode::ExtraCurrency4: amount = product.StatToGive->Value(); break;
    case StatCode::ExtraCurrency6:
        // The cap is computed from portalSlotsBought, so the count goes up first. With a full
        // purse, the higher cap leaves room for one coin and starts the recharge; the added coin
        // then fills it and stops the timer.
        ++portalSlotsBought;
        setMaxPortalCoinSlots();
        AddPortalCoins(1);
        dropsCurrency = false;
        break;
    case StatCode::ExtraCurrency12:
        grantPermanentBoosts();
        dropsCurrency = false;
        break;
    // Clearing the flag makes CanWeShowStarterOffer refuse from now on; the goods themselves come
    // from the shared package branch below.
    case StatCode::ExtraCurrency11:
        DirectorScreens::Current().HideStarterOffer();
        CanShowStarterOffer = false;
        [[fallthrough]];
    case StatCode::ExtraCurrency8:
    case StatCode::ExtraCurrency9:
    case StatCode::ExtraCurrency10:
        grantPackage(code);
        dropsCurrency = false;
        break;
    case StatCode::Gold:
        ++GoldBuysThisReset;
        DirectorScreens::Current().RefreshStoreIfVisible();
        amount = GoldPackAmount();
        break;
    default: break;
    }

    // GoldPackAmount gives 0 for an empty party, and the lower bound of 1 keeps such an amount
    // from spawning.
    if (dropsCurrency && amount >= 1)
        if (Stat* currency = FindStat(Currencies, code))
            battlefield().SpawnCurrency(*currency, amount, 0);
    StartRoutine(persistAfterDelay(SaveAfterPurchaseSeconds, IsBrowserEdition() && code == StatCode::Gems));
}

void GameManager::grantPackage(StatCode code) {
    const Package* package = nullptr;
    for (const Package& each : Packages)
        if (each.Code == code)
            package = &each;
    if (!package)
        return;
    if (Stat* coins = FindStat(Currencies, StatCode::ExtraCurrency4))
        battlefield().SpawnCurrency(*coins, package->PortalCoins, 0);
    if (Stat* gems = FindStat(Currencies, StatCode::Gems))
        battlefield().SpawnCurrency(*gems, package->Gems, 0);
    // A chest's level is raised by the count. ExtraCurrency9 holds 2, 2 and 1, so a Premium1 chest
    // at level 3 goes to 5. Counts of 0 leave the chest untouched.
    const std::pair<const char*, int> raised[] = {{ChestId::Premium1, package->Chests1},
                                                  {ChestId::Premium2, package->Chests2},
                                                  {ChestId::Premium3, package->Chests3}};
    for (const auto& [id, count] : raised)
        if (count > 0)
            if (Leveler* chest = FindById(Chests, id))
                chest->SetLevel(ToInt(static_cast<double>(chest->CurrentLevel) + count), true, true);
    if (FindById(Chests, package->DroppedChest))
        battlefield().SpawnItem(package->DroppedChest, true, 0);
}

// Boosts that run for as long as a save can live. The free ones, those paid with a video and the other screen
// shape's own are left as they are.
void GameManager::grantPermanentBoosts() {
    HasPermanentBoosts = true;
    // 5000 days times 86400 is 432,000,000 seconds, a value that float holds exactly.
    const auto duration = static_cast<float>(PermanentBoostDays * SecondsPerDay);
    const bool isLandscape = Utilities::ScreenUtility::IsLandscape();
    for (const Ref<Leveler>& boost : Boosts) {
        if (!isEligibleBoost(*boost, isLandscape))
            continue;
        Unlockable* effect = boost->GetUnlockableForDisplay();
        if (!effect)
            continue;
        // A running or paused effect is not used a second time; only its time is extended. Use
        // precedes the timer change, so the long duration is set last.
        if (effect->CurrentUseType != InUseType::InUse && effect->CurrentUseType != InUseType::Paused)
            effect->Use();
        if (const Ref<Utilities::Timer>& timer = effect->TimerInfo.DurationTimer) {
            timer->SetTimeLeft(duration);
            // A timer that does not run offline gets the long time left but keeps its own default
            // duration.
            if (timer->RunsOffline)
                timer->DefaultDuration = duration;
        }
    }
    DirectorScreens::Current().RefreshStore();
}

// With nobody in the party there is nothing to price a pack by; the store refuses to sell one then.
double GameManager::GoldPackAmount() const {
    Leveler* strongest = nullptr;
    // Null entries are skipped, and the strict comparison keeps the first of equals: with levels
    // 40, 70 and 70, the second hero sets the price.
    for (const Ref<Leveler>& hero : HeroesActive->Levelers())
        if (hero && (!strongest || hero->CurrentLevel > strongest->CurrentLevel))
            strongest = hero.Get();
    return strongest ? ConstantsManager::GetCostToLevelUpHero(*strongest, GoldPackLevels) : 0;
}

} // namespace Ravelnor::CurrentGame
