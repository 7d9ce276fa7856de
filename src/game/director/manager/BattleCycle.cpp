/*
 * Drives the loop from one battle to the next. prepareBattle starts a routine that loads an area
 * or spawns the next enemies, settles the party and then starts the move to the next stage;
 * onReadyForBattle opens the fight. Afterwards prepareForNextBattle picks one of three ways on, by
 * result and kind of area, and each leads back to prepareBattle. The handles preparation and
 * moveIn are shared state: whoever starts or interrupts a battle stops both first.
 */
#include "engine/audio/AudioSource.h"
#include "framework/gamesystems/levelers/LevelerExtensions.h"
#include "framework/utilities/AudioManager.h"
#include "framework/utilities/PersistManager.h"
#include "game/battle/BattleController.h"
#include "game/battle/BattleScreens.h"
#include "game/director/GameManager.h"
#include "game/director/screens/DirectorScreens.h"
#include "game/world/ConstantsManager.h"
#include "game/world/WorldManager.h"

namespace Ravelnor::CurrentGame {

namespace {

constexpr float LootLingersSeconds = 0.25f;
constexpr float LootFliesSeconds = 0.2f;
constexpr std::int64_t CloudSaveEverySeconds = 300;
constexpr int FirstStageWithRetreat = 51;

constexpr float MusicFadeInSeconds = 1;
constexpr float MusicFadeOutSeconds = 0.35f;

// Until the screen of the place that was just left opens again
constexpr float SecondsAfterWin = 2.75f;
constexpr float SecondsAfterLoss = 1.5f;

// Places where the party plays in rank-only mode; ordinary stages are not among them.
bool countsOnlyRanks(AreaType type) {
    return type == AreaType::Dungeon || type == AreaType::Raid || type == AreaType::PvP || type == AreaType::Challenge;
}

} // namespace

void GameManager::prepareBattle(bool newArea, std::string location, bool persistData) {
    // Both earlier routines are stopped first, or an old one could resume after its wait and start
    // a second move alongside the new one.
    moveIn.Stop();
    preparation.Stop();
    preparation = StartRoutine(startBattle(newArea, std::move(location), persistData));
}

// The location is taken by value because the routine outlives the call that started it and a
// reference could dangle.
Routine GameManager::startBattle(bool newArea, std::string location, bool persistData) {
    const Ref<WorldManager> world = WorldManager::Instance();
    IsResetting = false;
    ReceivedItemLastBattle = false;
    HeroesActive->RefreshStillAlive();

    // A new area is loaded and may be saved. Otherwise the next enemies appear in the same area
    // and the loot is given 0.25 + 0.2 = 0.45 seconds to lie and fly before the routine goes on;
    // nothing is saved on that path.
    if (newArea) {
        world->LoadArea(std::move(location));
        co_await Wait(ConstantsManager::FadeInTime);
        world->BattleController->AutoCollect(false); // first, or the save would miss the item that it is made for
        if (persistData)
            saveAtNewArea();
        if (!AudioManager::Instance()->SourceMusic->IsPlaying())
            playProperMusic();
    } else {
        world->SpawnEnemies();
        world->ActivateEnemies(true, true);
        co_await Wait(LootLingersSeconds);
        world->BattleController->AutoCollect(true);
        co_await Wait(LootFliesSeconds);
    }

    DirectorScreens::Current().RefreshStageBar();
    matchPartyToLocation();
    const bool isOnStage = world->GetAreaType() == AreaType::Stage;
    // Retreat is offered only on stages, from level 51 of the main world, and there only at a boss
    // or once the player has already retreated.
    DirectorScreens::Current().ShowRetreat(isOnStage && MainWorldLevel().CurrentLevel >= FirstStageWithRetreat &&
                                           (HasRetreated || world->IsBossLevel(0)));
    IsUsingPortal = false;
    // Automatic spending is limited to stages and comes after matchPartyToLocation, so it draws
    // from the party that will fight. Upgrades are bought before levels.
    if (isOnStage) {
        autoBuyUpgradeIfEnabled();
        autoLevelUpIfEnabled();
    }
    moveIn = StartRoutine(world->MoveToNextStage(newArea));
}

void GameManager::saveAtNewArea() {
    PersistManager::Instance()->PersistData();
    // The local save happens on every call. The cloud save is for the browser edition only and
    // needs more than 300 seconds on the counter; exactly 300 is not enough.
    if (IsBrowserEdition() && lastTimePersistedToCloud > CloudSaveEverySeconds)
        persistToCloud();
}

void GameManager::playProperMusic() {
    const AudioClips& clips = ConstantsManager::Instance()->Audio;
    const bool isOnStage = WorldManager::Instance()->GetAreaType() == AreaType::Stage;
    AudioManager::Instance()->PlayMusic(isOnStage ? clips.MusicDefault : clips.MusicDungeon, true, MusicFadeInSeconds);
}

void GameManager::matchPartyToLocation() {
    const bool rankOnly = countsOnlyRanks(WorldManager::Instance()->GetAreaType());
    // The mode is switched only when it differs from what the place needs, so moving between two
    // dungeons leaves it alone.
    if (rankOnly != RankOnlyMode)
        DoRankOnlyMode(rankOnly);
    if (!rankOnly) // also when the mode was never on: a save may hold a party swapped for a place that it never reached
        SetToStagingLoadout();
}

void GameManager::onReadyForBattle() {
    if (BattleScreens* screens = Runtime::Current().Find<BattleScreens>())
        screens->PauseRageWiggle(false);
    WorldManager& world = *WorldManager::Instance();
    world.BattleController->StartBattle(*world.ThisWorld, GetActiveGuardian());
}

void GameManager::prepareForNextBattle(bool won, bool allowPersistData) {
    const WorldManager& world = *WorldManager::Instance();
    const AreaType type = world.GetAreaType();
    // The last raid level is treated as an ending, so this win goes to returnToMainWorld instead
    // of advancing past MaxLevels.
    const bool isRaidComplete =
        won && type == AreaType::Raid && world.GetLevelForWorld() == world.ThisWorld->Level->MaxLevels;
    const bool isSaveDue = PersistManager::Instance()->NeedsToPersist() || ReceivedItemLastBattle;

    if (won && !isRaidComplete)
        advanceAfterWin(allowPersistData && isSaveDue);
    else if (type == AreaType::Stage)
        fallBackAfterLoss(allowPersistData && isSaveDue);
    else
        returnToMainWorld(won, allowPersistData && (isSaveDue || IsBrowserEdition()));
}

void GameManager::advanceAfterWin(bool persistData) {
    WorldManager& world = *WorldManager::Instance();
    const int levelsPerArea = world.LevelsPerAreaThisWorld();
    // Worked out before the level goes up. With 5 levels per area, winning level 10 closes the
    // area, as 10 % 5 is 0, and winning level 11 does not. The test for 0 comes first to avoid a
    // division by zero.
    const bool isAreaClosed = HasRetreated || levelsPerArea == 0 || world.GetLevelForWorld() % levelsPerArea == 0;
    // After a retreat the level stays put, so the player repeats it, each time in a freshly loaded
    // area.
    if (!HasRetreated)
        world.IncrementLevelForWorld();

    if (world.GetAreaType() == AreaType::Challenge) {
        StartRoutine(
            showPortalInfoBattleView(true, world.ThisWorld->Id, PortalInfoBattleViewType::Challenge, SecondsAfterWin));
        prepareBattle(true, world.World->Id, persistData);
    } else {
        prepareBattle(isAreaClosed, {}, isAreaClosed && persistData);
    }
}

// A boss that is beaten stays beaten.
void GameManager::fallBackAfterLoss(bool persistData) {
    WorldManager& world = *WorldManager::Instance();
    // If level 10 is a boss level, a loss on 11 stays on 11 instead of sending the player back to
    // the boss.
    if (!world.IsBossLevel(world.GetLevelForWorld() - 1))
        world.DecrementLevelForWorld();
    prepareBattle(true, {}, persistData);
}

// After a loss away from the stages, or the last win of a raid.
void GameManager::returnToMainWorld(bool won, bool persistData) {
    WorldManager& world = *WorldManager::Instance();
    const AreaType type = world.GetAreaType();
    const std::string& worldId = world.ThisWorld->Id;
    if (won) {
        world.IncreaseRaidRank(*world.ThisWorld);
        StartRoutine(showPortalInfoBattleView(false, worldId, PortalInfoBattleViewType::Raid, SecondsAfterWin));
    } else if (type == AreaType::Challenge) {
        StartRoutine(showPortalInfoBattleView(false, worldId, PortalInfoBattleViewType::Challenge, SecondsAfterLoss));
    }
    // startBattle picks music only when none is playing, so the track of the place being left has
    // to be stopped here.
    AudioManager::Instance()->StopMusic(true, MusicFadeOutSeconds);
    // Must come before prepareBattle, while the raid is still the current world.
    if (type == AreaType::Raid && (!won || world.NeedResetRaidLevel))
        world.ResetCurrentRaidLevel();
    prepareBattle(true, world.World->Id, persistData);
}

Routine GameManager::showPortalInfoBattleView(bool won, std::string worldId, PortalInfoBattleViewType type,
                                              float delay) {
    // The world may have changed by the time this wait ends, which is why the routine keeps its
    // own copy of the id.
    co_await Wait(delay);
    DirectorScreens::Current().ShowPortalInfoBattleView(worldId, type, won);
}

void GameManager::stopCurrentBattle() {
    const Ref<BattleController> battle = WorldManager::Instance()->BattleController;
    // A running battle is ended through its own routine; if none is active, only the preparation
    // and the move need stopping.
    if (battle && battle->IsBattleActive)
        StartRoutine(battle->EndBattle(true));
    else
        interuptNewBattle();
}

void GameManager::interuptNewBattle() {
    moveIn.Stop();
    preparation.Stop();
    if (const Ref<BattleController> battle = WorldManager::Instance()->BattleController)
        battle->InterruptEnd();
}

// So that the save made on a pause has all the loot, and the result of a battle that is already decided.
void GameManager::autoCollectAndRaiseEndBattleEvent() {
    const Ref<BattleController> battle = WorldManager::Instance()->BattleController;
    if (!battle)
        return;
    battle->DropDelayedPayments();
    battle->AutoCollect(false);
    // exchange sets the flag and returns its old value, so a result that has already been handled
    // does not advance the game a second time. A save along the way is allowed only in the browser
    // edition.
    if (battle->BattleEnded && !std::exchange(battle->BattleEndEventRaised, true))
        prepareForNextBattle(battle->Won, IsBrowserEdition());
}

} // namespace Ravelnor::CurrentGame
