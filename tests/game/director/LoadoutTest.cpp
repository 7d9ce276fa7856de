/*
 * Saves and loads party loadouts through the director, and checks what happens to heroes, worn
 * items and prestige ranks on the way. The tests begin with HU3 alone in the party and may add
 * HU1, then disturb the state that a loadout has to restore and compare it afterwards. They set
 * CurrentLoadoutAreaType by hand before SetToStagingLoadout, because the outcome of that call
 * depends on the area being left.
 */
#include "framework/gamesystems/levelers/LevelerExtensions.h"
#include "game/battle/party/PartyMember.h"
#include "game/director/DirectorTest.h"
#include "game/world/ConstantsManager.h"

namespace Ravelnor::CurrentGame {
namespace {

class LoadoutTest : public DirectorTest {
protected:
    LoadoutTest() { Play(1); }

    Party& Heroes() { return *Director().HeroesActive; }
    // Index 1 holds the ranks. at() throws when a hero has no such leveler, where operator[] would
    // read past the end.
    Leveler& Rank(Leveler& hero) { return *hero.PrestigeLevelers.at(1); }

    // The ids come in party order, so comparing the result checks the order of the heroes as well
    // as who is there.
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

TEST_F(LoadoutTest, ASavedLoadoutBringsItsHeroesBackAndAnUnknownOneEmptiesTheParty) {
    Director().LoadLoadout(SavedLoadout::ManualId);
    EXPECT_EQ(Members(), (std::vector<std::string>{"HU3"})) << "with no loadout kept, nothing changes";

    Recruit();
    ASSERT_EQ(Members(), (std::vector<std::string>{"HU3", "HU1"}));
    Director().SaveLoadout();

    // HU1 leaves only after the save, so the load has to put it back in its place behind HU3.
    Heroes().Remove(Hero("HU1"), false, true);
    Director().LoadLoadout(SavedLoadout::ManualId);
    EXPECT_EQ(Members(), (std::vector<std::string>{"HU3", "HU1"}));

    // An id without a loadout clears the party, unlike ManualId before the first save, which left
    // HU3 standing.
    Director().LoadLoadout("elsewhere");
    EXPECT_TRUE(Members().empty());
    Play(30);
    EXPECT_TRUE(TakeFailures().empty()) << "the game plays on with an empty party";
}

TEST_F(LoadoutTest, AnItemThatIsNoLongerOwnedIsNotWornAgainByALoadout) {
    std::vector<Leveler*> items;
    // Collects the first two items that can be equipped. The size test skips the rest but does not
    // end the loop.
    for (const Ref<Leveler>& item : Director().Gear)
        if (items.size() < 2 && !GetItemEquipUnlockable(*item).empty()) {
            item->SetLevel(1, true, true);
            ConstantsManager::EquipItem(*item, true);
            items.push_back(item.Get());
        }
    // items[0] and items[1] are indexed from here on, so a shorter list has to end the test.
    ASSERT_EQ(items.size(), 2u);
    Director().SaveLoadout();
    // A true death takes the item away; the gear screen lists only what is owned, so a worn one could not come off.
    ConstantsManager::EquipItem(*items[1], true);
    // The loadout was saved while this item was worn. Level 0 and the inactive flag now mark it as
    // not owned, and loading must respect that over what was saved.
    items[1]->SetLevel(0, true, true);
    items[1]->SetActive(false);

    Director().LoadLoadout(SavedLoadout::ManualId);
    EXPECT_TRUE(ConstantsManager::IsItemEquipped(*items[0]));
    EXPECT_FALSE(ConstantsManager::IsItemEquipped(*items[1]));
    // The tag is checked apart from IsItemEquipped, so one left behind on the item is noticed too.
    EXPECT_FALSE(HasValue(items[1]->Attributes, AttributeValue::ObjectType_Equipped));
}

TEST_F(LoadoutTest, WithoutAStagingLoadoutOnlyTheChallengesLentRanksAreTakenBack) {
    Leveler& hero = Hero("HU3");
    // A reference to the live balance, so the read after the reclaim sees any refund.
    Stat& shards = Director().Balance(StatCode::ExtraCurrency1);

    // Ranks bought in a dungeon were paid for, and stay.
    Rank(hero).SetLevel(40, true, false);
    Director().CurrentLoadoutAreaType = AreaType::Dungeon;
    // This test adds no staging loadout, so the party and the area type have to stay as they are;
    // only the ranks can change, and after a dungeon they do not.
    Director().SetToStagingLoadout();
    EXPECT_EQ(Rank(hero).CurrentLevel, 40);
    EXPECT_EQ(Director().CurrentLoadoutAreaType, AreaType::Dungeon);

    // The challenge sets ranks that nobody paid for. Kept on the stages, a reclaim would turn them into shards.
    Rank(hero).SetLevel(200, true, false);
    Director().CurrentLoadoutAreaType = AreaType::Challenge;
    Director().SetToStagingLoadout();
    EXPECT_EQ(Rank(hero).CurrentLevel, 0);
    EXPECT_EQ(Director().CurrentLoadoutAreaType, AreaType::Challenge);
    EXPECT_EQ(Members(), (std::vector<std::string>{"HU3"}));
    // The reclaim runs after the ranks were reset. Had the 200 stayed, it would show up here as
    // shards.
    ConstantsManager::ReclaimAllShards(Heroes(), Director().Currencies, false);
    EXPECT_EQ(shards.Value(), 0) << "nothing to refund";
}

TEST_F(LoadoutTest, TheReturnToTheStagesBringsTheStagingPartyBack) {
    Leveler& other = Recruit();
    Director().SaveLoadout();
    SavedLoadout staging;
    staging.Id = SavedLoadout::StagingId;
    // The manual loadout holds HU3 and HU1 while this one names HU1 alone, so the party tells
    // which of the two was loaded.
    staging.HeroInfo = {{"HU1", 0, 0}};
    Director().AddSavedLoadout(staging);
    Rank(other).SetLevel(200, true, false);

    Director().CurrentLoadoutAreaType = AreaType::Stage;
    Director().SetToStagingLoadout();
    EXPECT_EQ(Members(), (std::vector<std::string>{"HU3", "HU1"})) << "already on the stages";

    Director().CurrentLoadoutAreaType = AreaType::Challenge;
    Director().SetToStagingLoadout();
    EXPECT_EQ(Members(), (std::vector<std::string>{"HU1"}));
    // The lent ranks are taken back on this path as well, from 200 to 0, although a staging
    // loadout takes over the party.
    EXPECT_EQ(Rank(other).CurrentLevel, 0);
    EXPECT_EQ(Director().CurrentLoadoutAreaType, AreaType::Stage);
}

TEST_F(LoadoutTest, RankOnlyModeStandsEachHeroAtItsRankAndGivesItsLevelBackAfterwards) {
    Leveler& ranked = Hero("HU3");
    Leveler& unranked = Recruit();
    // HU3 has level 60 and rank 40, HU1 has level 25 and no rank set. The mode turns the levels
    // into 40 and 1, and leaving it has to bring back 60 and 25.
    ranked.SetLevel(60, true, false);
    unranked.SetLevel(25, true, false);
    Rank(ranked).SetLevel(40, true, false);
    std::vector<bool> changes;
    // Notes each announcement in order; the comparison at the end allows one for each switch and
    // no repeats.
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
    // 800 is the level cap of a hero without stars, so the cap has to recover from the rank of 40
    // as well as the level.
    EXPECT_EQ(ranked.MaxLevels, 800);
    EXPECT_EQ(unranked.CurrentLevel, 25);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

} // namespace
} // namespace Ravelnor::CurrentGame
