/*
 * Connects GameManager to the events of heroes, parties, purchases, battles, ads, saves and
 * boosts. The subscribe methods register handlers under the manager, and from then on control
 * arrives through the events. A handler either passes it on to another GameManager method or
 * changes the object at hand. Hero handlers capture the hero by reference, so a hero has to
 * outlive its subscriptions.
 */
#include "engine/core/Time.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "framework/gamesystems/levelers/LevelerExtensions.h"
#include "framework/gamesystems/store/IAPManager.h"
#include "framework/utilities/AdManager.h"
#include "framework/utilities/AudioManager.h"
#include "framework/utilities/PersistManager.h"
#include "framework/utilities/PersistableDataContainer.h"
#include "game/battle/BattleController.h"
#include "game/battle/party/Party.h"
#include "game/battle/visuals/RenderManager.h"
#include "game/director/GameManager.h"
#include "game/director/screens/DirectorScreens.h"
#include "game/world/WorldManager.h"

namespace Ravelnor::CurrentGame {

namespace {

// Null is accepted and gives false, so callers can pass the result of GetUnlockableForDisplay
// unchecked.
bool changesGameSpeed(const Unlockable* effect) {
    return effect && effect->StatModifier.StatType.Code() == StatCode::BonusGameSpeed;
}

// Each use type other than InUse locks the triggered unlockable, so it follows the boost effect
// both ways. TriggersUnlockable is dereferenced unchecked; subscribeToBoosts adds this handler
// just to effects that have one.
void switchTriggered(Unlockable& effect, InUseType useType) {
    if (useType == InUseType::InUse)
        effect.TriggersUnlockable->Unlock(true);
    else
        effect.TriggersUnlockable->Lock(true);
}

} // namespace

// Index 0 of PrestigeLevelers holds the stars and index 1 the rank. Both are fetched by position,
// so their order in the hero's data matters.
void GameManager::subscribeToHero(Leveler& hero) {
    hero.OnIsActive.Add(*this, [this, &hero] { heroActivated(hero); });
    hero.OnLevelUp.Add(*this, [this, &hero](LevelerBase&, int from, int to) { onHeroLevelUp(hero, from, to); });
    At(hero.PrestigeLevelers, 0)->OnLevelUp.Add(*this, [this, &hero](LevelerBase& stars, int from, int to) {
        heroLevelRankEvolveUp(hero, stars, HeroGain::Evolution, from, to);
        // Level, rank and rage caps are looked up by stars, so they are worked out again after a
        // star is gained.
        setHeroMaxLevels();
    });
    At(hero.PrestigeLevelers, 1)->OnLevelUp.Add(*this, [this, &hero](LevelerBase& rank, int from, int to) {
        if (!RankOnlyMode)
            heroLevelRankEvolveUp(hero, rank, HeroGain::Rank, from, to);
    });
}

void GameManager::onHeroLevelUp(Leveler& hero, int oldLevel, int newLevel) {
    // In this mode a hero's level is borrowed from its rank, so a change of it is neither
    // announced nor counted as a gain.
    if (RankOnlyMode)
        return;
    heroLevelRankEvolveUp(hero, hero, HeroGain::Level, oldLevel, newLevel);
    setHeroMaxLevels();
    CheckHighestGameStat(AttributeValue::ObjectType_Hero, newLevel);
    // A jump from 3 to 8 adds 5 to the total, while 0 to 1 adds nothing.
    if (newLevel >= 2) // recruiting is not a level gained
        Total(AttributeValue::Faction_3).Add(newLevel - oldLevel, true);
}

void GameManager::subscribeToParties() {
    const auto invalidate = [this](LevelerBase&, bool affectsGlobal) { invalidateCache(affectsGlobal); };
    for (const Ref<Leveler>& leveler : *GlobalLevelersForStats)
        leveler->OnStatsAndCostsRecalculated.Add(*this, invalidate);
    HeroesActive->OnStatsAndCostsRecalculated.Add(*this, invalidate);
    GuardiansActive->OnStatsAndCostsRecalculated.Add(*this, invalidate);

    HeroesActive->OnPartyChanged.Add(*this, &GameManager::onHeroPartyChanged);
    GuardiansActive->OnPartyChanged.Add(*this, [](PartyMember& member, bool added) {
        if (!added)
            RenderManager::SetOffScreen(*member.Leveler);
    });
}

void GameManager::onHeroPartyChanged(PartyMember& member, bool added) {
    // addPartyMember reads the battle controller without a check of its own, so this return has to
    // come before the routine is started.
    if (!WorldManager::Instance()->BattleController)
        return;
    if (added) {
        // Moving into place takes time, so it runs as a routine and the event's other handlers are
        // not held up.
        StartRoutine(addPartyMember(member));
        return;
    }
    RenderManager::SetOffScreen(*member.Leveler);
    AssetInfoGame& look = member.Leveler->AssetsGame();
    look.SkeletonAnimation->SetAnimation(look.DefaultAnimations.Idle, false);
}

void GameManager::subscribeToPlay() {
    IAPManager::Instance()->OnPurchaseSuccess.Add(*this, &GameManager::handdlePurchaseSuccess);

    WorldManager& world = *WorldManager::Instance();
    world.OnReadyForBattle.Add(*this, &GameManager::onReadyForBattle);
    world.OnBattleEnd.Add(*this, [this](WorldManager&, bool won) { prepareForNextBattle(won, true); });
    subscribeToTimers();

    AdManager::Instance()->OnWatchedStarted.Add(*this, [] { AudioManager::Instance()->Mute(true); });
    AdManager::Instance()->OnWatchedEnded.Add(*this, [] { AudioManager::Instance()->Mute(false); });

    for (const Ref<Leveler>& boost : Boosts)
        At(boost->Unlockables, 0)->OnDurationElapsedOffline.Add(*this, &GameManager::OnBoostTimerElapsedOffline);
}

void GameManager::subscribeToPersistence() {
    PersistManager& persistence = *PersistManager::Instance();
    persistence.OnCompatibilityVersionNotMatch.Add(*this,
                                                   [](PersistableDataContainer& outdated) { outdated.Data.reset(); });
    persistence.OnLoadFromPersistedDataCloudCompleteNoNull.Add(*this, [this] { expiredOfflineBoosts = {}; });
    persistence.OnUnreadableDocumentKeptAside.Add(
        *this, [](const std::string&) { DirectorScreens::Current().ShowTip(ShowTipType::SaveKeptAside); });
    if (IsBrowserEdition()) // a tab closes without a pause, so any save may be the session's last
        persistence.OnBeforePersistData.Add(*this, [this] { stampLastSession(Time::UtcNow()); });
    // As the pause of a phone does: a reward that is still on the field, such as a quest's gems, would be lost.
    persistence.OnBeforeLeaving.Add(*this, [] {
        if (const Ref<BattleController> battle = WorldManager::Instance()->BattleController) {
            battle->DropDelayedPayments();
            battle->AutoCollect(false);
        }
    });
}

void GameManager::subscribeToBoosts() {
    for (const Ref<Leveler>& boost : Boosts) {
        Unlockable* effect = boost->GetUnlockableForDisplay();
        if (changesGameSpeed(effect)) {
            // The boost is captured as a Ref by value, because the loop's reference does not last
            // until the event comes.
            effect->OnUseTypeChanged.Add(*this, [this, boost](Unlockable&, InUseType useType) {
                if (useType == InUseType::InUse)
                    pauseOtherSpeedBoosts(*boost);
            });
        }
        // A speed boost that also triggers an unlockable gets both handlers.
        if (effect && effect->TriggersUnlockable)
            effect->OnUseTypeChanged.Add(*this, switchTriggered);
    }
}

// Leaves one speed boost running by pausing the others that are in use. If a pause raises
// OnUseTypeChanged on another boost, the handler above ignores each type but InUse, so pauses do
// not set off further pauses.
void GameManager::pauseOtherSpeedBoosts(const Leveler& running) {
    for (const Ref<Leveler>& boost : Boosts) {
        Unlockable* effect = boost->GetUnlockableForDisplay();
        if (boost->Id != running.Id && changesGameSpeed(effect) && effect->CurrentUseType == InUseType::InUse)
            effect->Pause(true);
    }
}

} // namespace Ravelnor::CurrentGame
