/*
 * Exercises the commands that act on the whole party in the heroes list: moving all to reserve,
 * reclaiming, ranking up automatically, and saving and loading a loadout. The tests set heroes,
 * prices, gems and shards directly, call Refresh so that the view takes them in, and then read the
 * buttons or call the click handlers. The scene starts with one hero in the party, so hiring two
 * more makes three. Calling a handler directly bypasses the button's disabled state, which lets a
 * test see what the command itself checks.
 */
#include "HeroScreens.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "game/world/ConstantsManager.h"

namespace Ravelnor::CurrentGame {
namespace {

class PartyCommandsTest : public HeroScreens {
protected:
    /// Three heroes in the party, the two hired ones at these reclaim prices and the first at 0.
    void partyPricedAt(double first, double second, double third) {
        hire("HU1", 200);
        hire("HD2", 500);
        // Each member takes the next price in the order of Levelers(), the starting hero included.
        // There are three prices, so the party may not hold more than three heroes here.
        const double prices[] = {first, second, third};
        int i = 0;
        for (const Ref<Leveler>& each : party().Levelers())
            each->CostInfo.PremiumCost->SetValue(prices[i++], true, false);
    }
    // The leveler at index 1 is the one whose level rises when ranks are bought with shards; at()
    // throws if a hero has none there.
    static Leveler& rankOf(Leveler& each) { return *each.PrestigeLevelers.at(1); }
    Stat& gems() { return balance(StatCode::Gems); }
    Stat& shards() { return balance(StatCode::ExtraCurrency1); }
};

TEST_F(PartyCommandsTest, MovingAllToReserveNeedsMoreGemsThanTheWholePartysPrice) {
    partyPricedAt(3, 0, 7);
    struct Case {
        double Gems;
        bool Available;
    };
    // The prices add up to 3 + 0 + 7 = 10. Exactly 10 gems leave the button off and 11 turn it on,
    // so the gems must exceed the price, not just match it.
    for (const Case& each : {Case{10, false}, Case{11, true}}) {
        gems().SetValue(each.Gems, true, false);
        view().Refresh();
        EXPECT_EQ(view().ReclaimAllAmount(), 10);
        EXPECT_EQ(view().TxtAmountReclaim->Text(), "10");
        EXPECT_EQ(view().BtnMoveAllReserve->Interactable(), each.Available) << each.Gems;
        EXPECT_FLOAT_EQ(view().TxtAmountReclaim->Tint.A, each.Available ? 1.0f : 0.5f);
        EXPECT_FALSE(view().BtnLoadLoadout->Interactable()) << "a price to pay first";
        EXPECT_TRUE(view().BtnReclaimAll->Interactable());
    }

    // With a total of 0 there is nothing to reclaim and no price in the way of loading. Moving all
    // stays off, as 0 gems are not more than 0.
    partyPricedAt(0, 0, 0);
    gems().SetValue(0, true, false);
    view().Refresh();
    EXPECT_FALSE(view().BtnMoveAllReserve->Interactable());
    EXPECT_FALSE(view().BtnReclaimAll->Interactable());
    EXPECT_TRUE(view().BtnLoadLoadout->Interactable());
}

TEST_F(PartyCommandsTest, AShortPriceMovesRightWithItsGem) {
    Label& price = *view().TxtAmountReclaim;
    SceneObject& gem = view().IconReclaim->Owner();
    const Vec2 text = price.Owner().LocalPosition();
    const Vec2 icon = gem.LocalPosition();
    // One character shifts the price and its gem by 3, two by 1.5, three or more not at all. The
    // resting positions are read once and passed in each time, so shifts do not add up from case
    // to case.
    const std::pair<const char*, float> cases[] = {{"7", 3}, {"42", 1.5f}, {"100", 0}, {"1.2K", 0}};
    for (const auto& [shown, shift] : cases) {
        price.SetText(shown);
        UIHeroView::adjustPricePosition(price, &gem, text, icon);
        EXPECT_EQ(price.Owner().LocalPosition(), text + Vec2(shift, 0)) << shown;
        EXPECT_EQ(gem.LocalPosition(), icon + Vec2(shift, 0)) << shown;
    }
}

TEST_F(PartyCommandsTest, MovingAllToReserveRefundsTheRanksAndKeepsTheFallenInTheParty) {
    hire("HU1", 200);
    Leveler& fallen = hire("HD2", 500);
    shards().Add(1e6, true);
    for (const Ref<Leveler>& each : party().Levelers())
        ASSERT_TRUE(ConstantsManager::BuyPrestigeLevel(rankOf(*each), 3, director().Currencies, false));
    // Taken after the purchases, this is the shards left plus those spent on ranks. A full refund
    // must bring the balance back to this sum, and the fallen hero's ranks are part of it.
    const double before = shards().Value() + ConstantsManager::GetTotalShardsSpentOnRank(party().Levelers());
    kill(fallen);
    view().Refresh();
    view().btnClickMoveAllReserve();

    EXPECT_EQ(party().Count(), 1);
    EXPECT_TRUE(party().IsInParty(fallen));
    EXPECT_EQ(rankOf(fallen).CurrentLevel, 0);
    EXPECT_DOUBLE_EQ(shards().Value(), before);
}

TEST_F(PartyCommandsTest, WhenTheGemsCannotPayNothingIsRefunded) {
    partyPricedAt(3, 4, 5);
    shards().Add(1e6, true);
    Leveler& ranked = *party().Levelers().back();
    ASSERT_TRUE(ConstantsManager::BuyPrestigeLevel(rankOf(ranked), 2, director().Currencies, false));
    // The price is 3 + 4 + 5 = 12, so the list is drawn while 20 gems cover it. The click then
    // comes with 5 gems, and the command has to compare them with the price again before it
    // refunds or moves anyone.
    gems().SetValue(20, true, false);
    view().Refresh();
    gems().SetValue(5, true, false); // spent elsewhere after the list was drawn
    const double shardsBefore = shards().Value();
    view().btnClickMoveAllReserve();

    EXPECT_EQ(party().Count(), 3);
    EXPECT_EQ(rankOf(ranked).CurrentLevel, 2);
    EXPECT_EQ(shards().Value(), shardsBefore);
    EXPECT_EQ(gems().Value(), 5);
    // The test does not call Refresh after the click, so the refused command must have updated the
    // button itself.
    EXPECT_FALSE(view().BtnMoveAllReserve->Interactable()) << "the screen shows what the gems pay now";
}

TEST_F(PartyCommandsTest, AutoRankWaitsForFourHeroesAndLoadingForTheLiving) {
    hire("HU1", 200);
    hire("HD2", 500);
    view().Refresh();
    // The starting hero and the two hired make three, one short of the four needed.
    EXPECT_FALSE(view().BtnAutoRank->Interactable());
    Leveler& fourth = hire("HE1", 600);
    view().Refresh();
    EXPECT_TRUE(view().BtnAutoRank->Interactable());

    EXPECT_TRUE(view().BtnLoadLoadout->Interactable());
    // The party still has four heroes; a single fallen one is enough to turn loading off.
    kill(fourth);
    view().Refresh();
    EXPECT_FALSE(view().BtnLoadLoadout->Interactable());
}

TEST_F(PartyCommandsTest, AutoRankSpendsTheShardsOnThePartyAndRaisesTheirReclaimPrices) {
    // Two heroes, so that each holds enough of all shards to be priced.
    hire("HU1", 200);
    view().btnClickAutoRank();
    for (const Ref<Leveler>& each : party().Levelers()) {
        EXPECT_EQ(rankOf(*each).CurrentLevel, 0) << "no shards, nothing bought";
        EXPECT_EQ(ConstantsManager::GetGemCostToReclaimShards(*each), 0);
    }

    FindStat(director().GameStats, StatCode::Highest, AttributeValue::ObjectType_Stage)->SetValue(200, true, false);
    shards().Add(5000, true);
    view().btnClickAutoRank();
    for (const Ref<Leveler>& each : party().Levelers()) {
        EXPECT_GT(rankOf(*each).CurrentLevel, 0) << each->Id;
        EXPECT_GT(ConstantsManager::GetGemCostToReclaimShards(*each), 0) << each->Id;
    }
    EXPECT_LT(shards().Value(), 5000);
    EXPECT_GT(view().ReclaimAllAmount(), 0) << "the list was drawn again";
}

TEST_F(PartyCommandsTest, ASavedLoadoutComesBackWithItsSlots) {
    hire("HU1", 200);
    hire("HD2", 500);
    view().btnClickSaveLoadout();
    party().Remove(hero("HU1"), false, true);
    // HE1 takes slot 200, which HU1 held when the loadout was saved. Loading must therefore clear
    // the present party first, not just fill free slots.
    hire("HE1", 200);
    view().Refresh();
    view().btnClickLoadLoadout();

    ASSERT_EQ(party().Count(), 3);
    EXPECT_EQ(party().GetPartyMemberAtHomeSlot(200)->Leveler->Id, "HU1");
    EXPECT_FALSE(party().IsInParty(hero("HE1")));
}

} // namespace
} // namespace Ravelnor::CurrentGame
