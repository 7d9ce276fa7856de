/*
 * Starts the player over for a reward: a renewal pays Shards, a true death pays Essence and takes
 * more away. Reset fixes the reward, then starts two routines. The portal passage calls startOver
 * midway, and concludeReset waits for that passage before it saves and shows the result.
 * IsResetting stays true until just before the result is shown. The totals of renewals and true
 * deaths steer the doubling, the recharge time and the dialog's hint, so the point at which
 * countReset raises them matters.
 */
#include "framework/gamesystems/levelers/LevelerExtensions.h"
#include "framework/utilities/AudioManager.h"
#include "framework/utilities/PersistManager.h"
#include "game/battle/BattleController.h"
#include "game/director/GameManager.h"
#include "game/director/screens/DirectorScreens.h"
#include "game/world/ConstantsManager.h"
#include "game/world/WorldManager.h"
#include "game/world/constants/ScoreReports.h"

namespace Ravelnor::CurrentGame {

namespace {

constexpr StatCode Shards = StatCode::ExtraCurrency1;
constexpr StatCode Essence = StatCode::ExtraCurrency5;

// The tags of the totals that count resets, and of those that count one run
constexpr AttributeValue Renewals = AttributeValue::ObjectType_Special;
constexpr AttributeValue TrueDeaths = AttributeValue::ObjectType_Misc;
constexpr AttributeValue RunTotals[] = {
    AttributeValue::ObjectType_Stage, AttributeValue::ObjectType_Dungeon, AttributeValue::ObjectType_Raid,
    AttributeValue::ObjectType_Enemy, AttributeValue::Faction_1,          AttributeValue::Faction_2,
    AttributeValue::Faction_3,        AttributeValue::Faction_4,          AttributeValue::Faction_5,
    AttributeValue::Faction_6,
};

constexpr double DoubledRenewals = 2; // a player's first ones pay as on an event day
constexpr double LongestRechargeDays = 5;
constexpr double FirstStageWithGuardian = 100;
constexpr float SettleSeconds = 1.4f;
constexpr float DialogDelaySeconds = 0.5f;
// Earned by the first renewal, and reported again by every one after it.
constexpr ScoreReports::Achievement RenewalAchievement[] = {
    {1, ConstantsManager::AndroidConstants::AchievementRenewal}};

void resetHero(Leveler& hero, bool trueDeath) {
    hero.EndTemporaryUnlockables();
    GameManager::SetTimersTimeLeftToDefaultDuration(hero, true);
    // Rage abilities and entries that exist for display stay unlocked through a reset, while the
    // hero's other unlocked upgrades are locked by force.
    for (const Ref<Unlockable>& upgrade : hero.GetUnlockedUnlockables(true))
        if (!IsRageAbility(hero, *upgrade) && !upgrade->UseForDisplay)
            upgrade->Lock(true);
    hero.Reset(false, false, false, false);

    // A renewal leaves the rank alone. A true death takes it back to 0 and clears the hero's
    // premium price, if the hero has one.
    if (trueDeath) {
        Leveler& rank = *At(hero.PrestigeLevelers, 1);
        rank.Reset(false, true, true, false);
        rank.SetLevel(0, true, true);
        if (Stat* reclaimPrice = hero.CostInfo.PremiumCost.Get())
            reclaimPrice->SetValue(0, true, false);
    }
    GameManager::PauseTimers(hero, true);
}

/// Takes the upgrade away, and offers it again if it can still be had.
void resetWorldUpgrade(Unlockable& upgrade) {
    upgrade.Lock(true);
    // The offer goes out at once if the upgrade can be had or waits on no quest. Otherwise its
    // unfinished quests are checked by hand, and one that passes the check brings the offer.
    if (upgrade.IsUnlockable() || upgrade.RequiredExternalQuests.empty())
        return upgrade.OnIsUnlockable.Raise(upgrade);
    for (const Ref<Quest>& quest : upgrade.RequiredExternalQuests)
        if (!quest->IsComplete && quest->ManualCheckIfComplete())
            upgrade.OnIsUnlockable.Raise(upgrade);
}

// Takes a worn item off before wiping it, so that nothing at level 0 stays equipped.
void destroyItem(Leveler& item) {
    if (ConstantsManager::IsItemEquipped(item))
        ConstantsManager::EquipItem(item, true);
    item.Reset(true, true);
    item.SetLevel(0, false, false);
}

// Upgrades that unlock by themselves, or are there for display, stay with the guardian.
void lockBoughtUpgrades(Leveler& guardian) {
    for (const Ref<Unlockable>& upgrade : guardian.GetUnlockedUnlockables(true))
        if (!upgrade->UseForDisplay && !upgrade->AutoUnlock)
            upgrade->Lock(true);
}

} // namespace

double GameManager::GetBaseShardsForReset() const {
    return ConstantsManager::ShardStatCurve(MainWorldLevel().CurrentLevel,
                                            IsBrowserEdition() ? ConstantsManager::ShardsForResetBaseLevelBrastovane
                                                               : ConstantsManager::ShardsForResetBaseLevel);
}

double GameManager::GetBaseEssenceForReset() const {
    return ConstantsManager::EssenceStatCurve(MainWorldLevel().CurrentLevel,
                                              IsBrowserEdition() ? ConstantsManager::EssenceForResetBaseLevelBrastovane
                                                                 : ConstantsManager::EssenceForResetBaseLevel);
}

double GameManager::GetRewardForReset(bool trueDeath) const {
    if (trueDeath)
        return GetBaseEssenceForReset();
    // The cumulative renewal count is 0 or 1 for the first two renewals, so these pay the event
    // multiple even on an ordinary day. With a base of 40 and a bonus of 1.5, they pay 60 times
    // the multiple, and from the third on 60 outside an event. Essence has neither the bonus nor
    // the doubling.
    const bool isDoubled = ConstantsManager::IsShardEvent() || Total(Renewals).CulmulativeValue() < DoubledRenewals;
    const double bonus = ConstantsManager::Instance()->BonusShards->StatGlobal().ValueComputedGlobal();
    return (isDoubled ? ConstantsManager::ShardEventMultiple : 1) * (GetBaseShardsForReset() * bonus);
}

void GameManager::Reset(bool bonusWatchedAd, bool bonusPaidGems, bool trueDeath) {
    Log::LogMessage("GameManager: reset beginning");
    IsResetting = true;
    HasRetreated = false;
    AudioManager::Instance()->PlayClip(ConstantsManager::Instance()->Audio.Portal);

    // Worked out before the passage begins, because the reward depends on the main world's level
    // and startOver sets that back to 1. The payment and the dialog both use this figure. The two
    // extras multiply when both apply.
    double reward = GetRewardForReset(trueDeath);
    if (bonusWatchedAd)
        reward *= ConstantsManager::BonusShardsWatchedAd;
    if (bonusPaidGems)
        reward *= ConstantsManager::BonusShardsPaidGems;
    // The passage has to be assigned before concludeReset starts, since that routine waits on it.
    passage = StartRoutine(passThroughPortal([this, trueDeath, reward] { startOver(trueDeath, reward); }));
    StartRoutine(concludeReset(trueDeath, reward));
}

void GameManager::startOver(bool trueDeath, double reward) {
    WorldManager& world = *WorldManager::Instance();
    world.BattleController->DropDelayedPayments(); // or the old run's gold would land in the new one
    world.BattleController->AutoCollect(false);
    if (RankOnlyMode)
        DoRankOnlyMode(false);
    SetToStagingLoadout();

    for (const Ref<Leveler>& hero : Heroes)
        if (hero->IsActive)
            resetHero(*hero, trueDeath);
    DirectorScreens::Current().ClearBadges(BadgeType::Upgrade);
    for (const Ref<Unlockable>& upgrade : MainWorldLevel().GetUnlockables())
        resetWorldUpgrade(*upgrade);

    Balance(StatCode::Gold).SetValue(0, true, false);
    if (trueDeath)
        settleTrueDeath(reward);
    else
        Balance(Shards).Add(reward, true);
    MainWorldLevel().SetLevel(1, true, true);

    // The guardian on the field loses its bought upgrades before the next one replaces it.
    // nextActiveGuardian must be set by now; Init picks one if the load left none.
    if (resetSummonsGuardian(trueDeath)) {
        if (Leveler* leaving = GetActiveGuardian())
            lockBoughtUpgrades(*leaving);
        summonGuardian(*nextActiveGuardian);
    }
    // Counted after settleTrueDeath, which adds 1 to the old number of true deaths to find its
    // recharge time.
    countReset(trueDeath);
    // The portal routine waits for this preparation, so concludeReset saves a run whose battle is
    // ready.
    prepareBattle(true, world.World->Id, false);
}

void GameManager::settleTrueDeath(double essence) {
    Balance(Shards).SetValue(0, true, false);
    Balance(Essence).Add(essence, true);
    // Special items outlast a true death, and items below level 1 have nothing to lose.
    for (const Ref<Leveler>& item : Gear)
        if (item->CurrentLevel >= 1 && !HasValue(item->Attributes, AttributeValue::ObjectType_Special))
            destroyItem(*item);

    WorldManager& world = *WorldManager::Instance();
    world.ResetAllRaids(true, true);
    world.ResetAllDungeons(true);
    Stat& highestBoss = world.World->HighestBossLevel();
    highestBoss.Add(1, false); // its cumulative value counts the resets
    highestBoss.SetValue(0, false, false);
    HighestStageThisLife().SetValue(0, false, false);

    // The wait grows by one default duration with each true death, up to five: the first waits
    // one, the fourth four, the fifth and later ones five.
    const auto days = static_cast<float>(std::min(Total(TrueDeaths).CulmulativeValue() + 1, LongestRechargeDays));
    TimerPortalTrueDeathRecharge->StartTimer(days * ConstantsManager::TimerDefaultDurationPortalTrueDeath);
    // The fresh start also ends a renewal recharge that is still running.
    if (TimerPortalRenewalRecharge->HasStarted)
        TimerPortalRenewalRecharge->KillTimer(true);
}

// A renewal needs a highest stage of 100 for a new guardian, so 99 brings none. startOver asks
// here whether to summon, and presentReset whether to show the guardian.
bool GameManager::resetSummonsGuardian(bool trueDeath) const {
    return trueDeath || statHighestStage->Value() >= FirstStageWithGuardian;
}

void GameManager::countReset(bool trueDeath) {
    if (trueDeath) {
        Total(TrueDeaths).Add(1, true);
        Total(Renewals).SetValue(0, false, false);
    } else {
        Total(Renewals).Add(1, true);
        ScoreReports::ReportAchievements(GamePlatform, RenewalAchievement, 1);
    }

    // These totals begin anew after either kind of reset. A tag without a total is passed over.
    for (const AttributeValue tag : RunTotals)
        if (Stat* total = FindStat(GameStats, StatCode::Total, tag))
            total->SetValue(0, false, false);
    TimePlayedGameTimeThisReset = 0;
    TimePlayedRealTimeThisReset = 0;
    GoldBuysThisReset = 0;
}

Routine GameManager::concludeReset(bool trueDeath, double reward) {
    // Saving before the passage is over would store the old run, or one half reset.
    co_await passage;
    PersistManager::Instance()->PersistData();
    if (IsBrowserEdition() && mayPersistToCloud())
        PersistManager::Instance()->PersistDataToCloud();

    co_await Wait(SettleSeconds);
    IsUsingPortal = false;
    co_await WaitRealTime(DialogDelaySeconds);
    IsResetting = false;
    presentReset(trueDeath, reward);
}

void GameManager::presentReset(bool trueDeath, double reward) {
    DirectorScreens& screens = DirectorScreens::Current();
    if (!trueDeath)
        return screens.ShowRenewal(reward, resetSummonsGuardian(false) ? GetActiveGuardian() : nullptr);

    // countReset has run by now, so a cumulative 1 means that the event has happened once.
    // Renewals are tested first: one renewal and one true death point to the hero icon, while no
    // renewal and one true death point to the portal button.
    const HandSpot spot = Total(Renewals).CulmulativeValue() == 1     ? HandSpot::TopHeroIcon
                          : Total(TrueDeaths).CulmulativeValue() == 1 ? HandSpot::PortalButton
                                                                      : HandSpot::None;
    screens.ShowNewGuardian(Require(GetActiveGuardian()), spot);
    AudioManager::Instance()->PlayClip(ConstantsManager::Instance()->Audio.GuardianSummoned);
}

} // namespace Ravelnor::CurrentGame
