/*
 * Takes the party into a place and sets up its battlefield. LoadArea starts a routine that fades
 * the screen, settles world and area, waits for their pictures, then clears the old corpses,
 * brings in the background, spawns and readies the enemies and lines up the heroes. The steps
 * share ThisWorld, ThisArea, the two parties and the BattleController, so CreateBattleController
 * has to run before the first load. The portal and the delayed calls at the end are small routines
 * of their own.
 */
#include "game/world/WorldManager.h"

#include "engine/assets/Assets.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "framework/gamesystems/levelers/LevelerExtensions.h"
#include "framework/utilities/MonoFactoryManager.h"
#include "framework/utilities/RandomNumberManager.h"
#include "game/battle/BattleController.h"
#include "game/battle/visuals/Background.h"
#include "game/battle/visuals/RenderManager.h"
#include "game/battle/visuals/WorldEnergyBar.h"
#include "game/director/GameManager.h"
#include "game/world/ConstantsManager.h"
#include "game/world/encounters/EnemyLooks.h"

#include <utility>

namespace Ravelnor::CurrentGame {

namespace {

constexpr double BackgroundKeptSeconds = 5 * 60;
constexpr double PicturesPollSeconds = 0.1;
constexpr float MaxIdleDelay = 0.2f; // so that a fresh party does not breathe in step
constexpr float PortalFadeDelay = 1.4f;
constexpr float PortalFadeSeconds = 0.3f;

// The slot's position goes first, since it would otherwise overwrite the random shift.
void placeEnemy(const PartyMember& enemy, bool inStagingArea) {
    RenderManager::Instance()->PositionCharacterDefault(*enemy.Leveler, enemy.LiveBattleSlot, inStagingArea, true);
    RenderManager::RandomizePosition(*enemy.Leveler);
}

// Initialize comes first, as the later steps work on what it sets up. The timers are filled before
// they are paused, so that they resume with their full duration.
void readyEnemy(Leveler& unit, bool pauseAttackTimers) {
    unit.Initialize();
    unit.SetActive(true);
    unit.AssetsGame().SkeletonAnimation->Layer = SortingLayer::Named("Battlefield");
    GameManager::SetTimersTimeLeftToDefaultDuration(unit, true);
    Heal(unit, 0, true, true);
    EnergyBarOf(unit)->Change(1, 0, 0, false);
    RenderManager::Instance()->SetAnimationWithDelay(unit, unit.AssetsGame().DefaultAnimations.Idle, true,
                                                     RandomNumberManager::RangeFloat(0, MaxIdleDelay));
    if (pauseAttackTimers)
        GameManager::PauseTimers(unit, true);
    RenderManager::WiggleShadow(unit, true, ConstantsManager::ShadowWiggleSpeed);
}

/// Asks for all that is missing at once.
bool picturesAreIn(const Area& area, std::span<const Sprite* const> enemyPictures) {
    // Asked before the && and kept in a variable, so that a missing background does not stop the
    // enemies' pictures from being requested too.
    const bool placeIsIn = area.Background->PicturesAreIn();
    return PicturesAreIn(enemyPictures) && placeIsIn;
}

} // namespace

void WorldManager::CreateBattleController() {
    FadeSprite->Owner().SetActive(true);
    BattleController = MonoFactoryManager::Instance()->Clone(
        *ConstantsManager::Instance()->DefaultBattleControllerForCloning, nullptr, true, false, "");
    BattleController->Initialize(*Heroes, *Enemies, AllHeroes, PlayerItems, PlayerChests, GameStats, Currencies,
                                 ScaleMultiplier);
    BattleController->LogBattleMessages = LogBattleMessages;
    // Cleared first, so that the clone has this one handler and a battle's end is passed on once.
    // Listeners subscribe to the manager's event and need not know the controller.
    BattleController->OnBattleEnd.Clear();
    BattleController->OnBattleEnd.Add(
        *this, [this](CurrentGame::BattleController&, bool won) { OnBattleEnd.Raise(*this, won); });
    BattleController->Quests = Quests;
}

RoutineHandle WorldManager::LoadArea(std::string location) {
    // A loader still waiting for pictures has done nothing yet that this one does not do again: it gives way, so that
    // the area is never loaded twice.
    if (std::exchange(loadingAwaitsPictures, false))
        loading.Stop();
    return loading = StartRoutine(loadArea(std::move(location)));
}

Routine WorldManager::loadArea(std::string location) {
    // The location is taken by value, because the routine outlives the call that started it.
    if (LogBattleMessages)
        Log::LogMessage("WorldManager: LoadArea() - Start");
    // Only when the sprite is fully transparent; if it already covers the field, fading in again
    // would flash the old scene.
    if (FadeSprite->Tint.A == 0)
        RenderManager::Fade(*FadeSprite, false, ConstantsManager::FadeInTime, 0, 1, true);
    // Settles ThisWorld and ThisArea, from which the list of pictures below is made.
    enterLocation(location);
    co_await Wait(ConstantsManager::FadeInTime);
    // In a browser a place's pictures, and the looks of the enemies met there, may still be on their way: the
    // battlefield stays faded out until they are in.
    const std::vector<const Sprite*> enemyPictures =
        EnemyPicturesOf(*ThisArea, *ThisWorld, LevelsPerAreaThisWorld(), ConstantsManager::Instance()->SpecialBosses);
    // Set only while the loop below can wait, which is the one stretch in which LoadArea may stop
    // this routine.
    loadingAwaitsPictures = !picturesAreIn(*ThisArea, enemyPictures);
    while (!picturesAreIn(*ThisArea, enemyPictures))
        co_await WaitRealTime(PicturesPollSeconds);
    // From here to the end the routine does not wait again, so no frame shows a half-built
    // battlefield.
    loadingAwaitsPictures = false;

    destroyEnemyCorpses();
    loadBackground();
    // Fills the enemy party that ActivateEnemies then walks through, so the two cannot change
    // places.
    SpawnEnemies();
    ActivateEnemies(true, true);
    placeHeroesInStagingArea();
    // An empty location means loading the current place again, which is no change to report.
    if (!location.empty())
        OnLocationChanged.Raise(*this, location);
    Assets::Current().LetTheRestCome(); // the battle has what it needs
    if (LogBattleMessages)
        Log::LogMessage(Format("WorldManager: LoadArea() - Loaded world({}) area ({}).", ThisWorld->ReferenceName,
                               ThisArea->AreaName));
}

void WorldManager::enterLocation(const std::string& location) {
    if (!location.empty()) {
        // Set before the kind of area is asked for, so that the answer is about the new place.
        // Entering a stage leaves the heroes' rage as it is, and so does an empty location.
        CurrentLocation = location;
        if (GetAreaType() != AreaType::Stage)
            for (const Ref<Leveler>& hero : LevelerList(Heroes->Levelers()))
                ResetRage(*hero, 0);
    }
    // The world comes first, because the area is looked up in it.
    ThisWorld = GetThisWorld();
    ThisArea = GetThisArea(*ThisWorld);
    for (const Ref<Quest>& quest : ThisWorld->Level->GameQuests)
        quest->SetActive(true);
}

void WorldManager::loadBackground() {
    thisIndex = 0;
    const Background& wanted = *ThisArea->Background;
    // Backgrounds are compared by name, so areas that share one keep the instance and only move it
    // back to its start.
    if (thisBackground && thisBackground->BackgroundName == wanted.BackgroundName)
        thisBackground->SetToDefaultPosition();
    else
        replaceBackground(wanted);
    thisBackground->Owner().SetActive(true);
    RenderManager::Fade(*FadeSprite, true, ConstantsManager::FadeOutTime, 0, 1, true);
}

void WorldManager::replaceBackground(const Background& wanted) {
    MonoFactoryManager& factory = *MonoFactoryManager::Instance();
    if (thisBackground) {
        // The pictures are released while the background is still held; after Destroy it belongs
        // to the pool.
        thisBackground->LetPicturesGo();
        factory.Destroy(*thisBackground, 0, Background::PoolName);
    }

    thisBackground = factory.Clone(wanted, &Owner(), true, true, Background::PoolName,
                                   Time::UtcNow().AddSeconds(BackgroundKeptSeconds));
    // A clone can come from the pool with its earlier state still on it, which has to be undone
    // before Initialize runs again.
    if (thisBackground->Initialized) {
        Log::LogWarning("WorldManager: thisBackground - thisBackground did not get Deinitialized");
        thisBackground->Deinitialize();
    }
    RenderManager::SetBackgroundToDefaultPosition(thisBackground->Owner(), aspectRatio);
    thisBackground->Initialize();
}

// Places the enemies twice. They need a position to be readied in, but moving the melee fighters
// can then change their slots, so a second pass puts them where they now belong. RefreshStillAlive
// comes after the healing in readyEnemy and before the move.
void WorldManager::ActivateEnemies(bool pauseAttackTimers, bool positionEnemiesInStagingArea) {
    const PartyMemberList members = Enemies->PartyMembers();
    for (const Ref<PartyMember>& enemy : members) {
        placeEnemy(*enemy, positionEnemiesInStagingArea);
        readyEnemy(*enemy->Leveler, pauseAttackTimers);
    }
    Enemies->RefreshStillAlive();
    BattleController->MoveMeleeEnemiesToAvailableSlots(0, true);
    for (const Ref<PartyMember>& enemy : members)
        placeEnemy(*enemy, positionEnemiesInStagingArea);
}

void WorldManager::placeHeroesInStagingArea() {
    // Puts each displayed figure back to the origin of its hero, so that no offset from the last
    // battle is left. A hero without a figure is skipped.
    for (const Ref<Leveler>& hero : Heroes->Levelers())
        if (Unlockable* figure = hero->GetUnlockableForDisplay())
            figure->Owner().SetLocalPosition({});
    // Comes before the positioning below, which reads the slots that this may change.
    BattleController->MoveMeleeHeroesToAvailableSlots(0, true);
    for (const Ref<PartyMember>& hero : Heroes->PartyMembers())
        RenderManager::Instance()->PositionCharacterDefault(*hero->Leveler, hero->LiveBattleSlot, true, false);
}

void WorldManager::HealHeroesToProperAmount() {
    // Goes through all heroes and not just the party; inactive ones are left alone.
    for (const Ref<Leveler>& hero : AllHeroes)
        if (hero->IsActive)
            Heal(*hero, 0, true, true);
}

void WorldManager::destroyEnemyCorpses() {
    // The controller's list is emptied before anything is destroyed, so it never points to a
    // corpse that is gone. Entries may be null.
    for (const Ref<Leveler>& corpse : std::exchange(BattleController->EnemyCorpses, {}))
        if (corpse)
            MonoFactoryManager::Instance()->Destroy(*corpse, 0, "");
}

void WorldManager::SpawnPortal(float delay) {
    StartRoutine(openPortal(delay));
}

Routine WorldManager::openPortal(float delay) {
    // Without a positive delay the routine does not wait at all, not even for a frame.
    if (delay > 0)
        co_await Wait(delay);
    PortalSprite->Owner().SetPosition(BattlefieldCenter);
    PortalSprite->Owner().SetActive(true);
    RenderManager::SpawnPortal(*PortalSprite);
    // The fade starts 1.4 seconds after the portal opens and takes 0.3, so with a delay of 2 the
    // portal is gone after 3.7 seconds.
    RenderManager::Fade(*PortalSprite, true, PortalFadeSeconds, PortalFadeDelay, 1, true);
}

void WorldManager::DoAfterDelay(std::function<int()> func, float delay) {
    // The function is moved into the routine, which keeps it alive after the caller has returned.
    StartRoutine(callLater(std::move(func), delay));
}

Routine WorldManager::callLater(std::function<int()> func, float delay) {
    co_await Wait(delay);
    // The returned number is not used.
    func();
}

} // namespace Ravelnor::CurrentGame
