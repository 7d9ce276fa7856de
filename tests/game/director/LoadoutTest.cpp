#include "framework/gamesystems/levelers/LevelerExtensions.h"
#include "game/battle/party/PartyMember.h"
#include "game/director/DirectorTest.h"

namespace Ravelnor::CurrentGame {
namespace {

class LoadoutTest : public DirectorTest {
protected:
    LoadoutTest() { Play(1); }

    Party& Heroes() { return *Director().HeroesActive; }
    Leveler& Rank(Leveler& hero) { return *hero.PrestigeLevelers.at(1); }

    std::vector<std::string> Members() {
        std::vector<std::string> ids;
        for (const Ref<Leveler>& hero : Heroes().Levelers())
            ids.push_back(hero->Id);
        return ids;
    }

    /// A second hero, hired and in the party.
    Leveler& Recruit() {
        Leveler& hero = Hero("HU1");
        hero.SetLevel(1, true, true);
        Heroes().Add(hero, 0, true, true);
        return hero;
    }
};

TEST_F(LoadoutTest, ASavedLoadoutBringsItsHeroesBackAndAnUnknownOneChangesNothing) {
    Recruit();
    ASSERT_EQ(Members(), (std::vector<std::string>{"HU3", "HU1"}));
    Director().SaveLoadout();

    Heroes().Remove(Hero("HU1"), false, true);
    Director().LoadLoadout("elsewhere");
    EXPECT_EQ(Members(), (std::vector<std::string>{"HU3"}));

    Director().LoadLoadout(SavedLoadout::ManualId);
    EXPECT_EQ(Members(), (std::vector<std::string>{"HU3", "HU1"}));
}

TEST_F(LoadoutTest, LeavingTheChallengeTakesItsFreeRanksBackEvenWithoutAStagingLoadout) {
    Leveler& hero = Hero("HU3");
    Rank(hero).SetLevel(40, true, false);
    Director().CurrentLoadoutAreaType = AreaType::Challenge;

    Director().SetToStagingLoadout();
    EXPECT_EQ(Rank(hero).CurrentLevel, 0);
    EXPECT_EQ(Director().Balance(StatCode::ExtraCurrency1).Value(), 0) << "nothing to refund";
    EXPECT_EQ(Director().CurrentLoadoutAreaType, AreaType::Stage);
    EXPECT_EQ(Members(), (std::vector<std::string>{"HU3"}));
}

TEST_F(LoadoutTest, RankOnlyModeStandsEachHeroAtItsRankAndGivesItsLevelBackAfterwards) {
    Leveler& ranked = Hero("HU3");
    Leveler& unranked = Recruit();
    ranked.SetLevel(60, true, false);
    unranked.SetLevel(25, true, false);
    Rank(ranked).SetLevel(40, true, false);
    std::vector<bool> changes;
    Director().OnRankOnlyModeChanged.Add(Director(), [&](GameManager&, bool on) { changes.push_back(on); });

    Director().CurrentLoadoutAreaType = AreaType::Dungeon;
    Director().DoRankOnlyMode(true);
    EXPECT_TRUE(Director().RankOnlyMode);
    EXPECT_TRUE(Heroes().PartyLocked);
    EXPECT_EQ(ranked.CurrentLevel, 40);
    EXPECT_EQ(ranked.MaxLevels, 40);
    EXPECT_EQ(unranked.CurrentLevel, 1);

    Director().DoRankOnlyMode(false);
    EXPECT_FALSE(Director().RankOnlyMode);
    EXPECT_FALSE(Heroes().PartyLocked);
    EXPECT_EQ(ranked.CurrentLevel, 60);
    EXPECT_EQ(ranked.MaxLevels, 800);
    EXPECT_EQ(unranked.CurrentLevel, 25);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

} // namespace
} // namespace Ravelnor::CurrentGame
