/*
 * Checks which events put a badge on the director's screens, and that a hero's level statistics
 * follow its gains. A board replaces the screens and notes each badge as its type and id, so a
 * test can compare the whole list. Most tests raise an object's event directly instead of playing
 * until it happens, which shows the link from event to badge without the conditions that lead up
 * to it. The board keeps collecting, so it is cleared wherever earlier badges would blur a check.
 */
#include "game/director/DirectorTest.h"
#include "game/director/screens/DirectorScreens.h"

#include <algorithm>
#include <iterator>

namespace Ravelnor::CurrentGame {
namespace {

/// Screens that only note the badges that they are asked to show.
struct BadgeBoard : DirectorScreens {
    void AddBadge(BadgeType type, const std::string& id) override {
        Badges.push_back(std::string(EnumName(type)) + " " + id);
    }
    std::vector<std::string> Badges;
};

class BadgesTest : public DirectorTest {
protected:
    BadgesTest() {
        Restart();
        // The board is in place before the rules are loaded, and the second played lets them
        // settle. Whatever they announce while starting is then thrown away.
        Game().Provide<DirectorScreens>(board);
        Stage().Load("Rules");
        Play(1);
        board.Badges.clear();
    }

    BadgeBoard board;
};

TEST_F(BadgesTest, APortalIsAnnouncedWhenTheHighestStageReachesItsOwnStage) {
    // Quests and rumours of the road are announced along the way too; only the portals matter here.
    const auto portals = [this] {
        std::vector<std::string> found;
        // The board writes the type's name, a space and then the id, so the prefix with its space
        // picks out exactly this type.
        std::copy_if(board.Badges.begin(), board.Badges.end(), std::back_inserter(found),
                     [](const std::string& badge) { return badge.starts_with("Portal "); });
        return found;
    };
    Stat& highest = GameManager::HighestStageThisLife();
    highest.SetValue(49, true, false);
    // The stage jumps from 49 to 51 without ever being 50, and the portal waits for the exact
    // value.
    highest.SetValue(51, true, false);
    EXPECT_TRUE(portals().empty()) << "passing over 50 is not reaching it";
    // Set back without notice, so that the next step lands on 50.
    highest.SetValue(49, false, false);
    highest.SetValue(50, true, false);
    EXPECT_EQ(portals(), (std::vector<std::string>{"Portal prestige"}));
}

TEST_F(BadgesTest, AHeroUpgradeThatBecomesAvailableIsAnnouncedByTheHeroAndItsOwnId) {
    Leveler& hero = Hero("HU3");
    Unlockable* upgrade = nullptr;
    // Takes the first upgrade that is neither for display nor unlocked by itself; the test needs
    // one that a player would have to buy.
    for (const Ref<Unlockable>& each : hero.GetUnlockables())
        if (!each->UseForDisplay && !each->AutoUnlock && !upgrade)
            upgrade = each.Get();
    ASSERT_NE(upgrade, nullptr);
    upgrade->OnIsUnlockable.Raise(*upgrade);
    // The badge's id is the hero's id with the upgrade's id joined on directly, so each upgrade
    // has a badge apart from those of other heroes.
    EXPECT_EQ(board.Badges, (std::vector<std::string>{"Upgrade HU3" + upgrade->Id}));
}

TEST_F(BadgesTest, AWorldUpgradeRivalToOneBoughtIsNoNewsWhileOneOfNoFactionAlwaysIs) {
    Leveler& road = GameManager::MainWorldLevel();
    std::vector<Unlockable*> rivals;
    Unlockable* plain = nullptr;
    for (const Ref<Unlockable>& each : road.GetUnlockables()) {
        // Upgrades that share this faction are rivals. The plain one must carry no faction
        // attribute at all, since one of another faction would not show the case without any.
        if (HasValue(each->Attributes, AttributeValue::Faction_14))
            rivals.push_back(each.Get());
        else if (!plain && std::none_of(each->Attributes.begin(), each->Attributes.end(),
                                        [](const Attribute& tag) { return tag.Name == AttributeName::Faction; }))
            plain = each.Get();
    }
    ASSERT_GE(rivals.size(), 2u);
    ASSERT_NE(plain, nullptr);

    rivals[1]->OnIsUnlockable.Raise(*rivals[1]);
    EXPECT_EQ(board.Badges, (std::vector<std::string>{"Upgrade " + road.Id + rivals[1]->Id}))
        << "no rival is bought yet";
    rivals[0]->Unlock(true);
    // Buying the first rival may itself cause badges, so the board is cleared before the checks
    // that follow.
    board.Badges.clear();
    rivals[1]->OnIsUnlockable.Raise(*rivals[1]);
    // Both events are raised after the purchase, but the expected list holds the plain upgrade
    // alone: the rival's was held back.
    plain->OnIsUnlockable.Raise(*plain);
    EXPECT_EQ(board.Badges, (std::vector<std::string>{"Upgrade " + road.Id + plain->Id}));
}

TEST_F(BadgesTest, QuestsGuardiansAndBoostsMarkTheirOwnBadges) {
    Quest* heroQuest = nullptr;
    Quest* gameQuest = nullptr;
    for (const Ref<Quest>& quest : Director().AllQuests) {
        // One quest belongs to a hero and the other to nobody. The hero's badge id starts with the
        // hero's id, which the second quest could not supply.
        if (quest->ParentLeveler && !heroQuest)
            heroQuest = quest.Get();
        if (!quest->ParentLeveler && !gameQuest)
            gameQuest = quest.Get();
    }
    ASSERT_NE(heroQuest, nullptr);
    ASSERT_NE(gameQuest, nullptr);
    heroQuest->OnQuestComplete.Raise(*heroQuest);
    gameQuest->HiddenOnComplete = true;
    gameQuest->OnQuestComplete.Raise(*gameQuest);
    EXPECT_EQ(board.Badges, (std::vector<std::string>{"Quest " + heroQuest->ParentLeveler->Id + heroQuest->Id}))
        << "a quest hidden once complete is no news";

    board.Badges.clear();
    Leveler& guardian = *Director().Guardians.back();
    guardian.OnIsUnlocked.Raise(guardian);
    Leveler* boost = nullptr;
    // The boost must have a first effect with a duration, because the event raised below tells of
    // a duration that ran out while the game was closed.
    for (const Ref<Leveler>& each : Director().Boosts)
        if (!boost && !each->Unlockables.empty() && each->Unlockables.front()->TimerInfo.DurationTimer)
            boost = each.Get();
    ASSERT_NE(boost, nullptr);
    Unlockable& effect = *boost->Unlockables.front();
    effect.OnDurationElapsedOffline.Raise(effect, 3, DateTime{}, DateTime{});
    EXPECT_EQ(board.Badges, (std::vector<std::string>{"Hero " + guardian.Id, "Shop " + boost->Id}));
}

TEST_F(BadgesTest, AHeroKeepsItsBestLevelAndCountsTheLevelsItGains) {
    Leveler& hero = Hero(Director().InitialActiveHeroId);
    hero.SetLevel(10, true, true);
    Stat& gained = Require(FindStat(hero.GameStats, StatCode::Total, AttributeValue::ObjectType_Misc));
    Stat& best = Require(FindStat(hero.GameStats, StatCode::Highest, AttributeValue::Faction_1));
    // Taken at level 10, so the rise to 13 has to add exactly 3, one for each level and not one
    // for each call.
    const double before = gained.Value();
    hero.SetLevel(13, true, true);
    EXPECT_EQ(gained.Value() - before, 3);
    EXPECT_EQ(best.Value(), 13);
    // Another hero may already stand higher, so the game's own best is only known to be at least
    // 13.
    EXPECT_GE(Require(FindStat(Director().GameStats, StatCode::Highest, AttributeValue::ObjectType_Hero)).Value(), 13);
    hero.SetLevel(11, true, true);
    EXPECT_EQ(gained.Value() - before, 3) << "a level taken away is not a level gained";
    EXPECT_EQ(best.Value(), 13);
}

} // namespace
} // namespace Ravelnor::CurrentGame
