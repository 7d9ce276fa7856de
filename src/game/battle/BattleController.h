#pragma once

#include "game/battle/combat/PotentialTargeDamage.h"
#include "game/battle/loot/Loot.h"
#include "game/battle/party/Party.h"
#include "game/world/AreaType.h"

namespace Ravelnor::Utilities {
struct AudioClipInfo;
}

namespace Ravelnor::GameSystems {
enum class InUseType;
}

namespace Ravelnor::CurrentGame {

class AssetInfoAbility;
class CombatAction;
class LootController;
class World;
struct BattleFacts;
struct BattleOutcome;

/// Runs every battle of the game, one after the other: it starts the units' timers, resolves what they do, moves them
/// up, drops the loot, and reports the result. Its source files are in flow/, loot/ and combat/.
///
/// `battleIndex` goes up when a battle starts and again when it ends. A routine that must not outlive its battle
/// remembers it, and stops when it wakes to another.
class BattleController : public Component {
public:
    Ref<Party> Heroes;
    Ref<Party> Enemies;
    std::vector<Ref<Leveler>> AllHeroes;
    std::vector<Ref<Quest>> Quests;
    std::vector<Ref<Leveler>> EnemyCorpses; ///< they lie on the field until the world manager clears them away
    bool LogBattleMessages = true;

    // The present battle, or else the last

    CurrentGame::AreaType AreaType = CurrentGame::AreaType::Null;
    bool IsBossLevel = false;
    bool IsBattleActive = false;
    std::int64_t BattleLength = 0; ///< in whole seconds of real time
    bool Won = false;

    /// The fight is decided, and the end routine has not yet raised OnBattleEnd.
    bool BattleEnded = false;

    /// Whoever acts on the result before the event sets this, and the end routine then stops without raising it.
    bool BattleEndEventRaised = false;
    RoutineHandle EndBattleRoutine;

    int UniqueItemsGainedThisRun = 0; ///< of the present visit to a dungeon or raid

    Event<PartyMember&> OnPartyMemberDied;
    Event<BattleController&, bool> OnBattleEnd; ///< whether it was won

    // Start and end

    void Initialize(Party& heroes, Party& enemies, std::vector<Ref<Leveler>> allHeroes, std::vector<Ref<Leveler>> items,
                    std::vector<Ref<Leveler>> chests, std::vector<Ref<Stat>> statistics, std::vector<Ref<Stat>> wallet,
                    float scale);

    /// The guardian may be null.
    void StartBattle(World& world, Leveler* guardian);

    /// Settles the battle, pauses, and raises OnBattleEnd. With `justReset` it only cleans up, at once.
    /// The caller starts it.
    Routine EndBattle(bool justReset);

    /// Breaks off a battle that is ending or about to start: a running end routine stops, so that its battle is never
    /// reported, and the field is cleared of corpses and the heroes of every effect, as a reset does.
    void InterruptEnd();

    Routine RemoveEnemyCorpsesFromParty(float delay);

    // Movement

    /// Melee units step up into gaps in the front line: on foot after the delay, or in name only and at once.
    void MoveMeleeEnemiesToAvailableSlots(float delay, bool justSetLiveBattleSlot);
    void MoveMeleeHeroesToAvailableSlots(float delay, bool justSetLiveBattleSlot);

    bool IsAnyUnitMoving() const { return IsAnyEnemyMoving(*Heroes) || IsAnyEnemyMoving(*Enemies); }
    static bool IsAnyEnemyMoving(const Party& party) { return party.IsAnyoneMoving(); }

    // Loot

    /// Pay the player through the battlefield: after the delay, pickups jump out of its centre.
    void SpawnCurrency(Stat& currency, double amount, float delay);
    void SpawnItem(std::string_view itemId, bool isChest, float delay);

    /// Collects every pickup on the field; without animation also those in flight. True if any was not gold.
    bool AutoCollect(bool animate);

    /// Drops what is still waiting out its delay, so that a collection before the game is put away misses nothing.
    void DropDelayedPayments();

    /// The pickups that have not been credited yet, and those whose flight to their counter is still under way.
    const std::vector<Ref<LootController>>& ActiveLoot() const { return activeLoot; }
    /// Whether this battle has dropped an item or a chest, for which a boss's end waits longer.
    bool ItemSpawned() const { return itemSpawned; }

    // Combat

    void RemoveTargetedTimers(Leveler& leveler, bool removeGood, bool removeBad, bool removeDots);
    void KillEffects(Leveler& leveler, bool killBuffs);

    /// What the combat rules are told of the present battle.
    BattleFacts Facts() const;

private:
    // Start and end

    bool shouldDelayTimersForSpecialBoss() const;
    void grantFirstStrike();
    void partyChanged(PartyMember& partyMember, bool added, bool destroyed);
    Routine monitorCanAdvance();
    Routine trackBattleLength();

    void settle(bool justReset);
    void restoreHeroes(bool justReset);
    void applyResult(const BattleOutcome& outcome);
    bool isEndUnreported(int battle) const { return battle == battleIndex && !BattleEndEventRaised; }
    void reportEnd();
    Routine killEffectsBetweenBattles(bool justReset);

    // Movement

    void moveUnitToLiveBattleSlot(PartyMember& partyMember, int battleSlot, float delay, bool justSetLiveBattleSlot);
    Routine stepUp(Ref<PartyMember> partyMember, int battleSlot, Vec2 newPosition, float delay);
    void advancePartyIfCan(Party& party, const Party& opponents);
    Routine advance(Ref<Party> party);
    static float screenSpeedFactor();
    float towardOpponents(const Party& party) const { return &party == Heroes.Get() ? 1.0f : -1.0f; }

    // Loot

    /// Pickups of one kind that were promised, and have not been dropped yet.
    struct Payment {
        Loot Each;
        int Pickups = 0;
    };

    static double timesDone(const Ref<Stat>& statistic);
    void spawnLoot(Leveler& leveler);
    void dropBossLoot(Leveler& boss);
    void dropCurrency(Leveler& enemy, StatCode code, LootSplit split);
    void dropItem(Leveler& enemy, Leveler* item);
    void pay(const Payment& payment, float delay);
    Routine payLater(std::shared_ptr<Payment> payment, float delay);
    void dropPayment(const Payment& payment);
    void spawnLootItem(const Leveler* enemy, const Loot& loot);

    void fixDrawOrder();

    // Combat

    void startTimers(Leveler& leveler, bool delayTimersForSpecialBoss);
    void pauseAllTimers();

    PartyMember* findMember(const Leveler& leveler) const; // in either party; null for none
    bool isPresent(const Ref<PartyMember>& member) const;
    bool isRunning(int battle) const { return IsBattleActive && battle == battleIndex; }
    bool mustStandStill(const PartyMember& member) const;

    // Combat: the launch of an action, which settles whom it hits, how hard and when

    void levelerOnUsed(LevelerBase& leveler);
    void unlockableOnUsed(Unlockable& unlockable, InUseType inUseType);
    Routine useBasicAttack(Ref<PartyMember> attacker);
    Routine useAbility(Ref<PartyMember> caster, Ref<Unlockable> unlockable);
    void attack(PartyMember& attacker);
    void cast(PartyMember& caster, Unlockable& unlockable);
    void trigger(const CombatAction& action, const PotentialTargeDamage& cause, float delay);
    void launch(const CombatAction& action, TargetList& targets);
    void playCastEffect(const CombatAction& action, AssetInfoAbility& visuals, PotentialTargeDamage& target);

    void setRage(Leveler& leveler, EffectKinds effects, double share) const;
    void spendRage(const CombatAction& action, const TargetList& targets, float castSeconds);
    Routine doRageFade(Ref<PartyMember> attacker, PartyMemberList targets, float duration);

    // Combat: the landing of a hit

    Routine queueTargetReceiveAttack(Ref<Leveler> attacker, PotentialTargeDamage target, float delay,
                                     Ref<Unlockable> unlockable);
    Routine queueTargetReceiveSpellEffect(Ref<Leveler> attacker, Ref<Leveler> target, float delay,
                                          Ref<AssetInfoAbility> visuals, bool isRageAbility);
    void land(const Hit& hit);
    void strike(const Hit& hit, bool showDamageTakenAnimation);
    void cleanse(const Hit& hit, EffectKinds effectTypes);
    void applyEffect(const Hit& hit, EffectKinds effectTypes);
    void stun(Leveler& leveler, Unlockable& effect);
    void unlockableOnTick(Leveler& leveler, Unlockable& unlockable);

    void showArrival(const Hit& hit);
    void showEffect(const Hit& hit, const Unlockable& effect, EffectKinds effectTypes);
    void playHitEffect(AssetInfoAbility& visuals, const Ref<Leveler>& attacker, const PartyMember& target,
                       float seconds, const char* layer, const AudioClipInfo* sound);
    void evadeAttack(Leveler& leveler) const;
    void resistAttack(Leveler& leveler, AttributeValue resistDamageType) const;

    void takeDamage(const Hit& hit, bool showDamageTakenAnimation);
    bool rescue(PartyMember& hero);
    void die(const Hit& hit);
    void heal(const PartyMember* healer, PartyMember& target, const Unlockable* unlockable, double hp, bool isCritical);

    // State

    std::vector<Ref<Leveler>> playerItems;
    std::vector<Ref<Leveler>> playerChests;
    std::vector<Ref<Stat>> gameStats;
    std::vector<Ref<Stat>> currencies;
    Ref<Stat> trueDeaths;
    Ref<Stat> totalResets;
    float scaleMultiplier = 1;     // of effects and pickups
    float moveSpeedMultiplier = 1; // of projectiles, which go further on a wide screen

    int battleIndex = 0;
    Ref<World> thisWorld;
    Ref<Leveler> activeGuardian;
    int enemyCount = 0; // at the start
    int countHeroesHasBeenActive = 0;
    int rageCountActive = 0; // rage abilities whose full-screen effect is running

    LootPermissions lootPermissions;
    bool itemSpawned = false; // an item or a chest, which the player gets time to look at
    std::vector<Ref<LootController>> activeLoot;
    std::vector<std::shared_ptr<Payment>> delayedPayments;
};

} // namespace Ravelnor::CurrentGame
