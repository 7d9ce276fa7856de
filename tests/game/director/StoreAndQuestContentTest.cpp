/*
 * Walks the content lists of a running game and checks that boosts, store products, quests, reward
 * gear and upgrades fit together, so that a new entry is covered without a new test. The checks of
 * boosts, products and upgrades only read. Those of quests and gear also play on, and there the
 * order counts: heroes are recruited and worlds entered before the tracked stats are raised by
 * hand, and a quest is claimed before the restart. Where a later line needs what was checked,
 * ASSERT ends the test.
 */
#include "engine/core/Strings.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "framework/gamesystems/quests/Quest.h"
#include "framework/gamesystems/quests/QuestLevel.h"
#include "framework/gamesystems/store/IAPManager.h"
#include "framework/gamesystems/store/IAPProduct.h"
#include "framework/gamesystems/unlockables/Unlockable.h"
#include "framework/utilities/Timer.h"
#include "game/director/DirectorTest.h"
#include "game/world/World.h"
#include "game/world/WorldManager.h"
#include "services/ProductSettings.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace Ravelnor::CurrentGame {
namespace {

// Compared through fmod: a reward of 75 gems leaves 0 and passes, one of 60 leaves 10 and fails.
constexpr double GemRewardStep = 25;
// Compared for equality, so a quest added to or taken from a single hero fails until the others
// follow and this number is changed.
constexpr std::size_t QuestsPerHero = 31;
constexpr std::size_t FewestEssenceUpgrades = 10;

/// Each may be the icon of one thing only, so that none is mistaken for another.
class IconRegister {
public:
    // Reports and carries on, so one pass can name several offenders. A null icon is not recorded,
    // so a second thing without an icon is reported as lacking one, not as sharing.
    void Take(const Sprite* icon, const std::string& owner) {
        if (!icon) {
            ADD_FAILURE() << owner << " has no icon";
            return;
        }
        // emplace leaves an existing entry as it is, so on a clash the message can name both: the
        // newcomer from the argument and the first holder from the map.
        const auto [at, isNew] = owners.emplace(icon, owner);
        EXPECT_TRUE(isNew) << owner << " shares its icon with " << at->second;
    }

private:
    // Keyed by address: two sprite objects count as different even if they show the same picture.
    std::map<const Sprite*, std::string> owners;
};

/// Its owner's id and its own, which the quest's badge joins into one: the game's own quests have no owner.
std::string nameOf(const Quest& quest) {
    return (quest.ParentLeveler ? quest.ParentLeveler->Id + "/" : "") + quest.Id;
}

// The expected value, stated apart from the boost data: two ids and three stat codes run offline.
// A boost meant to run offline for another reason has to be added here, or the timer check fails.
bool runsOfflineByRule(const Leveler& boost, const Unlockable& effect) {
    const StatCode code = effect.StatModifier.StatType.Code();
    return boost.Id == "B14" || boost.Id == "B15" || code == StatCode::BonusOfflineGoldPercentage ||
           code == StatCode::BonusOfflineStagingPercentage || code == StatCode::BonusOfflineStagingSpeed;
}

TEST_F(DirectorTest, EveryBoostShowsARunningTimerOfTheRightKindAndItsOwnIcon) {
    std::set<std::string> ids;
    IconRegister icons;
    for (const Ref<Leveler>& boost : Director().Boosts) {
        const std::string who = boost->Owner().Name + " (" + boost->Id + ")";
        EXPECT_TRUE(ids.insert(boost->Id).second) << who << " repeats an id";
        // Stops the test on an empty list, because front() on it would be undefined, here and in
        // the count by stat code further down.
        ASSERT_FALSE(boost->Unlockables.empty()) << who;
        const Unlockable& effect = *boost->Unlockables.front();
        EXPECT_EQ(boost->GetUnlockableForDisplay(), &effect) << who << ": the first unlockable is the one on show";
        EXPECT_TRUE(effect.Unlocked) << who;
        EXPECT_FALSE(effect.TimerInfo.CoolDownTimer) << who;
        ASSERT_TRUE(effect.TimerInfo.DurationTimer) << who;
        const Utilities::Timer& duration = *effect.TimerInfo.DurationTimer;
        EXPECT_GT(duration.DefaultDuration, 0) << who;
        EXPECT_EQ(duration.RunsOffline, runsOfflineByRule(*boost, effect)) << who;
        // Stricter than the rule above: a video boost with one of the offline stat codes would
        // satisfy the equality and still fail here.
        if (boost->Cost().Code() == StatCode::Ad) {
            EXPECT_FALSE(duration.RunsOffline) << who << ": a watched video pays for time in play";
        }
        icons.Take(effect.AssetsUI.Icon, who);
    }
    for (const char* id : {"B09", "B10", "B11", "B12", "B14", "B15", "B16", "B17"})
        EXPECT_TRUE(ids.contains(id)) << id << " is missing";

    // Permanent boosts tell the orientations apart by the names.
    const std::map<std::string, std::string> orientations{{"B09", "desktop"}, {"B10", "mobile"},  {"B11", "desktop"},
                                                          {"B12", "mobile"},  {"B16", "desktop"}, {"B17", "mobile"}};
    for (const auto& [id, word] : orientations)
        EXPECT_NE(ToLower(Require(FindById(Director().Boosts, id)).Owner().Name).find(word), std::string::npos) << id;

    const auto boostsOf = [&](StatCode code) {
        return std::count_if(Director().Boosts.begin(), Director().Boosts.end(), [&](const Ref<Leveler>& boost) {
            return boost->Unlockables.front()->StatModifier.StatType.Code() == code;
        });
    };
    for (StatCode code :
         {StatCode::BonusGameSpeed, StatCode::BonusOfflineGoldPercentage, StatCode::BonusOfflineStagingPercentage,
          StatCode::BonusOfflineStagingSpeed, StatCode::Damage})
        EXPECT_GE(boostsOf(code), 1) << "no boost of code " << static_cast<int>(code);
}

TEST_F(DirectorTest, TheStoreSellsEveryProductOfTheSettingsAndEveryKindOfGoods) {
    std::map<std::string, const IAPProduct*> byId;
    IconRegister icons;
    for (const Ref<IAPProduct>& product : IAPManager::Instance()->Products) { // also those of the other edition
        EXPECT_TRUE(byId.emplace(product->Id, product.Get()).second) << product->Id << " repeats an id";
        icons.Take(product->Icon, product->Owner().Name + " (" + product->Id + ")");
        EXPECT_GT(product->Cost->Value(), 0) << product->Id;
    }
    // Checked in one direction: an id in the settings needs a product, while a product that the
    // settings do not list passes.
    for (const auto& [name, id] : Services::ProductSettings::Current().Products) {
        ASSERT_TRUE(byId.contains(id)) << name << " (" << id << ") is not sold";
        EXPECT_TRUE(byId.at(id)->CostsRealMoney()) << id;
    }
    std::set<StatCode> goods;
    for (const auto& [id, product] : byId)
        goods.insert(product->StatToGive->Code());
    for (StatCode code : {StatCode::Gems, StatCode::ExtraCurrency4, StatCode::ExtraCurrency6, StatCode::ExtraCurrency8,
                          StatCode::ExtraCurrency9, StatCode::ExtraCurrency10, StatCode::ExtraCurrency11,
                          StatCode::ExtraCurrency12, StatCode::Gold})
        EXPECT_TRUE(goods.contains(code)) << "nothing gives code " << static_cast<int>(code);
}

TEST_F(DirectorTest, EveryQuestStartsOpenAndCompletesWhenItsCountReachesTheTarget) {
    std::set<std::string> badgeIds;
    std::map<std::string, std::size_t> heroQuests;
    IconRegister icons;
    for (const Ref<Leveler>& hero : Director().Heroes)
        heroQuests[hero->Id] = hero->GameQuests.size();
    for (const Ref<Quest>& quest : Director().AllQuests) {
        const std::string who = nameOf(*quest);
        // Ids are joined without a separator, so different pairs can clash: owner H1 with quest 23
        // and owner H12 with quest 3 would both give H123. Checking the joined form catches this,
        // which the quest id alone would not.
        const std::string badge = quest->ParentLeveler ? quest->ParentLeveler->Id + quest->Id : quest->Id;
        EXPECT_TRUE(badgeIds.insert(badge).second) << who << " repeats an id, or its badge another's";
        ASSERT_FALSE(quest->QuestLevels.empty()) << who;
        EXPECT_FALSE(quest->IsComplete) << who << " is complete before anything was done";
        // The register spans the whole list, so two levels of one quest also fail if they share an
        // icon, unless the quest's id begins with T.
        for (const Ref<QuestLevel>& level : quest->QuestLevels) {
            ASSERT_TRUE(level->TrackingStat) << who << " counts nothing";
            EXPECT_GT(level->RequiredStatAmount, 0) << who;
            if (level->RewardStatType.Code() == StatCode::Gems) {
                EXPECT_EQ(std::fmod(level->RewardStat, GemRewardStep), 0) << who << " pays " << level->RewardStat;
            }
            if (quest->Id.starts_with("T")) {
                EXPECT_TRUE(level->Icon) << who; // a hero's quests all show the hero
            } else {
                icons.Take(level->Icon, who);
            }
        }
    }
    for (const auto& [hero, count] : heroQuests)
        EXPECT_EQ(count, QuestsPerHero) << hero;
    for (const Ref<Leveler>& hero : Director().Heroes) {
        if (hero->Id == Director().InitialActiveHeroId)
            continue; // with the party from the start
        ASSERT_FALSE(hero->RequiredExternalQuests.empty()) << hero->Id << " is never heard of";
        const Quest& rumour = *hero->RequiredExternalQuests.front();
        EXPECT_EQ(rumour.Id, "recruit-" + hero->Id) << hero->Id << ": its recruiting quest comes first";
        EXPECT_TRUE(FindById(GameManager::MainWorldLevel().GameQuests, rumour.Id)) << rumour.Id;
        // The Recruit tab lists the heroes found by the stage of their news, which the hero carries as its own.
        ASSERT_FALSE(rumour.QuestLevels.empty()) << rumour.Id;
        // Two figures kept in separate places: with a first target of 40, the hero must carry 40
        // as well.
        EXPECT_EQ(hero->RequiredExternalLevelersLevel, rumour.QuestLevels.front()->RequiredStatAmount) << hero->Id;
    }
    for (const char* id : {"M003", "M007", "M008", "M009"})
        EXPECT_TRUE(FindById(Director().Quests, id)) << id;
    for (const char* id : {"H23", "H24"})
        EXPECT_TRUE(FindById(GameManager::MainWorldLevel().GameQuests, id)) << id;

    for (const Ref<Leveler>& hero : Director().Heroes)
        if (!hero->IsActive)
            hero->LevelUp(true); // a hero's quests count from its recruiting on

    // A dungeon's or raid's quests are news only once the party has been there. Each raid has its hour.
    WorldManager& worlds = *WorldManager::Instance();
    for (const auto* list : {&worlds.Dungeons, &worlds.Raids})
        for (const Ref<CurrentGame::World>& world : *list) {
            EXPECT_FALSE(world->Level->GameQuests.empty()) << world->Id << " has no quests";
            for (const Ref<Quest>& quest : world->Level->GameQuests)
                EXPECT_FALSE(quest->IsActive) << nameOf(*quest) << " is active before its world was entered";
            // Set before LoadArea, so that the raid about to be entered is the current one.
            if (list == &worlds.Raids)
                worlds.CurrentRaid = world->Id;
            worlds.LoadArea(world->Id);
            Play(1);
            for (const Ref<Quest>& quest : world->Level->GameQuests)
                EXPECT_TRUE(quest->IsActive) << nameOf(*quest) << " stays out of sight in its own world";
        }

    // Lowest targets first, so that the counts that quests share never pass a target before its turn.
    std::vector<Ref<Quest>> quests = Director().AllQuests;
    // Works on a copy, so the director's own list keeps its order. With targets 10 and 100 on one
    // stat, the count goes 9, 10, 99, 100; the other way round it would be at 100 before the
    // smaller quest could be seen one short.
    std::stable_sort(quests.begin(), quests.end(), [](const Ref<Quest>& a, const Ref<Quest>& b) {
        return a->QuestLevels.front()->RequiredStatAmount < b->QuestLevels.front()->RequiredStatAmount;
    });
    for (const Ref<Quest>& quest : quests) {
        QuestLevel& level = *quest->QuestLevels.front();
        const std::string who = nameOf(*quest);
        // Brings the count to one below the target: with a target of 10 and a count of 4, short_
        // is 5 and the count becomes 9. For a target of 1 at a count of 0 it is 0, and at or past
        // the target it is negative; then nothing is added.
        if (const double short_ = level.RequiredStatAmount - level.CurrentStatAmount - 1;
            short_ > 0 && !quest->IsComplete) {
            level.TrackingStat->Add(short_, true);
            EXPECT_FALSE(quest->IsComplete) << who << " is complete one short of its target";
        }
        // Reads the count again, so after the step above just 1 is added. An already complete
        // quest is left alone, which keeps stats shared with later quests from rising further.
        if (!quest->IsComplete)
            level.TrackingStat->Add(level.RequiredStatAmount - level.CurrentStatAmount, true);
        EXPECT_TRUE(quest->IsComplete) << who;
    }
    EXPECT_EQ(Warnings, std::vector<std::string>{});
}

// The repair at every start hands a game quest's reward leveler out again whenever it is not active, and a true death
// takes back every item that is not unique.
TEST_F(DirectorTest, GearThatTheGamesQuestsGiveIsUniqueAndDropsAsAnItem) {
    // Counted so that the test cannot pass by finding no gear at all.
    int treasures = 0;
    for (const Ref<Quest>& quest : Director().Quests)
        for (const Ref<QuestLevel>& level : quest->QuestLevels) {
            const Leveler* reward = level->RewardLeveler.Get();
            if (!reward || !ToLower(reward->Id).starts_with("ge"))
                continue;
            ++treasures;
            EXPECT_TRUE(FindById(Director().Gear, reward->Id)) << quest->Id << " gives an item the player cannot hold";
            EXPECT_TRUE(HasValue(reward->Attributes, AttributeValue::ObjectType_Special))
                << quest->Id << " gives " << reward->Id << ", which every true death would hand out again";
            EXPECT_TRUE(level->RewardLevelerSetActive) << quest->Id << " only unlocks " << reward->Id;
            EXPECT_FALSE(reward->IsActive) << reward->Id << " is held before its quest is done";
        }
    ASSERT_GE(treasures, 1);

    // Claimed, the treasure is handed out by the next start at the latest, and a true death leaves it with the player.
    Quest& quest = Require(FindById(Director().Quests, "M025"));
    QuestLevel& level = *quest.QuestLevels.front();
    // Copied as text: after each restart the item is looked up anew by this id, and the references
    // to the quest and its level are not used again.
    const std::string id = level.RewardLeveler->Id;
    level.TrackingStat->Add(level.RequiredStatAmount, true);
    ASSERT_TRUE(quest.IsComplete);
    quest.Claim();
    CloseAndReopen();
    EXPECT_EQ(Require(FindById(Director().Gear, id)).CurrentLevel, 1);
    // The third flag makes this the true death. The level is checked only after some play, so that
    // a delayed removal shows too.
    Director().Reset(false, false, true);
    Play(5);
    EXPECT_EQ(Require(FindById(Director().Gear, id)).CurrentLevel, 1) << "a true death took it";
    // A second restart runs the repair over an item that is already held, which must leave the
    // level at 1.
    CloseAndReopen();
    EXPECT_EQ(Require(FindById(Director().Gear, id)).CurrentLevel, 1) << "the start gave it again";
}

// What the upgrades screen and a hero's detail offer for sale, and the rank's passives that the detail lists with them,
// show the face of the hero or guardian that they are bought for; the abilities show their own pictures.
TEST_F(DirectorTest, EveryUpgradeForSaleShowsItsOwnersFaceAndEveryAbilityItsOwnPicture) {
    std::vector<const Leveler*> owners;
    for (const Ref<Leveler>& hero : Director().Heroes)
        owners.push_back(hero.Get());
    for (const Ref<Leveler>& guardian : Director().Guardians)
        owners.push_back(guardian.Get());
    for (const Leveler* owner : owners) {
        const Unlockable* display = owner->GetUnlockableForDisplay();
        ASSERT_TRUE(display && display->AssetsUI.Icon) << owner->Id << " has no face";
        std::vector<const Unlockable*> forSale;
        for (const Ref<Unlockable>& upgrade : owner->GetUnlockables())
            if (!upgrade->AutoUnlock)
                forSale.push_back(upgrade.Get());
        // Asked before the rank's passives join the list, so that they cannot hide an owner with
        // nothing for sale.
        EXPECT_FALSE(forSale.empty()) << owner->Id << " has no upgrades for sale";
        // New for each owner: two owners may share an ability picture, two abilities of one owner
        // may not.
        IconRegister abilities;
        for (const Ref<Leveler>& prestige : owner->PrestigeLevelers)
            for (const Ref<Unlockable>& unlockable : prestige->GetUnlockables()) {
                // Passives of prestige levelers other than rank fall through both branches and are
                // not checked.
                if (unlockable->UnlockableType == UnlockType::Passive && prestige->Id == "rank")
                    forSale.push_back(unlockable.Get());
                else if (unlockable->UnlockableType != UnlockType::Passive)
                    abilities.Take(unlockable->AssetsUI.Icon, owner->Id + " " + unlockable->Id);
            }
        for (const Unlockable* upgrade : forSale)
            EXPECT_EQ(upgrade->AssetsUI.Icon, display->AssetsUI.Icon) << owner->Id << " " << upgrade->Id;
    }
}

TEST_F(DirectorTest, EssenceUpgradesSortAsTheyAreNumberedAndStartNeutral) {
    const UnlockableList& upgrades = Director().EssenceUpgradesLeveler->Unlockables;
    ASSERT_GE(upgrades.size(), FewestEssenceUpgrades);
    IconRegister icons;
    std::vector<std::string> ids;
    for (const Ref<Unlockable>& upgrade : upgrades) {
        ids.push_back(upgrade->Id);
        icons.Take(upgrade->AssetsUI.Icon, upgrade->Id);
        ASSERT_TRUE(upgrade->Leveler) << upgrade->Id << " has no levels of its own";
        EXPECT_EQ(upgrade->Leveler->CurrentLevel, 0) << upgrade->Id;
        EXPECT_EQ(upgrade->Leveler->Cost().Code(), StatCode::ExtraCurrency5) << upgrade->Id;
        EXPECT_GT(upgrade->Leveler->Cost().ValueComputed(), 0) << upgrade->Id;
        // Level 0 has to multiply by 1, so an upgrade not yet bought changes nothing; level 1 has
        // to give the modifier itself. With a Multiple of 1.05 the two results are 1 and 1.05.
        EXPECT_DOUBLE_EQ(upgrade->GetStatModifierMultiple(0), 1) << upgrade->Id;
        EXPECT_NEAR(upgrade->GetStatModifierMultiple(1), upgrade->StatModifier.Multiple, 1e-6) << upgrade->Id;
        EXPECT_TRUE(upgrade->StatModifier.IsGlobal) << upgrade->Id;
    }
    std::vector<std::string> sorted = ids;
    // Plain text order puts U10 before U2, so numbers in the ids need leading zeros, as in U02,
    // once they reach two digits.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(ids, sorted) << "upgrade ids sort as text in another order than they are written";
}

} // namespace
} // namespace Ravelnor::CurrentGame
