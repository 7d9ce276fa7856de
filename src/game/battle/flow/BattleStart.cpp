/*
 * Connects the battle controller to its parties and then starts battles on that footing.
 * Initialize stores the lists and subscribes to party changes, unlockable ticks and the moment
 * before drawing. StartBattle reads the world, resets the battle's flags, raises battleIndex and
 * only then starts timers and routines, because those depend on the values set before. Members who
 * join or leave later come through partyChanged, which starts or pauses their timers.
 */
#include "engine/core/Format.h"
#include "engine/graphics/Drawing.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/utilities/FlagText.h"
#include "game/battle/BattleController.h"
#include "game/battle/flow/DrawOrder.h"
#include "game/battle/loot/LootController.h"
#include "game/battle/loot/LootRules.h"
#include "game/battle/visuals/RenderManager.h"
#include "game/director/GameManager.h"
#include "game/world/WorldManager.h"
#include "game/world/constants/GameConstants.h"

#include <algorithm>

namespace Ravelnor::CurrentGame {

namespace {

constexpr int StagesPerSpecialBoss = 250;
constexpr float FirstStrikeSeconds = 0.1f;

/// It asks the main world, wherever the party is.
bool isSpecialBossStage() {
    // Levels 250, 500 and 750 leave no remainder and count; 251 does not.
    return WorldManager::Instance()->World->Level->CurrentLevel % StagesPerSpecialBoss == 0;
}

} // namespace

void BattleController::Initialize(Party& heroes, Party& enemies, LevelerList allHeroes, LevelerList items,
                                  LevelerList chests, StatList statistics, StatList wallet, float scale) {
    Heroes = heroes;
    Enemies = enemies;
    AllHeroes = std::move(allHeroes);
    playerItems = std::move(items);
    playerChests = std::move(chests);
    gameStats = std::move(statistics);
    currencies = std::move(wallet);
    // Searched in the member and not in the parameter, which has been moved from by now.
    trueDeaths = FindStat(gameStats, StatCode::Total, AttributeValue::ObjectType_Misc);
    totalResets = FindStat(gameStats, StatCode::Total, AttributeValue::ObjectType_Special);
    scaleMultiplier = scale;
    moveSpeedMultiplier = screenSpeedFactor();

    // partyChanged deals with those who join or leave after this point, so the loop below
    // subscribes the heroes who are already there.
    heroes.OnPartyChanged.Add(*this, &BattleController::partyChanged);
    enemies.OnPartyChanged.Add(*this, &BattleController::partyChanged);
    for (const Ref<Leveler>& hero : heroes.Levelers())
        hero->OnUnlockableOnTick.Add(*this, &BattleController::unlockableOnTick);

    // The order needs every unit's pose, which a frame that is not drawn never has to work out.
    Drawing::Current().OnBeforeDraw.Add(*this, &BattleController::fixDrawOrder);
}

void BattleController::fixDrawOrder() {
    std::vector<Ref<SpriteRenderer>> lying;
    // A collected pickup is left out, so it keeps the order that it was last given.
    for (const Ref<LootController>& pickup : activeLoot)
        if (!pickup->Collected)
            lying.push_back(pickup->Sprite);
    FixDrawOrder(*Heroes, *Enemies, EnemyCorpses, lying);
}

void BattleController::StartBattle(World& world, Leveler* guardian) {
    const WorldManager& worlds = *WorldManager::Instance();
    thisWorld = world;
    activeGuardian = guardian;
    // Has to be set before the loot permissions, the delay and the first strike are worked out,
    // since they all read it.
    AreaType = worlds.GetAreaType();
    IsBossLevel = worlds.IsBossLevel(0);
    enemyCount = Enemies->Count();
    countHeroesHasBeenActive = static_cast<int>(std::count_if(
        AllHeroes.begin(), AllHeroes.end(), [](const Ref<Leveler>& hero) { return hero->HasBeenActive; }));

    BattleEndEventRaised = false;
    BattleEnded = false;
    Won = false;
    IsBattleActive = true;
    itemSpawned = false;
    lootPermissions = LootRules::ShouldSpawnItemAndGemsAndChests(world, AreaType, UniqueItemsGainedThisRun);
    // Each routine below copies this number as it begins and runs only while it is unchanged.
    // Raising it here ends those of the previous battle, and it must happen before the new ones
    // start.
    ++battleIndex;

    const bool delayHeroes = shouldDelayTimersForSpecialBoss();
    // Walks a copy of the list, so that a change to the party while timers start cannot upset the
    // loop.
    for (const Ref<Leveler>& hero : LevelerList(Heroes->Levelers()))
        startTimers(*hero, delayHeroes);
    // Comes after the heroes' timers are started, so that the short cooldown is written last.
    grantFirstStrike();
    for (const Ref<Leveler>& enemy : LevelerList(Enemies->Levelers()))
        startTimers(*enemy, false);

    StartRoutine(monitorCanAdvance());
    StartRoutine(trackBattleLength());
}

// The special stage counts in every area: with the main world at level 500, a dungeon battle is
// delayed too.
bool BattleController::shouldDelayTimersForSpecialBoss() const {
    return (IsBossLevel && (AreaType == AreaType::Challenge || AreaType == AreaType::Raid)) || isSpecialBossStage();
}

/// The hero in the front centre opens the battle, unless they hit everyone at once: then their neighbour does.
void BattleController::grantFirstStrike() {
    if (AreaType == AreaType::Raid || isSpecialBossStage())
        return;
    const PartyMember* striker = Heroes->GetPartyMemberAtHomeSlot(BattleSlot::HeroFrontCenter);
    // An empty front centre also passes the strike on. The neighbour is not tested for multiple
    // targets, and if that slot is empty as well, nobody gets a head start.
    if (!striker || HasAttribute(striker->Leveler->Attributes, AttributeName::DamageType,
                                 AttributeValue::DamageType_MultipleTarget))
        striker = Heroes->GetPartyMemberAtHomeSlot(BattleSlot::HeroFrontCenterAdjacent);
    if (striker)
        striker->Leveler->TimerInfo.CoolDownTimer->SetTimeLeft(FirstStrikeSeconds);
}

Routine BattleController::trackBattleLength() {
    BattleLength = 0;
    // Stays 0 for the first second and becomes 1 after it. Only a new battleIndex stops the count,
    // not the end of the fight.
    for (const int battle = battleIndex; battle == battleIndex; ++BattleLength)
        co_await WaitRealTime(1);
}

void BattleController::partyChanged(PartyMember& partyMember, bool added, bool destroyed) {
    // For a destroyed member nothing is touched, not even its unit.
    if (destroyed)
        return;
    Leveler& unit = *partyMember.Leveler;
    RenderManager& render = *RenderManager::Instance();
    unit.OnUnlockableOnTick.Subscribe(added, *this, &BattleController::unlockableOnTick);
    render.WiggleShadow(unit, added, GameConstants::ShadowWiggleSpeed);
    if (!added) {
        // The call above has stopped the wiggle at standing speed; this one stops the running
        // wiggle as well.
        render.WiggleShadow(unit, false, GameConstants::ShadowWiggleSpeedRunning);
        GameManager::PauseTimers(unit, true);
        return;
    }

    if (IsBattleActive)
        startTimers(unit, shouldDelayTimersForSpecialBoss());
    if (LogBattleMessages)
        Log::LogMessage(
            Format("BattleController: partyChanged('True'), isBattleActive = {}", FlagText(IsBattleActive)));
}

} // namespace Ravelnor::CurrentGame
