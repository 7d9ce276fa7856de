// The names and ids by which the rules tell kinds of content apart, and what the game as a whole takes for granted. A
// leveler's curves come from its reference name, and a misspelt one quietly gets the default curves; the director
// gathers heroes, guardians, gear, chests and boosts by the prefix of their ids, and quietly leaves out one that lacks
// it. Faults name the object.

#include "engine/core/Strings.h"
#include "engine/scene/SceneObject.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/gamesystems/levelers/LevelerExtensions.h"
#include "framework/gamesystems/looks/PlayingEffect.h"
#include "framework/gamesystems/looks/UnitBar.h"
#include "framework/gamesystems/quests/Quest.h"
#include "framework/gamesystems/quests/QuestLevel.h"
#include "framework/gamesystems/unlockables/Unlockable.h"
#include "framework/utilities/MonoFactoryManager.h"
#include "framework/utilities/Timer.h"
#include "game/battle/BattleController.h"
#include "game/battle/loot/LootController.h"
#include "game/battle/visuals/Background.h"
#include "game/battle/visuals/RenderManager.h"
#include "game/battle/visuals/WorldEnergyBar.h"
#include "game/director/DirectorTest.h"
#include "game/world/ConstantsManager.h"
#include "game/world/World.h"
#include "game/world/WorldManager.h"
#include "game/world/units/UnitUpgrades.h"

#include <map>
#include <set>

namespace Ravelnor::CurrentGame {
namespace {

constexpr std::string_view CurveNames[] = {"World Leveler",
                                           "Dungeon World Leveler",
                                           "Raid World Leveler",
                                           "Challenge World Leveler",
                                           "Ability Leveler",
                                           "Ability Leveler Costs Only",
                                           "Essence Upgrades Upgrade Leveler",
                                           "Hero Stars Prestige Leveler",
                                           "Guardian Stars Prestige Leveler",
                                           "Hero Rank Prestige Leveler",
                                           "Raid Rank Prestige Leveler",
                                           "Gear Stars Prestige Leveler",
                                           "Unique Gear Stars Prestige Leveler",
                                           "Enemy Stars Prestige Leveler"};

struct Kind {
    std::string_view Folder;
    std::string_view Prefix;
};
constexpr Kind Kinds[] = {{"Heroes", "h"},        {"Guardians", "gu"}, {"Gear", "ge"},
                          {"Gear Enemies", "ge"}, {"Chests", "ch"},    {"Boosts", "b"}};
constexpr std::string_view OtherPrefixes[] = {"enemy"};

constexpr AttributeValue LastingEffects[] = {AttributeValue::EffectType_Buff,     AttributeValue::EffectType_Debuff,
                                             AttributeValue::EffectType_Stun,     AttributeValue::EffectType_Protected,
                                             AttributeValue::EffectType_Blessed,  AttributeValue::EffectType_Enraged,
                                             AttributeValue::EffectType_Weakened, AttributeValue::EffectType_Cursed,
                                             AttributeValue::EffectType_Blinded,  AttributeValue::EffectType_Bleeding};

std::string PathOf(const SceneObject& object) {
    std::string path = object.Name;
    for (const SceneObject* parent = object.Parent(); parent && parent->Parent(); parent = parent->Parent())
        path = parent->Name + "/" + path;
    return path;
}

TEST_F(DirectorTest, EveryLevelerNamesKnownCurvesAndHasTheIdPrefixOfItsKindAndNoOther) {
    // The levelers of each kind's folder, nested ones too, and their own levelers may have any id.
    std::set<const SceneObject*> kindRoots;
    for (const Kind& kind : Kinds) {
        SceneObject& folder =
            Require(Stage().Find("Game Objects/" + std::string(kind.Folder), Search::IncludeInactive));
        for (const auto& child : folder.Children()) {
            const Leveler* leveler = child->Get<Leveler>();
            if (!leveler)
                continue;
            kindRoots.insert(child.get());
            EXPECT_TRUE(ToLower(leveler->Id).starts_with(kind.Prefix))
                << PathOf(*child) << ": \"" << leveler->Id << "\" lacks the prefix \"" << kind.Prefix << "\"";
        }
    }
    const auto withinAKind = [&kindRoots](const SceneObject& object) {
        for (const SceneObject* at = &object; at; at = at->Parent())
            if (kindRoots.contains(at))
                return true;
        return false;
    };

    for (const auto& top : Stage().TopObjects())
        for (const Ref<Leveler>& leveler : top->GetAllInChildren<Leveler>(Search::IncludeInactive)) {
            const std::string where = PathOf(leveler->Owner()) + " (\"" + leveler->Id + "\")";
            const std::string& name = leveler->ReferenceName;
            if (name.ends_with("Leveler") || name.ends_with("Leveler Costs Only")) {
                EXPECT_NE(std::find(std::begin(CurveNames), std::end(CurveNames), name), std::end(CurveNames))
                    << where << " names curves that do not exist: " << name;
            }
            if (withinAKind(leveler->Owner()))
                continue;
            const std::string id = ToLower(leveler->Id);
            for (const Kind& kind : Kinds)
                EXPECT_FALSE(id.starts_with(kind.Prefix)) << where << " passes for one of " << kind.Folder;
            for (std::string_view prefix : OtherPrefixes)
                EXPECT_FALSE(id.starts_with(prefix) && leveler->Owner().Name != "Default Enemy")
                    << where << " passes for an enemy";
        }
}

// Each kind of leveler grows along the curves of its kind, which it names; one that names none grows along the default
// curves without a word.
TEST_F(DirectorTest, EachKindOfLevelerNamesTheCurvesOfItsKind) {
    const auto expectCurves = [](const LevelerBase& leveler, std::string_view curves, const std::string& who) {
        EXPECT_EQ(leveler.ReferenceName, curves) << who << " (\"" << leveler.Id << "\")";
    };
    for (const Ref<Leveler>& hero : Director().Heroes) {
        ASSERT_EQ(hero->PrestigeLevelers.size(), 2u) << hero->Id;
        expectCurves(*hero->PrestigeLevelers[0], "Hero Stars Prestige Leveler", hero->Id + " stars");
        expectCurves(*hero->PrestigeLevelers[1], "Hero Rank Prestige Leveler", hero->Id + " rank");
        if (const Unlockable* rage = GetRageAbility(*hero); rage && rage->Leveler)
            expectCurves(*rage->Leveler,
                         rage->StatModifier.ModifyCostsOnly ? "Ability Leveler Costs Only" : "Ability Leveler",
                         hero->Id + " rage");
    }
    const Leveler& enemy = *ConstantsManager::Instance()->DefaultEnemyForCloning;
    ASSERT_FALSE(enemy.PrestigeLevelers.empty());
    expectCurves(*enemy.PrestigeLevelers[0], "Enemy Stars Prestige Leveler", "an enemy's stars");
    for (const Ref<Leveler>& guardian : Director().Guardians) {
        ASSERT_FALSE(guardian->PrestigeLevelers.empty()) << guardian->Id;
        expectCurves(*guardian->PrestigeLevelers[0], "Guardian Stars Prestige Leveler", guardian->Id + " ascensions");
    }
    for (const Ref<Leveler>& item : Director().Gear) {
        ASSERT_FALSE(item->PrestigeLevelers.empty()) << item->Id;
        const bool unique = HasValue(item->Attributes, AttributeValue::ObjectType_Special);
        expectCurves(*item->PrestigeLevelers[0],
                     unique ? "Unique Gear Stars Prestige Leveler" : "Gear Stars Prestige Leveler",
                     item->Id + " stars");
    }
    for (const Ref<Unlockable>& upgrade : Director().EssenceUpgradesLeveler->Unlockables) {
        ASSERT_TRUE(upgrade->Leveler) << upgrade->Id;
        expectCurves(*upgrade->Leveler, "Essence Upgrades Upgrade Leveler", upgrade->Id);
    }
    WorldManager& worlds = *WorldManager::Instance();
    expectCurves(*worlds.World->Level, "World Leveler", worlds.World->Id);
    for (auto [list, curves] :
         {std::pair{&worlds.Dungeons, "Dungeon World Leveler"}, std::pair{&worlds.Raids, "Raid World Leveler"},
          std::pair{&worlds.ChallengeDungeons, "Challenge World Leveler"}})
        for (const Ref<World>& world : *list)
            expectCurves(*world->Level, curves, world->Id);
    for (const Ref<World>& raid : worlds.Raids)
        expectCurves(raid->Rank(), "Raid Rank Prestige Leveler", raid->Id + " rank");
}

// A leveler attaches only the first of its unlockables with an id, so a second one is silently lost.
TEST_F(DirectorTest, NoLevelerHasTwoUnlockablesWithOneId) {
    for (const auto& top : Stage().TopObjects())
        for (const Ref<Leveler>& leveler : top->GetAllInChildren<Leveler>(Search::IncludeInactive)) {
            UnlockableList authored = leveler->Owner().GetAll<Unlockable>();
            if (authored.empty())
                if (SceneObject* section = leveler->Owner().Find("Unlockables"); section && section->IsActiveSelf())
                    authored = section->GetAllInChildren<Unlockable>();
            std::set<std::string> ids;
            for (const Ref<Unlockable>& unlockable : authored)
                EXPECT_TRUE(ids.insert(unlockable->Id).second)
                    << PathOf(unlockable->Owner()) << ": a second unlockable \"" << unlockable->Id << "\" of "
                    << PathOf(leveler->Owner());
        }
}

// A save finds a leveler's stats, prices, statistics and quests, and a quest's levels, by their ids within their owner,
// and gives each record to the first that bears its id: a second one would never get its progress back.
TEST_F(DirectorTest, EverySavedStatPriceQuestAndQuestLevelHasAnIdOfItsOwnWithinItsOwner) {
    const auto expectDistinct = [](const auto& objects, const std::string& owner, std::string_view what) {
        std::set<std::string> ids;
        for (const auto& object : objects)
            if (object && object->NeedsPersist) {
                EXPECT_TRUE(ids.insert(object->Id).second) << owner << ": a second " << what << " \"" << object->Id
                                                           << "\" (" << PathOf(object->Owner()) << ")";
            }
    };
    int quests = 0;
    for (const auto& top : Stage().TopObjects())
        for (const Ref<LevelerBase>& leveler : top->GetAllInChildren<LevelerBase>(Search::IncludeInactive)) {
            const std::string owner = PathOf(leveler->Owner()) + " (\"" + leveler->Id + "\")";
            expectDistinct(leveler->Stats, owner, "stat");
            expectDistinct(leveler->CostInfo.LevelUpCosts, owner, "price");
            expectDistinct(leveler->GameStats, owner, "statistic");
            expectDistinct(leveler->GameQuests, owner, "quest");
            for (const Ref<Quest>& quest : leveler->GameQuests) {
                expectDistinct(quest->QuestLevels, owner + " " + quest->Id, "quest level");
                ++quests;
            }
        }
    EXPECT_GT(quests, 24 * 31);
    for (const Ref<Quest>& quest : Director().Quests)
        expectDistinct(quest->QuestLevels, quest->Id, "quest level");
    expectDistinct(Director().Quests, "the game", "quest");
    expectDistinct(Director().GameStats, "the game", "statistic");
    expectDistinct(Director().Currencies, "the game", "currency");
}

// What the player is paid through the battlefield, for a purchase or a quest, lies there only briefly: a save made a
// few seconds later already holds it.
TEST_F(DirectorTest, APaymentThroughTheBattlefieldIsCreditedWithinFiveSeconds) {
    Play(1);
    BattleController& battle = *WorldManager::Instance()->BattleController;
    Stat& gems = Director().Balance(StatCode::Gems);
    Leveler& item = Require(FindById(Director().Gear, "ge1-01"));
    const double gemsBefore = gems.Value();
    const int copiesBefore = item.CurrentLevel;
    battle.SpawnCurrency(gems, 100, 0);
    battle.SpawnItem(item.Id, false, 0);
    Play(5);
    EXPECT_EQ(gems.Value(), gemsBefore + 100);
    EXPECT_EQ(item.CurrentLevel, copiesBefore + 1);
}

// The statistics that the rules, the screens and the reports look up among the game's, and whether they read the
// all-time count of one.
TEST_F(DirectorTest, TheGameKeepsEveryStatisticThatIsLookedUp) {
    using Tag = AttributeValue;
    struct Wanted {
        StatCode Code;
        Tag Value;
        bool Cumulative;
    };
    const Wanted wanted[] = {
        {StatCode::Total, Tag::ObjectType_Enemy, false},   {StatCode::Total, Tag::ObjectType_Boss, false},
        {StatCode::Total, Tag::ObjectType_Stage, false},   {StatCode::Total, Tag::ObjectType_Dungeon, false},
        {StatCode::Total, Tag::ObjectType_Raid, false},    {StatCode::Total, Tag::ObjectType_Special, true},
        {StatCode::Total, Tag::ObjectType_Misc, true},     {StatCode::Total, Tag::ObjectType_Item, false},
        {StatCode::Total, Tag::Faction_3, false},          {StatCode::Total, Tag::Faction_5, false},
        {StatCode::Total, Tag::Faction_6, false},          {StatCode::Total, Tag::Faction_9, false},
        {StatCode::Total, Tag::Faction_13, false},         {StatCode::Highest, Tag::ObjectType_Hero, false},
        {StatCode::Highest, Tag::ObjectType_Stage, false}, {StatCode::Fastest, Tag::Faction_1, false},
        {StatCode::Fastest, Tag::Faction_2, false},        {StatCode::Fastest, Tag::Faction_3, false},
        {StatCode::Fastest, Tag::Faction_4, false},        {StatCode::Fastest, Tag::Faction_5, false},
        {StatCode::Fastest, Tag::Faction_6, false}};
    for (const Wanted& each : wanted) {
        const Stat* stat = FindStat(Director().GameStats, each.Code, each.Value);
        ASSERT_TRUE(stat) << static_cast<int>(each.Code) << " tagged " << EnumName(each.Value) << " is not kept";
        if (each.Cumulative) {
            EXPECT_TRUE(stat->TrackCulmulativeValue) << stat->Owner().Name;
        }
    }
    for (StatCode code : {StatCode::Gold, StatCode::Gems, StatCode::ExtraCurrency1, StatCode::ExtraCurrency2,
                          StatCode::ExtraCurrency3, StatCode::ExtraCurrency4, StatCode::ExtraCurrency5}) {
        const Stat* currency = FindStat(Director().Currencies, code);
        ASSERT_TRUE(currency) << "no currency " << static_cast<int>(code);
        EXPECT_TRUE(currency->TrackCulmulativeValue) << currency->Owner().Name << ": all that was ever gained";
    }
}

// Where the director, the constants and the world manager look for what they need; a missing one would leave a kind of
// content out without a word.
TEST_F(DirectorTest, TheSceneHoldsEveryPathThatTheRulesLookUp) {
    for (const char* path :
         {"Game Objects/Heroes", "Game Objects/Guardians", "Game Objects/Gear", "Game Objects/Gear Enemies",
          "Game Objects/Chests", "Game Objects/Boosts", "Game Objects/Stats", "Game Objects/Stats Owed",
          "Game Objects/Quests", "Game Objects/IAP Products", "ConstantsManager/Templates/Races",
          "ConstantsManager/Templates/Classes", "ConstantsManager/Templates/Gear",
          "ConstantsManager/Templates/RaceClasses"}) {
        const SceneObject* found = Stage().Find(path, Search::IncludeInactive);
        EXPECT_TRUE(found && found->IsActiveSelf()) << path;
    }
    // The world manager switches on the one that fits the screen.
    for (const char* path :
         {"WorldManager/Battlefields/Battlefield - 9:16", "WorldManager/Battlefields/Battlefield - 4:3",
          "WorldManager/Battlefields/Battlefield - Default"})
        EXPECT_TRUE(Stage().Find(path, Search::IncludeInactive)) << path;
}

// Every pool that the code takes copies from has an entry, and so a size to start with.
TEST_F(DirectorTest, EveryPoolThatTheCodeNamesHasAnEntry) {
    std::set<std::string> entries;
    for (const Utilities::PoolInfo& pool : Utilities::MonoFactoryManager::Instance()->Pools)
        entries.insert(pool.Name);
    for (const char* pool :
         {UnitUpgrades::PoolName, LootController::PoolName, RenderManager::SpritePool, WorldEnergyBar::TextPool,
          Background::PoolName, UnitBar::PoolName, PlayingEffect::PoolName, "genericStatForCloning"})
        EXPECT_TRUE(entries.contains(pool)) << pool;
}

// The director's clocks are the player's: they count real time, and while the game is closed too.
TEST_F(DirectorTest, TheDirectorsTimersCountRealTimeAndRunOffline) {
    GameManager& director = Director();
    const Ref<Utilities::Timer> guardian = Find<Utilities::Timer>("GameManager/Timers/Guardian");
    for (const Ref<Utilities::Timer>& timer :
         {director.TimerPortalCoinRecharge, director.TimerPortalTrueDeathRecharge, director.TimerPortalRenewalRecharge,
          director.TimerRaidExpires, director.TimerChallengeDungeonExpires, director.TimerDailyChest, guardian}) {
        ASSERT_TRUE(timer);
        EXPECT_FALSE(timer->UseScaledTime) << timer->Owner().Name;
        EXPECT_TRUE(timer->RunsOffline) << timer->Owner().Name;
    }
}

// Each bonus that applies to the whole game starts at a factor of 1, and only upgrades, gear and boosts raise it.
TEST_F(DirectorTest, EveryBonusOfTheWholeGameStartsNeutral) {
    const ConstantsManager& constants = *ConstantsManager::Instance();
    for (const Ref<Leveler>& bonus :
         {constants.BonusGold, constants.BonusShards, constants.BonusDungeonCoins, constants.BonusRaidCoins,
          constants.BonusRageProduction, constants.BonusRageMultiple, constants.BonusOfflineGoldPercentage,
          constants.BonusOfflineGoldHours, constants.BonusOfflineStagingSpeed, constants.BonusOfflineStagingHours,
          constants.BonusOfflineStagingPercentage, constants.BonusGuardianMultipleXP, constants.BonusGameSpeed,
          constants.BonusGoldDCRC}) {
        ASSERT_TRUE(bonus);
        EXPECT_DOUBLE_EQ(bonus->StatGlobal().ValueComputedGlobal(), 1) << bonus->ReferenceName;
    }
}

// A bonus for a kind of hero reaches every hero of that kind only when it is global, and an effect that stays on a unit
// must end. A hit, a heal or a cure is over at once.
TEST_F(DirectorTest, BonusesForAKindOfHeroAreGlobalAndEveryEffectEnds) {
    for (const auto& top : Stage().TopObjects())
        for (const Ref<Unlockable>& unlockable : top->GetAllInChildren<Unlockable>(Search::IncludeInactive)) {
            const std::string where = PathOf(unlockable->Owner());
            const StatModifier& modifier = unlockable->StatModifier;
            if (!modifier.Attributes.empty() && modifier.Attributes[0].Name == AttributeName::BonusFor) {
                EXPECT_TRUE(modifier.IsGlobal) << where;
            }
            const bool lasts = std::any_of(std::begin(LastingEffects), std::end(LastingEffects),
                                           [&](AttributeValue kind) { return HasValue(modifier.Attributes, kind); });
            if (lasts) {
                EXPECT_TRUE(unlockable->TimerInfo.DurationTimer) << where << " is an effect that never ends";
            }
        }
}

// An effect that lands on a unit again only runs longer, as the unit takes one by its id for the other, so two effects
// that do different things never share an id.
TEST_F(DirectorTest, EffectsThatShareAnIdDoTheSameThing) {
    struct Effect {
        StatCode Stat;
        float Multiple;
        std::set<AttributeValue> Kinds;
        std::string Where;
    };
    std::map<std::string, Effect> byId;
    for (const auto& top : Stage().TopObjects())
        for (const Ref<Unlockable>& unlockable : top->GetAllInChildren<Unlockable>(Search::IncludeInactive)) {
            if (!unlockable->TimerInfo.DurationTimer || unlockable->Id.empty())
                continue;
            const StatModifier& modifier = unlockable->StatModifier;
            Effect effect{modifier.StatType ? modifier.StatType.Code() : StatCode::Null,
                          modifier.Multiple,
                          {},
                          PathOf(unlockable->Owner())};
            for (const Attribute& tag : modifier.Attributes)
                if (EnumName(tag.Value).starts_with("EffectType_"))
                    effect.Kinds.insert(tag.Value);
            if (effect.Kinds.empty())
                continue; // it lands on no unit: a boost, an upgrade
            const auto [at, isNew] = byId.emplace(unlockable->Id, effect);
            if (isNew)
                continue;
            const Effect& first = at->second;
            EXPECT_TRUE(first.Stat == effect.Stat && first.Multiple == effect.Multiple && first.Kinds == effect.Kinds)
                << effect.Where << " shares the id \"" << unlockable->Id << "\" with " << first.Where
                << ", which does something else";
        }
    EXPECT_GT(byId.size(), 50u);
}

// Whatever the rules can do to a unit, some ability of the game does: every kind of effect, every element and every
// way of choosing targets.
TEST_F(DirectorTest, EveryKindOfEffectElementAndTargetIsUsedByAnAbility) {
    std::set<AttributeValue> used;
    for (const auto& top : Stage().TopObjects())
        for (const Ref<Unlockable>& unlockable : top->GetAllInChildren<Unlockable>(Search::IncludeInactive))
            for (const Attribute& tag : unlockable->StatModifier.Attributes)
                used.insert(tag.Value);
    for (AttributeValue wanted : {AttributeValue::EffectType_Damage,
                                  AttributeValue::EffectType_Heal,
                                  AttributeValue::EffectType_Buff,
                                  AttributeValue::EffectType_Debuff,
                                  AttributeValue::EffectType_Cure,
                                  AttributeValue::EffectType_Dispel,
                                  AttributeValue::EffectType_ClearDOT,
                                  AttributeValue::EffectType_Stun,
                                  AttributeValue::EffectType_Protected,
                                  AttributeValue::EffectType_Blessed,
                                  AttributeValue::EffectType_Enraged,
                                  AttributeValue::EffectType_Weakened,
                                  AttributeValue::EffectType_Cursed,
                                  AttributeValue::EffectType_Blinded,
                                  AttributeValue::EffectType_Bleeding,
                                  AttributeValue::DamageType_Physical,
                                  AttributeValue::DamageType_Magical,
                                  AttributeValue::DamageType_Light,
                                  AttributeValue::DamageType_Dark,
                                  AttributeValue::DamageType_Fire,
                                  AttributeValue::DamageType_Ice,
                                  AttributeValue::DamageType_Water,
                                  AttributeValue::DamageType_Earth,
                                  AttributeValue::DamageType_Wind,
                                  AttributeValue::DamageType_Poison,
                                  AttributeValue::DamageType_Energy,
                                  AttributeValue::DamageType_MultipleTarget,
                                  AttributeValue::DamageType_SelfTarget,
                                  AttributeValue::DamageType_ExcludeSelfTarget,
                                  AttributeValue::WeaponType_Melee,
                                  AttributeValue::WeaponType_Ranged})
        EXPECT_TRUE(used.contains(wanted)) << "no ability is of " << EnumName(wanted);
}

} // namespace
} // namespace Ravelnor::CurrentGame
