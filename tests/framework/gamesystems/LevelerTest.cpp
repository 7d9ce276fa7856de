/*
 * Plays levelers through purchases, level changes, unlocks, temporary effects, abilities and
 * restarts, and compares stats, costs and events with worked-out numbers. The hero, guardian and
 * banner come from the shared progression scene, and the hero is put at level 1 before each test.
 * Gold and gems pay the costs, the banner hands out global bonuses, and enemies are made on demand
 * and given back through the factory. Most tests change one leveler, advance time or restart from
 * a save, and then read the computed values, which are cached and so may lag behind a change. The
 * content checks at the end run on authored data instead of play.
 */
#include "support/ProgressionTest.h"

#include "engine/assets/Assets.h"
#include "engine/core/Format.h"
#include "engine/scene/ContentCheck.h"
#include "engine/scene/SceneBuilder.h"

#include <gmock/gmock.h>

namespace Ravelnor::GameSystems {

using testing::ElementsAre;
using testing::IsEmpty;
using Utilities::MonoFactoryManager;
using Utilities::RecordMembers;

class LevelerTest : public ProgressionTest {
protected:
    void SetUp() override { Hero().SetLevel(1, true, true); }

    // Each event appends one line to the same list, so a test sees the order across different
    // events and not just that each was raised.
    void Listen(Leveler& leveler) {
        leveler.OnStatsAndCostsRecalculated.Add(leveler, [this] { heard.push_back("recalculated"); });
        leveler.OnIsActive.Add(leveler, [this] { heard.push_back("active"); });
        leveler.OnLevelUp.Add(leveler,
                              [this](LevelerBase&, int a, int b) { heard.push_back(Format("up {}>{}", a, b)); });
        leveler.OnLevelChanged.Add(leveler,
                                   [this](LevelerBase&, int a, int b) { heard.push_back(Format("to {}>{}", a, b)); });
    }
    // Empties the list as it returns it, so the next call reports only what happened since.
    std::vector<std::string> Heard() { return std::exchange(heard, {}); }
    std::vector<std::string> heard;

    void Give(std::initializer_list<const char*> bonuses) {
        for (const char* bonus : bonuses)
            Owned(Banner(), bonus).Unlock(true);
        // Unlocking alone is not relied on here: the banner is recalculated once, after the last
        // bonus is unlocked.
        Banner().RecalculateAllStatsAndCostsForCurrentLevel(true, false);
    }

    Leveler& Enemy() {
        Leveler& enemy = NewEnemy();
        enemy.Initialize();
        enemy.SetLevel(5, true, false);
        return enemy;
    }

    static void Discard(Leveler& leveler) { MonoFactoryManager::Instance()->Destroy(leveler, 0, ""); }
    static std::string Record(Leveler& leveler) { return RecordMembers::ToJson(*leveler.GetPersistableData()); }
};

TEST_F(LevelerTest, AHeroGrowsFightsAndIsTheSameAfterARestart) {
    Gold().Add(2000, true);
    ASSERT_TRUE(Hero().CanLevelUp(Wallet(), 3));
    Hero().SubtractCostsForLevel(Wallet(), 3);
    Hero().SetLevel(4, true, true);
    // From level 1, reaching level n costs 100 * n, so three levels cost 200 + 300 + 400 = 900 and
    // leave 1100.
    EXPECT_EQ(Gold().Value(), 2000 - 200 - 300 - 400);

    Unlockable& sharpen = Owned(Hero(), "Sharpen");
    Hero().SubtractCostsForUnlockable(Wallet(), sharpen);
    sharpen.Unlock(true);
    EXPECT_EQ(Gold().Value(), 1100 - 2 * 300);

    Hero().PrestigeLevelers[0]->LevelUp(true);
    // Ten damage per level gives 40 at level 4; the unlockable multiplies it by 1.5 and the
    // prestige level by 2, making 120.
    EXPECT_EQ(GetDamage(Hero()), 40 * 1.5 * 2);

    // The curse halves damage while it lasts and is over after 5.1 seconds, when the 120 returns.
    Hero().AddTemporaryUnlockable(Owned(Enemy(), "Curse"));
    EXPECT_EQ(GetDamage(Hero()), 60);
    Play(5.1);
    EXPECT_EQ(GetDamage(Hero()), 120);

    Get<Stat>("Hero/Kills").Add(60, true);
    // Claim hands over one finished level per call and null when none is left, which ends the
    // loop.
    while (const QuestLevel* level = Hero().GameQuests[0]->Claim())
        Gems().Add(level->RewardStat, true);
    EXPECT_EQ(Gems().Value(), 15);

    Owned(Hero(), "Frenzy").Unlock(true);
    Owned(Hero(), "Frenzy").Leveler->LevelUp(true);
    // Health is filled first and then reduced, so the saved state is not simply full. A restart
    // that refilled it would not give 550.
    Heal(Hero(), 0, true, false);
    TakeDamage(Hero(), 50, true);
    AddRage(Hero(), 500);
    const std::string before = Record(Hero());

    SaveAndRestart();
    EXPECT_EQ(Record(Hero()), before);
    EXPECT_EQ(GetDps(Hero()), 60);
    EXPECT_EQ(GetCurrentHP(Hero()), 550);
    EXPECT_TRUE(IsMaxRage(Hero()));
    EXPECT_EQ(GetRageAbility(Hero())->GetStatModifierMultiple(0), 6);
    EXPECT_TRUE(Hero().GameQuests[0]->Claimed);
    EXPECT_THAT(Warnings, IsEmpty());
}

TEST_F(LevelerTest, LevelEventsComeInOrder) {
    Listen(Guardian());
    Guardian().SetLevel(2, false, true);
    // The last argument decides whether the level change is announced. With it false, as in the
    // jump to 10 below, only the recalculation is heard.
    EXPECT_THAT(Heard(), ElementsAre("recalculated", "to 0>2"));
    EXPECT_TRUE(Guardian().LevelUp(true));
    // The guardian was still inactive, so this level-up also activates it. Both level events
    // follow the activation, and the stats are recalculated before either is raised.
    EXPECT_THAT(Heard(), ElementsAre("recalculated", "recalculated", "active", "up 2>3", "to 2>3"));
    Guardian().SetLevel(10, false, false);
    EXPECT_THAT(Heard(), ElementsAre("recalculated"));
    // A refused level-up has to stay silent: not even a recalculation may be heard.
    EXPECT_FALSE(Guardian().LevelUp(true));
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(LevelerTest, AFullResetComesAfterItsLevelEventsAndSavesNoAmounts) {
    Hero().SetLevel(12, true, true);
    Listen(Hero());
    Hero().OnReset.Add(Hero(), [this] { heard.push_back("reset"); });
    Hero().Reset(true, true);
    // The level drops and is announced before the reset event, so a listener of the reset already
    // finds level 1.
    EXPECT_THAT(Heard(), ElementsAre("recalculated", "to 12>1", "recalculated", "reset"));
    EXPECT_FALSE(Hero().IsActive || Hero().HasBeenActive);
    EXPECT_TRUE(Hero().IsUnlocked) << "it requires nothing";
    // The raw strings include the quotation marks, so they match keys of the record and not digits
    // inside its values.
    EXPECT_THAT(Record(Hero()), testing::Not(testing::AnyOf(testing::HasSubstr(R"("5")"), testing::HasSubstr(R"("8")"),
                                                            testing::HasSubstr(R"("10")"))));
}

TEST_F(LevelerTest, UnlockablesAndTheLookFollowTheLevel) {
    Unlockable& veteran = Owned(Hero(), "Veteran");
    Hero().SetLevel(12, true, true);
    // Compares addresses: the hero shows the unlockable's own look and not an equal copy of it.
    EXPECT_EQ(&Hero().AssetsUI(), &veteran.AssetsUI);
    Hero().SetLevel(-1, true, true);
    EXPECT_TRUE(veteran.Unlocked) << "a refused level locks nothing";
    Hero().SetLevel(9, true, true);
    EXPECT_FALSE(veteran.Unlocked);
    // At level 9 the veteran is locked again, so the display falls back to an unlockable that is
    // still open.
    EXPECT_EQ(Hero().GetUnlockableForDisplay(), &Owned(Hero(), "Recruit"));

    veteran.Owner().Destroy();
    Frame();
    EXPECT_EQ(Hero().AssetsUI().Icon, nullptr) << "the look outlives the unlockable";
    EXPECT_EQ(Hero().GetUnlockables().size(), 4);
}

TEST_F(LevelerTest, AutoUseAttacksAtItsInterval) {
    int attacks = 0;
    Hero().OnUsed.Add(Hero(), [&] { ++attacks; });
    Hero().SetAutoUse(true);
    Hero().Use();
    Hero().Use();
    Play(6.5);
    // An interval of two seconds, as 120 damage at 60 per second in the first test implies, puts
    // attacks at 0, 2, 4 and 6 seconds. The two direct calls to Use add none to these.
    EXPECT_EQ(attacks, 4);
    Hero().SetActive(false);
    Play(5);
    EXPECT_EQ(attacks, 4);
}

TEST_F(LevelerTest, ATimedLevelUpArrivesLaterUnlessItIsCutShort) {
    Leveler& builder = NewEnemy();
    // The enemy brings a cool-down timer but is meant to time its level-up here. The exchange
    // leaves the cool-down without one, so a single timer never serves both, and it has to happen
    // before Initialize.
    builder.TimerInfo.LevelupOrUnlockTimer = std::exchange(builder.TimerInfo.CoolDownTimer, nullptr);
    builder.CostInfo.LevelUpTimeCost = builder.CostInfo.CoolDownTimeCost;
    builder.CostInfo.LevelUpTimeCost->BaseValue = 2.9;
    builder.Initialize();

    // False means that the level has not been gained yet, not that nothing began: the timer is now
    // running.
    EXPECT_FALSE(builder.LevelUp(true));
    Play(2.1);
    EXPECT_EQ(builder.CurrentLevel, 1);
    builder.LevelUp(true);
    // Deactivating the leveler abandons a level-up that is still under way.
    builder.SetActive(false);
    EXPECT_FALSE(builder.IsLevelingUp);
}

TEST_F(LevelerTest, ABoostEndsWithItsTimerHoweverThatEnds) {
    Hero().Stats[0]->BaseValue = 7;
    // The boost may run out, be cut off by a reset or be cut off by deactivation. Each pass boosts
    // again from the state the previous ending left, so an ending that kept part of the boost
    // would spoil the next pass.
    const std::function<void()> endings[] = {[&] { Play(10.1); }, [&] { Hero().Reset(false, false); },
                                             [&] { Hero().SetActive(false); }};
    for (const auto& end : endings) {
        Hero().Boost();
        // 7 * 1.5 is 10.5, exactly between two whole numbers. Rounding half away from zero would
        // give 11.
        EXPECT_EQ(Hero().MainStat().ValueComputed(), 10) << "10.5 goes to the even neighbour";
        end();
        EXPECT_FALSE(Hero().IsBoosting);
        EXPECT_EQ(Hero().MainStat().ValueComputed(), 7);
    }
}

TEST_F(LevelerTest, UnlocksWhenAllItsRequirementsAreMet) {
    int announced = 0;
    Guardian().OnIsUnlocked.Add(Hero(), [&] { ++announced; });
    Banner().LevelUp(true);
    Hero().SetLevel(9, true, true);
    EXPECT_FALSE(Guardian().IsUnlocked);
    Hero().LevelUp(true);
    // The hero reaches 10 with the first of these calls and 11 with the second. The requirement
    // stays met, and the unlock must not be announced twice.
    Hero().LevelUp(true);
    EXPECT_TRUE(Guardian().IsUnlocked);
    EXPECT_EQ(announced, 1);
}

TEST_F(LevelerTest, BuysAsManyLevelsAsTheWalletAndTheCapAllow) {
    struct Case {
        double Gold;
        int MaxLevels;
        int Levels;
        double Price;
    };
    // At level 1 the next levels cost 200, 300 and 400, so 899 buys two for 500 and 900 buys
    // three. When none can be bought, the price shown is that of the next level, 200. A cap of 0
    // means no cap, but one purchase stops at 500 levels: 100 * (2 + 3 + ... + 501) = 12,575,000.
    for (const Case& each : {Case{899, 1000, 2, 500},
                             {900, 1000, 3, 900},
                             {50, 1000, 0, 200},
                             {1e9, 3, 2, 500},
                             {1e9, 1, 0, 200},
                             {1e9, 0, 500, 12'575'000}}) {
        Gold().SetValue(each.Gold, false, false);
        Hero().MaxLevels = each.MaxLevels;
        // Starts at a value that no case expects, so a call that left it unwritten would fail.
        int levels = -1;
        EXPECT_EQ(Hero().CostForMaximumLevelsGlobal(&Gold(), levels).ValueComputedGlobal(), each.Price);
        EXPECT_EQ(levels, each.Levels);
    }
}

TEST_F(LevelerTest, RememberedPricesFollowACostBonus) {
    Hero().IsStaticLevelUpCosts = true;
    EXPECT_EQ(Hero().CostForMultipleLevelsGlobal(3, 0).ValueComputedGlobal(), 900);
    Give({"thrift"});
    // The same question as before, so a remembered 900 would come back if the bonus did not clear
    // it. Half of 900 is 450.
    EXPECT_EQ(Hero().CostForMultipleLevelsGlobal(3, 0).ValueComputedGlobal(), 450);
}

TEST_F(LevelerTest, EachCurrencyPaysItsOwnSumWhateverListenersAsk) {
    EXPECT_EQ(Guardian().CostsNextLevelGlobal().size(), 1) << "only the summoning, while it is inactive";
    Guardian().CostInfo.LevelUpCosts[0]->StatType = Gold().StatType;
    Guardian().LevelUp(true);
    Gold().Add(50, true);
    Gems().Add(9, true);
    EXPECT_FALSE(Guardian().CanLevelUp(Wallet(), 2));
    EXPECT_FALSE(Guardian().CanLevelUp(Gold()));
    Gems().Add(1, true);
    EXPECT_TRUE(Guardian().CanLevelUp(Wallet(), 2));

    // The listener asks for other costs while the payment is in progress. If the costs being paid
    // were overwritten by that question, the second currency would be charged a wrong sum.
    Gold().OnValueChanged.Add(Gold(), [&] { Guardian().CostsForLevelGlobal(9); });
    Guardian().SubtractCostsForLevel(Wallet(), 2);
    EXPECT_EQ(Gold().Value(), 0);
    EXPECT_EQ(Gems().Value(), 0);
}

TEST_F(LevelerTest, AFixedPriceIsCheckedAndCharged) {
    Unlockable& focus = Owned(Hero(), "Focus");
    // One short of the price. The next gem makes it exactly 500, which is enough and leaves
    // nothing.
    Gems().Add(499, true);
    EXPECT_FALSE(Hero().CanUnlockUnlockable(Wallet(), focus));
    Gems().Add(1, true);
    EXPECT_TRUE(Hero().CanUnlockUnlockable(Wallet(), focus));
    Hero().SubtractCostsForUnlockable(Wallet(), focus);
    EXPECT_EQ(Gems().Value(), 0);
}

TEST_F(LevelerTest, ExperienceSurvivesOtherQuestionsAndARestartButNotALevel) {
    Guardian().CostsGlobal();
    Guardian().SetLevel(3, true, true);
    EXPECT_EQ(AddXP(Guardian(), 25), 25);
    Guardian().CostForMultipleLevelsGlobal(2, 1);
    SaveAndRestart();
    // Level 3 has room for 30 experience. The 25 already held survive the questions and the
    // restart, so only 5 of the new 25 are accepted.
    EXPECT_EQ(AddXP(Guardian(), 25), 5);
    Guardian().LevelUp(true);
    EXPECT_EQ(GetCurrentXP(Guardian()), 0);
    EXPECT_EQ(GetMaxXP(Guardian()), 40);
}

TEST_F(LevelerTest, GlobalBonusesReachOnlyTheirKindAndTheirStat) {
    Give({"might", "stout", "fierce", "clever", "ward", "charm"});
    EXPECT_EQ(GetDamage(Hero()), 10 * 2 * 1.25);
    EXPECT_EQ(GetMaxHP(Hero()), 150);

    // A second giver's factor goes to the entry for its own stat, and resistances do not stack.
    Leveler& second = Clone(Banner(), nullptr);
    // The copy has the banner's unlocked bonuses, but it counts for the hero only once it is in
    // the shared list and the hero's cache has been dropped.
    second.Id = "second";
    second.Initialize();
    Globals->push_back(second);
    Hero().SetCacheValid(false);
    std::vector<double> factors;
    const auto attributes = Hero().AttributesComputedGlobal();
    for (const Attribute& each : *attributes)
        factors.push_back(each.ValueNumberGlobal);
    // Two givers multiply for a stat, 1.5 * 1.5 and 1.25 * 1.25, while the resistance in the last
    // entry stays at a single 1.5.
    EXPECT_THAT(factors, ElementsAre(1, 1, 1.5 * 1.5, 1.25 * 1.25, 1.5));
    EXPECT_EQ(Hero().AttributesComputedGlobalUnfiltered().size(), 6);

    second.SetActive(false);
    Banner().SetActive(false);
    EXPECT_EQ(GetDamage(Hero()), 10);
}

TEST_F(LevelerTest, AnItemsBonusFollowsItsLevelAndRank) {
    Leveler& item = Enemy();
    item.CurveInfo.UnlockableStatCurve = [](int level, int, double base, StatCode, const AttributeList&) {
        return level * base;
    };
    const Unlockable& bonus = Owned(item, "Curse");
    // The curve multiplies level by base: 5 * 0.5 = 2.5. A rank of 2 doubles that to 5, and the
    // last argument leaves both out, giving 0.5.
    EXPECT_EQ(item.GetUnlockableMultiple(bonus, nullptr, StatCode::Damage, false), 2.5);
    item.PrestigeLevelers[0]->SetLevel(2, true, true);
    EXPECT_EQ(item.GetUnlockableMultiple(bonus, nullptr, StatCode::Damage, false), 5);
    EXPECT_EQ(item.GetUnlockableMultiple(bonus, nullptr, StatCode::Damage, true), 0.5);
}

TEST_F(LevelerTest, TheCachesLastUntilTheyTimeOut) {
    Leveler& enemy = Enemy();
    enemy.GlobalLevelers = Globals;
    const auto attributes = enemy.AttributesComputedGlobal();
    SetCurrentHP(enemy, 30, false);
    Give({"might"});
    // The bonus is already unlocked, but the enemy still answers from its cache. The lists are
    // compared by identity, so an equal list built anew would count as a change.
    EXPECT_EQ(GetDamage(enemy), 50);
    EXPECT_EQ(enemy.AttributesComputedGlobal(), attributes);
    Play(1.6);
    EXPECT_EQ(GetDamage(enemy), 100);
    EXPECT_NE(enemy.AttributesComputedGlobal(), attributes);
    // Rebuilding the cached values must not touch the current health, which was set before the
    // bonus.
    EXPECT_EQ(GetCurrentHP(enemy), 30);
}

TEST_F(LevelerTest, AListenerOfTheCacheMayAskAboutAnotherLevel) {
    Hero().StatGlobal().OnValueComputedGlobalChanged.Add(Hero(), [&] { Hero().StatsForLevelGlobal(99, true); });
    Hero().LevelUp(true);
    // Level 2 has 200 health. The answer for level 99 that the listener requested during the
    // recalculation must not replace it.
    EXPECT_EQ(GetMaxHP(Hero()), 200);
}

TEST_F(LevelerTest, AnAbilityCountsWhileInUseAndThenCoolsDown) {
    Unlockable& frenzy = Owned(Hero(), "Frenzy");
    EXPECT_FALSE(frenzy.CanUse());
    frenzy.Unlock(true);
    frenzy.Use();
    EXPECT_EQ(GetDamage(Hero()), 30);
    // A pause suspends the effect and its clock: after 20 paused seconds the ability still has its
    // time left, and damage is back at 10 meanwhile.
    frenzy.Pause(true);
    Play(20);
    EXPECT_EQ(GetDamage(Hero()), 10);
    frenzy.Pause(false);
    Play(10.5);
    EXPECT_EQ(frenzy.CurrentUseType, InUseType::NotInUse);
    Play(28);
    EXPECT_FALSE(frenzy.CanUse()) << "the cool-down began again when the duration ended";
    frenzy.SetAutoUse(true);
    // Automatic use starts the ability by itself once the cool-down is over, with no call to Use.
    Play(2);
    EXPECT_EQ(GetDamage(Hero()), 30);
}

TEST_F(LevelerTest, AnAbilityInUseGoesOnOrRunsOutWhileAway) {
    Owned(Hero(), "Frenzy").Unlock(true);
    Owned(Hero(), "Frenzy").Use();
    SaveAndRestart(4);
    EXPECT_EQ(GetDamage(Hero()), 30);
    SaveAndRestart(60);
    EXPECT_EQ(GetDamage(Hero()), 10);
    EXPECT_EQ(Owned(Hero(), "Frenzy").CurrentUseType, InUseType::NotInUse);
}

TEST_F(LevelerTest, AConsumableNeedsStockAndAnOrphanNeverUnlocks) {
    Unlockable& potion = Make<Unlockable>();
    potion.UnlockableType = UnlockType::ActiveConsumable;
    potion.Initialize();
    // The names are blank because this unlockable belongs to no leveler.
    EXPECT_THAT(Warnings, ElementsAre("Unlockable() Parent Leveler: () Warning: InventoryCount stat not set."));
    EXPECT_FALSE(potion.IsUnlockable());
    potion.Unlock(true);
    EXPECT_FALSE(potion.CanUse());

    // Gems serve as the stock here: one gem allows one use.
    potion.InventoryCount = Gems();
    Gems().Add(1, true);
    EXPECT_TRUE(potion.CanUse());
    potion.Use();
    EXPECT_FALSE(potion.CanUse());
}

TEST_F(LevelerTest, AnEffectStacksItsTimeTicksAndOutlivesItsCaster) {
    int ticks = 0;
    Hero().OnUnlockableOnTick.Add(Hero(), [&] { ++ticks; });
    Leveler& enemy = Enemy();
    Unlockable& poison = Owned(enemy, "Poison");
    Unlockable& effect = Hero().AddTemporaryUnlockable(poison);
    // A second application returns the same effect and adds to its time. It is still there after 9
    // seconds, gone by 14, and has ticked ten times.
    EXPECT_EQ(&Hero().AddTemporaryUnlockable(poison), &effect);
    EXPECT_EQ(effect.RootLeveler().Get(), &enemy);
    EXPECT_FALSE(poison.IsTemporary());
    EXPECT_THAT(Record(Hero()), testing::Not(testing::HasSubstr("poison")));

    Hero().AddTemporaryUnlockable(Owned(enemy, "Curse"));
    // The caster goes before any time has passed, so the whole course of both effects runs without
    // it.
    Discard(enemy);
    Play(4);
    EXPECT_EQ(GetDamage(Hero()), 5);
    Play(5);
    EXPECT_TRUE(Hero().HasTemporaryUnlockable(AttributeValue::DamageType_Poison));
    Play(5);
    EXPECT_EQ(ticks, 10);
    EXPECT_THAT(Hero().GetTemporaryUnlockables(), IsEmpty());
}

TEST_F(LevelerTest, AnEffectEndsDespiteALevelJumpAndAtOnceOnAReset) {
    const Unlockable& curse = Owned(Enemy(), "Curse");
    int endings = 0;
    // The flag is false when an effect is removed, so adding its negation counts only the endings.
    Hero().OnTemporaryUnlockableAdded.Add(Hero(), [&](Leveler&, bool added) { endings += !added; });

    Hero().AddTemporaryUnlockable(curse);
    Hero().SetLevel(2, true, true);
    Play(5.1);
    EXPECT_EQ(endings, 1);

    Hero().AddTemporaryUnlockable(curse);
    Hero().Reset(true, true, true, true);
    EXPECT_EQ(endings, 2);
    EXPECT_THAT(Hero().GetTemporaryUnlockables(), IsEmpty());
}

TEST_F(LevelerTest, EnemiesGiveEverythingBackAndTakeNothingOver) {
    const auto fight = [&] {
        Leveler& enemy = NewEnemy();
        enemy.Stats[0]->Attributes.push_back(Attribute(AttributeValue::DamageType_Fire));
        Unlockable& upgrade = MonoFactoryManager::Instance()->Clone(Find<Unlockable>("Templates/Upgrade"),
                                                                    enemy.Owner().Find("Unlockables"), true, true, "C");
        upgrade.IsPooled = upgrade.AutoUnlock = true;
        enemy.Initialize();
        enemy.SetLevel(3, true, false);
        enemy.PrestigeLevelers[0]->SetLevel(1, true, false);

        const Stat& carrier = Require(FindStat(enemy.Stats, StatCode::CriticalChance));
        EXPECT_EQ(carrier.BaseValue, 0);
        EXPECT_FALSE(carrier.NeedsPersist);
        // An enemy handed out again must not bring along the health of its last fight. The heal
        // below leaves it healthy when discarded, so a leftover would show in the next round.
        EXPECT_EQ(GetCurrentHP(enemy), 0);
        Heal(enemy, 0, true, false);
        Discard(enemy);
        EXPECT_EQ(enemy.Stats[0]->Attributes.size(), 1) << "its copies only let go of the list";
        IsAlive(enemy);
        Frame();
        return Stage().ObjectCount();
    };
    // The first fight may leave pooled objects behind, so its count is the baseline. Later fights
    // have to reuse those objects and not add to them.
    const int objects = fight();
    EXPECT_EQ(fight(), objects);
    EXPECT_EQ(fight(), objects);
}

TEST_F(LevelerTest, ADamagedRecordLoadsWhatItCan) {
    Guardian().LoadFromPersistedData(nullptr, R"({"@": "guardian", "0": -5, "1": 1, "4": [{"0": [], "4": [{}]}],
        "5": [{"@": "?"}], "8": [{}], "9": [{}], "10": [{}], "11": {"0": 3}, "l7": [{"@": "?"}], "l8": [{}]})");
    // The negative level ends as 0, and list entries of the wrong shape do not stop the rest of
    // the record from loading.
    EXPECT_EQ(Guardian().CurrentLevel, 0);
    EXPECT_TRUE(Guardian().IsActive && Guardian().IsUnlocked && Guardian().HasBeenActive);

    // The largest int: counting one level further would overflow, so the number of levels that can
    // be bought has to come out as 0.
    Hero().LoadFromPersistedData(nullptr, R"({"@": "hero", "0": 2147483647})");
    EXPECT_TRUE(Hero().IsActive) << "loading never deactivates";
    EXPECT_TRUE(Owned(Hero(), "Veteran").Unlocked);
    int levels = -1;
    Hero().CostForMaximumLevelsGlobal(nullptr, levels);
    EXPECT_EQ(levels, 0);

    Leveler& enemy = NewEnemy();
    enemy.LoadFromPersistedData(nullptr, "");
    EXPECT_TRUE(enemy.IsInitialized) << "even a missing record sets it up";
    Discard(enemy);
}

TEST_F(LevelerTest, AnItemWithoutItsStarsOrItsPictureStopsTheContentBuild) {
    Leveler& item = Banner();
    const auto problems = [&] {
        ContentCheck check;
        item.Check(check);
        return check.Problems;
    };
    EXPECT_THAT(problems(), IsEmpty()) << "only items need them";

    // This attribute makes the banner an item, and only then do the missing prestige levelers and
    // the missing display unlockable count as problems.
    item.Attributes.push_back(Attribute(AttributeName::ObjectType, AttributeValue::ObjectType_Item));
    EXPECT_THAT(problems(), ElementsAre(testing::HasSubstr("prestigeLevelers"), testing::HasSubstr("unlockables")));

    item.PrestigeLevelers.push_back(Guardian());
    Owned(item, "might").UseForDisplay = true;
    EXPECT_THAT(problems(), IsEmpty());
}

} // namespace Ravelnor::GameSystems

namespace Ravelnor::GameSystems {

TEST_F(LevelerTest, AChestWithoutWhatTheChestScreenReadsIsNamedWhenContentIsBuilt) {
    // The argument is pasted into the JSON as it stands, so a caller has to include the quotation
    // marks of each attribute.
    const auto scene = [](std::string_view attributes) {
        return R"({"objects": [{"name": "Chest", "source": "chests.yaml:1", "components": [
            {"type": "Leveler", "fields": {"id": "chest_99", "attributes": [)" +
               std::string(attributes) + R"(]}}]}]})";
    };
    EXPECT_NO_THROW(SceneBuilder::FromText(Assets::Current(), scene("")).Check());
    // One error has to name all five missing things together with the place in the source, so the
    // check may not stop at the first.
    EXPECT_THAT([&] { SceneBuilder::FromText(Assets::Current(), scene(R"("ItemType_Chest")")).Check(); },
                testing::ThrowsMessage<Engine::ContentError>(testing::AllOf(
                    testing::HasSubstr("chests.yaml:1"), testing::HasSubstr("a Total stat"),
                    testing::HasSubstr("a Highest stat"), testing::HasSubstr("its tier"),
                    testing::HasSubstr("a premium cost"), testing::HasSubstr("an unlockable for display"))));
}

} // namespace Ravelnor::GameSystems
