// Real battles in the game's own scene, one after the other, with the player meddling at random moments.

#include "engine/core/Random.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "framework/gamesystems/levelers/LevelerExtensions.h"
#include "framework/gamesystems/stats/Stat.h"
#include "framework/utilities/Timer.h"
#include "game/battle/BattleController.h"
#include "game/battle/combat/EffectKinds.h"
#include "game/battle/loot/LootController.h"
#include "game/director/DirectorTest.h"
#include "game/world/WorldManager.h"

#include <map>
#include <memory>
#include <set>

namespace Ravelnor::CurrentGame {
namespace {

constexpr double Tolerance = 1e-6;

/// Faster than the screen plays, but as finely as a battle needs.
constexpr double StepSeconds = 1.0 / 20;

/// A melee tank, a healer, an archer, a poisoner, a bard and a frost mage.
const std::vector<std::string_view> MixedParty{"HU3", "HD2", "HE1", "HH1", "HH3", "HE3"};

/// A tank with those who blind, curse, enrage, dispel and cleanse.
const std::vector<std::string_view> TricksterParty{"HU3", "HU2", "HU5", "HO2", "HU4", "HE2"};

class BattlefieldTest : public DirectorTest {
protected:
    BattlefieldTest() {
        Play(1);
        Warnings.clear(); // those of the start are not the battles'
    }

    BattleController& Battle() { return *WorldManager::Instance()->BattleController; }
    Party& Heroes() { return *Director().HeroesActive; }

    void Recruit(std::string_view id, int level, int rank = 0) {
        Leveler& hero = Hero(id);
        hero.SetLevel(level, true, true);
        if (rank > 0) { // and the class's abilities that the rank has opened, bought
            Leveler& ranks = *hero.PrestigeLevelers.at(1);
            ranks.SetLevel(rank, true, false);
            for (const Ref<Unlockable>& ability : ranks.Unlockables)
                if (!ability->Unlocked && ability->UnlockLevel <= rank)
                    ability->Unlock(true);
        }
        if (!Heroes().IsInParty(hero))
            Heroes().Add(hero, 0, true, true);
    }

    void Step() { Frame(StepSeconds); }
};

/// The lasting effects that units carried, kind by kind: how many were put on, ticked, ran out, or were taken off
/// before their time.
struct EffectTally {
    struct Counts {
        int Applied = 0;
        int Ticks = 0;
        int Expired = 0;
        int TakenOff = 0; ///< in a battle: cured, dispelled, or ended by a death or a departure
        int Cleared = 0;  ///< between battles
    };
    std::map<AttributeValue, Counts> Kinds;
};

/// The kinds that an effect can be of.
constexpr AttributeValue LastingKinds[] = {
    AttributeValue::EffectType_Damage,  AttributeValue::EffectType_Heal,    AttributeValue::EffectType_Buff,
    AttributeValue::EffectType_Debuff,  AttributeValue::EffectType_Stun,    AttributeValue::EffectType_Protected,
    AttributeValue::EffectType_Blessed, AttributeValue::EffectType_Enraged, AttributeValue::EffectType_Weakened,
    AttributeValue::EffectType_Cursed,  AttributeValue::EffectType_Blinded,
};

/// What a battle must never do, watched frame by frame, and what a pause must pay.
class Watch {
public:
    /// The tally outlives the game.
    Watch(BattleController& battle, Stat& gold, EffectTally& effects) : battle(battle), gold(gold), effects(effects) {
        battle.OnBattleEnd.Add(battle, [this](BattleController& sender, bool) {
            EXPECT_FALSE(sender.IsBattleActive) << "an end is reported while the next battle runs";
            EXPECT_FALSE(brokenOff) << "a battle that was broken off is reported";
            ++endsOfThisBattle;
        });
        gold.OnValueIncreased.Add(gold, [this](Stat&, double before, double after) { credited += after - before; });
    }

    ~Watch() {
        if (battle) {
            battle->OnBattleEnd.RemoveAll(*battle);
            battle->OnPartyMemberDied.RemoveAll(*battle);
        }
        if (gold)
            gold->OnValueIncreased.RemoveAll(*gold);
    }

    int Battles = 0;
    int HandedOver = 0; ///< by a pause, while the end routine was still waiting

    /// Called after every frame.
    void Check(const Party& heroes, const Party& enemies) {
        if (battle->IsBattleActive && !wasActive) {
            if (Battles > 0) {
                EXPECT_EQ(endsOfThisBattle, brokenOff ? std::min(endsOfThisBattle, 1) : 1)
                    << "battle " << Battles << " ended that many times";
            }
            brokenOff = false;
            checkStart(heroes);
            ++Battles;
            endsOfThisBattle = 0;
        }
        const bool wasFighting = std::exchange(wasActive, battle->IsBattleActive);
        wasBossLevel = battle->IsBossLevel;

        for (const Party* party : {&heroes, &enemies})
            for (const Ref<PartyMember>& member : party->PartyMembers()) {
                Leveler& unit = *member->Leveler;
                ASSERT_GE(GetCurrentHP(unit), 0) << unit.Id;
                ASSERT_LE(GetCurrentHP(unit), GetMaxHP(unit) * (1 + Tolerance)) << unit.Id;
                if (!battle->IsBattleActive && Battles > 0) { // the director readies the units for the first
                    const Timer* coolDown = unit.TimerInfo.CoolDownTimer.Get();
                    ASSERT_TRUE(!coolDown || !coolDown->HasStarted || coolDown->IsPaused)
                        << unit.Id << " is still counting down to an attack between battles";
                    if (party == &heroes && battle->BattleEnded) {
                        ASSERT_EQ(member->ProjectilesMovingTowardsMe, 0) << unit.Id;
                    }
                }
                ASSERT_GE(member->ProjectilesMovingTowardsMe, 0) << unit.Id;
                checkActing(*member, wasFighting);
            }
        notePickups();
        noteEffects(heroes, enemies);
    }

    /// Before and after a pause: the save that it makes must hold every pickup, once.
    void Pause(Runtime& game) {
        notePickups();
        const bool endWaiting = battle->BattleEnded && !battle->BattleEndEventRaised;
        game.SetPaused(true);
        // An item is credited before its flight to the counter ends, so it may still be listed, but paid.
        for (const Ref<LootController>& pickup : battle->ActiveLoot())
            EXPECT_TRUE(pickup->Collected) << "a pickup was left out of the save";
        EXPECT_NEAR(credited, promised, Tolerance * std::max(1.0, promised));
        if (endWaiting) {
            EXPECT_TRUE(battle->BattleEndEventRaised);
            ++endsOfThisBattle; // the director took the result over
            ++HandedOver;
        }
        game.SetPaused(false);
    }

    /// The player retreats, or moves on, at once: the battle is never reported, unless it already was.
    void BreakOff(GameManager& director, bool retreat) {
        brokenOff = true;
        director.Retreat(retreat);
    }

    void CheckAllPaid() {
        EXPECT_NEAR(credited, promised, Tolerance * std::max(1.0, promised)) << "gold lost or paid twice";
        EXPECT_GT(promised, 0);
    }

private:
    /// An attack or a cast marks its unit busy. Nobody acts between battles, nor when dead or stunned.
    void checkActing(PartyMember& member, bool wasFighting) {
        Leveler& unit = *member.Leveler;
        Unit& before = units[&member];
        if (before.Member == &member && member.BusyUntilTicks != before.BusyUntilTicks) {
            EXPECT_TRUE(battle->IsBattleActive || wasFighting) << unit.Id << " acts between battles";
            EXPECT_FALSE(before.WasDead) << unit.Id << " acts after its death";
            EXPECT_FALSE(before.WasStunned && unit.HasTemporaryUnlockable(AttributeValue::EffectType_Stun))
                << unit.Id << " acts while stunned";
        }
        before = {member, member.BusyUntilTicks, !member.IsAlive(),
                  unit.HasTemporaryUnlockable(AttributeValue::EffectType_Stun)};
    }

    void checkStart(const Party& heroes) {
        for (const Ref<Leveler>& hero : heroes.Levelers())
            for (const Ref<Unlockable>& effect : hero->GetTemporaryUnlockables()) {
                const EffectKinds kinds = EffectKinds::CarriedBy(effect.Get());
                EXPECT_FALSE(kinds.HasAny(EffectGroups::DamageOverTime))
                    << hero->Id << " brought " << effect->ReferenceName << " into battle " << Battles;
                if (wasBossLevel) {
                    EXPECT_FALSE(kinds.HasAny(EffectGroups::Curable))
                        << hero->Id << " kept " << effect->ReferenceName << " after a boss";
                }
            }
    }

    /// Every gold pickup is counted when it first shows up on the field. Pickups are pooled: one that is collected
    /// can be thrown again within the same frame.
    void notePickups() {
        for (const Ref<LootController>& pickup : battle->ActiveLoot()) {
            if (!seen->insert(pickup.Get()).second)
                continue;
            if (pickup->Contents.Currency() == StatCode::Gold)
                promised += pickup->Contents.StatAmount;
            pickup->OnCollected.Add(*pickup, [seen = seen](LootController& done) { seen->erase(&done); });
        }
    }

    void noteEffects(const Party& heroes, const Party& enemies) {
        std::set<const Unlockable*> now;
        for (const Party* party : {&heroes, &enemies})
            for (const Ref<Leveler>& unit : party->Levelers()) {
                if (Ref<Leveler>& known = listened[unit.Get()]; !known && (known = unit))
                    unit->OnUnlockableOnTick.Add(*unit, [tally = &effects](Leveler&, Unlockable& effect) {
                        count(*tally, EffectKinds::CarriedBy(&effect), &EffectTally::Counts::Ticks);
                    });
                for (const Ref<Unlockable>& effect : unit->GetTemporaryUnlockables()) {
                    now.insert(effect.Get());
                    if (carrying.contains(effect.Get()))
                        continue;
                    carrying.insert(effect.Get());
                    const EffectKinds kinds = EffectKinds::CarriedBy(effect.Get());
                    count(effects, kinds, &EffectTally::Counts::Applied);
                    // Taking an effect off ends its timer as if it had run out, but early.
                    if (Timer* duration = effect->TimerInfo.DurationTimer.Get())
                        duration->OnElapsed.Add(*duration, [tally = &effects, kinds, battle = battle](Timer& timer) {
                            count(*tally, kinds,
                                  timer.TimeLeft() > StepSeconds ? battle->IsBattleActive
                                                                       ? &EffectTally::Counts::TakenOff
                                                                       : &EffectTally::Counts::Cleared
                                                                 : &EffectTally::Counts::Expired);
                        });
                }
            }
        std::erase_if(carrying, [&](const Unlockable* effect) { return !now.contains(effect); });
    }

    static void count(EffectTally& tally, EffectKinds kinds, int EffectTally::Counts::*field) {
        for (const AttributeValue kind : LastingKinds)
            if (kinds.Has(kind))
                ++(tally.Kinds[kind].*field);
    }

    struct Unit {
        Ref<PartyMember> Member; // empty once it has left, when another may take its place
        std::int64_t BusyUntilTicks = 0;
        bool WasDead = false;
        bool WasStunned = false;
    };

    Ref<BattleController> battle;
    Ref<Stat> gold;
    std::map<const PartyMember*, Unit> units;
    EffectTally& effects;
    std::set<const Unlockable*> carrying;
    std::map<const Leveler*, Ref<Leveler>> listened; // a unit that is gone may leave its place to another
    bool wasActive = false;
    bool wasBossLevel = false;
    int endsOfThisBattle = 0;
    bool brokenOff = false;
    double promised = 0;
    double credited = 0;
    std::shared_ptr<std::set<const LootController*>> seen = std::make_shared<std::set<const LootController*>>();
};

struct Soak {
    const std::vector<std::string_view>* Heroes;
    std::uint64_t Seed;
    int Level; ///< of every hero
    int Rank;
    double Seconds;     ///< of game time
    double PauseChance; ///< in each step
};

/// A few hundred battles in all, of parties weak and strong, with and without the class's abilities.
const Soak Cases[] = {
    {&MixedParty, 1, 1, 0, 300, 0},
    {&MixedParty, 2, 5, 1000, 300, 0.01},
    {&MixedParty, 3, 12, 1000, 300, 0.02},
    {&MixedParty, 4, 25, 1000, 300, 0.005},
    {&MixedParty, 5, 40, 0, 300, 0.01},
    {&MixedParty, 6, 60, 1000, 300, 0.05},
    {&TricksterParty, 7, 1, 1000, 300, 0.01},
    {&TricksterParty, 8, 8, 1000, 300, 0.03},
    {&TricksterParty, 9, 18, 1000, 300, 0.01},
    {&TricksterParty, 10, 30, 1000, 300, 0.02},
    {&TricksterParty, 11, 50, 1000, 300, 0},
    {&TricksterParty, 12, 3, 0, 300, 0.01},
};

class SeededBattles : public BattlefieldTest, public testing::WithParamInterface<Soak> {
protected:
    /// Over all the battles together, every kind of effect came and went.
    static void TearDownTestSuite() {
        if (Played < static_cast<int>(std::size(Cases)))
            return; // a part of the table was run
        for (const AttributeValue kind : LastingKinds) {
            const EffectTally::Counts& counts = Effects.Kinds[kind];
            SCOPED_TRACE(static_cast<int>(kind));
            EXPECT_GT(counts.Applied, 0);
            EXPECT_GT(counts.Expired + counts.TakenOff, 0);
            EXPECT_LE(counts.Expired + counts.TakenOff + counts.Cleared, counts.Applied) << "an effect ended twice";
            const bool overTime = kind == AttributeValue::EffectType_Damage || kind == AttributeValue::EffectType_Heal;
            EXPECT_EQ(counts.Ticks > 0, overTime);
        }
    }

    static inline EffectTally Effects;
    static inline int Played = 0;
};

TEST_P(SeededBattles, EachEndsOnceKeepsHealthInBoundsAndPaysEveryPickupOnce) {
    const Soak soak = GetParam();
    Game().Chance.Seed(soak.Seed);
    Random meddling(soak.Seed * 7919);
    for (std::string_view id : *soak.Heroes)
        Recruit(id, soak.Level, soak.Rank);

    Watch watch(Battle(), Gold(), Effects);
    std::vector<Ref<Leveler>> reserved;
    int removals = 0;
    for (auto steps = std::llround(soak.Seconds / StepSeconds); steps > 0; --steps) {
        Step();
        watch.Check(Heroes(), *Battle().Enemies);
        if (HasFatalFailure())
            return;

        // Never the last one standing, so that the battle goes on.
        if (Battle().IsBattleActive && meddling.Range(0, 200) == 0 && Heroes().GetLevelersStillAlive().size() > 1) {
            const auto& living = Heroes().GetLevelersStillAlive();
            const Ref<Leveler> hero = living[static_cast<std::size_t>(meddling.Range(0, Count(living)))];
            Heroes().Remove(*hero, false, true);
            EXPECT_TRUE(hero->GetTemporaryUnlockables().empty()) << hero->Id << " left with an effect still on";
            reserved.push_back(hero);
            ++removals;
        } else if (!Battle().IsBattleActive && !reserved.empty() && meddling.Range(0, 20) == 0) {
            Heroes().Add(*reserved.back(), 0, true, true);
            reserved.pop_back();
        }
        if (meddling.Value() < soak.PauseChance)
            watch.Pause(Game());
        if (meddling.Range(0, 600) == 0)
            watch.BreakOff(Director(), meddling.Range(0, 2) == 0);
    }
    watch.Pause(Game());
    watch.CheckAllPaid();
    EXPECT_GT(watch.Battles, soak.Seconds / 30) << "the battles went on";
    ++Played;
    EXPECT_TRUE(TakeFailures().empty());
    EXPECT_EQ(Warnings, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(MixedParties, SeededBattles, testing::ValuesIn(Cases));

TEST_F(BattlefieldTest, APauseAtAnyMomentOfAnEndHandsTheResultOverOnceAndTheNextBattleStartsClean) {
    for (std::string_view id : MixedParty)
        Recruit(id, 10);
    static EffectTally effects;
    Watch watch(Battle(), Gold(), effects);
    for (const double after : {0.0, 0.05, 0.3, 0.6, 0.7, 1.0, 2.0, 4.0}) {
        SCOPED_TRACE(after);
        for (int step = 0; step < 60 * 20 && !(Battle().BattleEnded && !Battle().BattleEndEventRaised); ++step) {
            Step();
            watch.Check(Heroes(), *Battle().Enemies);
        }
        ASSERT_TRUE(Battle().BattleEnded) << "no battle ended within a minute";
        for (auto steps = std::llround(after / StepSeconds); steps > 0; --steps) {
            Step();
            watch.Check(Heroes(), *Battle().Enemies);
        }
        watch.Pause(Game());

        // Over the next battle, the old end routine must stay quiet.
        const int battles = watch.Battles;
        for (int step = 0; step < 60 * 20 && watch.Battles == battles; ++step) {
            Step();
            watch.Check(Heroes(), *Battle().Enemies);
        }
        ASSERT_GT(watch.Battles, battles) << "the next battle never started";
        for (int step = 0; step < 2 / StepSeconds; ++step) {
            Step();
            watch.Check(Heroes(), *Battle().Enemies);
        }
    }
    watch.Pause(Game());
    watch.CheckAllPaid();
    EXPECT_GE(watch.HandedOver, 4) << "the pauses that fell before the end was reported";
    EXPECT_TRUE(TakeFailures().empty());
    EXPECT_EQ(Warnings, std::vector<std::string>{});
}

TEST_F(BattlefieldTest, APaymentInACurrencyOrOfAnItemThatThePlayerCannotHoldDropsNothing) {
    Stat* notACurrency = FindStat(Director().GameStats, StatCode::Total);
    ASSERT_NE(notACurrency, nullptr);
    const std::size_t lying = Battle().ActiveLoot().size();
    Battle().SpawnCurrency(*notACurrency, 100, 0);
    Battle().SpawnItem("no such item", false, 0);
    Battle().SpawnItem("no such chest", true, 0);
    EXPECT_EQ(Battle().ActiveLoot().size(), lying);

    Battle().SpawnCurrency(Gold(), 100, 0);
    ASSERT_GT(Battle().ActiveLoot().size(), lying) << "a real currency does drop";
    for (const Ref<LootController>& pickup : Battle().ActiveLoot())
        EXPECT_NE(pickup->Sprite->Picture, nullptr) << "a pickup that cannot be seen";
}

// A pickup takes its look's size as well as its picture: a coin after an item is a coin again.
TEST_F(BattlefieldTest, APickupIsDrawnAtTheSizeOfWhatItShows) {
    const auto last = [this] { return Battle().ActiveLoot().back(); };
    Battle().SpawnItem(Director().Gear.front()->Id, false, 0);
    ASSERT_FALSE(Battle().ActiveLoot().empty());
    const Vec2 itemSize = Director().Gear.front()->AssetsGame().Sprite->Size();
    EXPECT_EQ(last()->Sprite->Size().X, itemSize.X);
    EXPECT_LE(last()->Sprite->Size().X, 1) << "larger than a unit on the battlefield";

    Battle().SpawnItem(Director().Chests.front()->Id, true, 0);
    EXPECT_EQ(last()->Sprite->Size().X, Director().Chests.front()->AssetsGame().Sprite->Size().X);

    for (int step = 0; step < 10 / StepSeconds; ++step)
        Step(); // collected, back in the pool
    Battle().SpawnCurrency(Gold(), 1, 0);
    EXPECT_EQ(last()->Sprite->Size().X, Gold().StatType->Sprite->Size().X);
}

TEST_F(BattlefieldTest, AnItemDroppedBeforeARenewalDoesNotHoldUpTheNextBattlesEnd) {
    Recruit("HU3", 200);
    Recruit("HE1", 200);
    GameManager::MainWorldLevel().SetLevel(5, true, true); // a boss, who drops an item now and then
    for (int step = 0; step < 600 / StepSeconds && !Battle().ItemSpawned(); ++step)
        Step();
    ASSERT_TRUE(Battle().ItemSpawned()) << "no item or chest dropped in ten minutes of bosses";

    Director().Reset(false, false, false); // before the battle's end could forget the drop
    for (int step = 0; step < 60 / StepSeconds && Battle().IsBattleActive; ++step)
        Step();
    for (int step = 0; step < 60 / StepSeconds && !Battle().IsBattleActive; ++step)
        Step();
    ASSERT_TRUE(Battle().IsBattleActive) << "no battle started after the renewal";
    EXPECT_FALSE(Battle().ItemSpawned());
}

struct Rescue {
    const char* Guardian;
    const char* Hero;
    bool Saves; ///< the guardian who saves from death, for a hero of its faction
};

class GuardianRescue : public BattlefieldTest, public testing::WithParamInterface<Rescue> {};

TEST_P(GuardianRescue, SavesOnlyTheHeroesOfItsFactionNowAndThenFromAKillingBlow) {
    const Rescue rescue = GetParam();
    Heroes().RemoveAll(false, false, true);
    Recruit(rescue.Hero, 1);
    Leveler& guardian = Require(FindById(Director().Guardians, rescue.Guardian));
    for (const Ref<Unlockable>& upgrade : guardian.Unlockables)
        if (!upgrade->Unlocked)
            upgrade->Unlock(true);
    Director().GuardiansActive->Add(guardian, 0, true, true);
    GameManager::MainWorldLevel().SetLevel(40, true, true); // where a new hero falls at once
    Battle().LogBattleMessages = true;

    int saves = 0;
    int deaths = 0;
    Leveler& hero = Hero(rescue.Hero);
    static EffectTally effects;
    Watch watch(Battle(), Gold(), effects); // which lets go of the battle's events at the end
    Battle().OnPartyMemberDied.Add(Battle(), [&](PartyMember& fallen) { deaths += fallen.Leveler == &hero; });
    for (int step = 0; step < 240 / StepSeconds; ++step) {
        const std::size_t told = Messages.size();
        Step();
        watch.Check(Heroes(), *Battle().Enemies);
        for (std::size_t i = told; i < Messages.size(); ++i)
            if (Messages[i].starts_with("Vuzez Saves")) {
                ++saves;
                EXPECT_TRUE(IsAlive(hero));
            }
    }
    EXPECT_GT(deaths, 10) << "the stage is too easy to show anything";
    if (rescue.Saves) {
        EXPECT_GT(saves, 0);
        EXPECT_LT(saves, deaths) << "only now and then";
    } else {
        EXPECT_EQ(saves, 0);
    }
    EXPECT_TRUE(TakeFailures().empty());
}

INSTANTIATE_TEST_SUITE_P(Guardians, GuardianRescue,
                         testing::Values(Rescue{"gu1", "HU3", true}, Rescue{"gu1", "HE1", false},
                                         Rescue{"gu2", "HU3", false}));

} // namespace
} // namespace Ravelnor::CurrentGame
