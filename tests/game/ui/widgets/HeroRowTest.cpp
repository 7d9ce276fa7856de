/*
 * Checks what a hero's row shows and offers as the hero goes from stranger to hired, in reserve or
 * in the party, and in the loadout selection. Each test takes a hero from the director, builds a
 * row with rowFor, sets gold, level or party, and then reads the row's labels and button. Some
 * changes need a Refresh to show, while others must reach the row through the events it subscribes
 * to, so whether a test calls Refresh is part of what it checks.
 */
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "framework/gamesystems/GameSystemsComponents.h"
#include "framework/gamesystems/Ids.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/ui/UIComponents.h"
#include "framework/ui/UIView.h"
#include "framework/utilities/DoubleExtensions.h"
#include "framework/utilities/MonoFactoryManager.h"
#include "framework/utilities/PlatformUtility.h"
#include "framework/utilities/UtilitiesComponents.h"
#include "game/battle/party/Party.h"
#include "game/director/DirectorComponents.h"
#include "game/director/GameManager.h"
#include "game/ui/widgets/HeroRowsScene.h"
#include "game/ui/widgets/UIGenericIconPartial.h"
#include "game/ui/widgets/UIGenericInfoBarPartial.h"
#include "game/ui/widgets/WidgetsComponents.h"
#include "services/ServicesComponents.h"

#include <gmock/gmock.h>

namespace Ravelnor::CurrentGame {
namespace {

using testing::EndsWith;

/// The game's scene, whose first hero is in the party, with hero rows made as the hero list makes them.
class HeroRowTest : public HeroRowsScene {
protected:
    Leveler& hero(std::string_view id) { return Require(FindById(director().Heroes, id)); }
    Stat& gold() { return director().Balance(StatCode::Gold); }

    /// Hired, and in the party unless told otherwise.
    Leveler& hire(std::string_view id, bool inParty = true) {
        // The level is set first and the party is then brought in line with inParty. Membership is
        // looked up before each change, so a hero already on the wanted side is neither added
        // twice nor removed twice.
        Leveler& hired = hero(id);
        hired.SetLevel(1, true, true);
        Party& party = *director().HeroesActive;
        if (inParty && !party.IsInParty(hired))
            party.Add(hired, 0, true, true);
        else if (!inParty && party.IsInParty(hired))
            party.Remove(hired, false, true);
        return hired;
    }

    // Returned initialized but not refreshed, so a test can still set the buy count or the party
    // flag before the first Refresh. In a selection mode the row gets no currencies and no stats.
    UIGenericInfoBarPartial& rowFor(Leveler& shown, SelectModeType mode = SelectModeType::Null) {
        auto& row = MonoFactoryManager::Instance()->Clone(Find<UIGenericInfoBarPartial>("Interface Library/Row"),
                                                          Stage().Find("Rows Canvas/List/Rows"), true, false, "");
        row.SelectModeType = mode;
        row.Leveler = shown;
        if (mode == SelectModeType::Null) {
            row.Currencies = &director().Currencies;
            row.GameStats = &director().GameStats;
        }
        row.Guardians = &director().Guardians;
        row.HeroesActive = director().HeroesActive;
        row.View = list();
        row.SubViewVisible = true;
        row.CloneIcon(mode == SelectModeType::Null);
        row.Initialize();
        return row;
    }

    /// As the hero list refreshes a row of its Active tab.
    static void showInParty(UIGenericInfoBarPartial& row, int buyCount) {
        // Both values are set before Refresh, which words the price and the count from them.
        row.CostForNumberOfLevels = buyCount;
        row.IsHeroInActiveParty = true;
        row.Refresh();
    }

    static bool shown(const Component& part) { return part.Owner().IsActiveSelf(); }
};

TEST_F(HeroRowTest, AHeroInThePartyPricesTheLevelsOfTheBuyCount) {
    Leveler& first = hero("HU3");
    UIGenericInfoBarPartial& row = rowFor(first);
    const double priceOf99 = first.CostForMultipleLevelsGlobal(99, 0).ValueComputedGlobal();
    const double priceOf100 = first.CostForMultipleLevelsGlobal(100, 0).ValueComputedGlobal();
    // Exactly the price of 99 levels, so the hundredth is what cannot be paid for.
    gold().SetValue(priceOf99, true, false);

    showInParty(row, 100);
    EXPECT_EQ(row.TxtPrice->Text(), DoubleExtensions::ToStringShort(priceOf100, false));
    EXPECT_EQ(row.CurrentPrice(), priceOf100);
    EXPECT_EQ(row.TxtBuyCount->Text(), "+100");
    EXPECT_FALSE(row.BtnBuy->Interactable()) << "99 levels paid for, not 100";

    gold().SetValue(0, true, false);
    // With this count the row offers the levels the gold covers, but never fewer than one: no gold
    // gives +1, and the price of 99 levels gives +99 below.
    showInParty(row, 100000);
    EXPECT_EQ(row.TxtBuyCount->Text(), "+1") << "as many as can be paid for: none";
    EXPECT_EQ(row.CostForNumberOfLevelsToUse(), 1);

    gold().SetValue(priceOf99, true, false);
    showInParty(row, 100000);
    EXPECT_EQ(row.TxtBuyCount->Text(), "+99");
    EXPECT_TRUE(row.BtnBuy->Interactable());
    EXPECT_TRUE(shown(*row.TxtPrice));
    EXPECT_FALSE(shown(*row.TxtMisc));
}

TEST_F(HeroRowTest, AtTheHighestLevelAndInRankOnlyModeAHeroInThePartyOffersNothing) {
    Leveler& first = hero("HU3");
    UIGenericInfoBarPartial& row = rowFor(first);
    gold().SetValue(1e12, true, false);

    // Written straight to the field, so the row learns of it only through the Refresh in
    // showInParty.
    first.CurrentLevel = first.MaxLevels;
    showInParty(row, 1);
    EXPECT_EQ(row.TxtMisc->Text(), "Max\nLevel");

    first.CurrentLevel = 10;
    director().RankOnlyMode = true;
    showInParty(row, 1);
    EXPECT_EQ(row.TxtMisc->Text(), "");

    // These checks follow the second case, so they describe rank-only mode; the highest level is
    // checked by its text alone.
    for (const Component* part : {static_cast<Component*>(&*row.TxtPrice), static_cast<Component*>(&*row.TxtBuyCount)})
        EXPECT_FALSE(shown(*part));
    EXPECT_TRUE(shown(*row.TxtMisc));
    EXPECT_FALSE(row.BtnBuy->Interactable());
    EXPECT_EQ(row.TxtMisc->Tint.A, UIGenericInfoBarPartial::DimmedAlpha);
}

TEST_F(HeroRowTest, AReserveHeroCanJoinOnlyAPartyOfFewerThanFive) {
    // Three hired here and the scene's own first hero make a party of four, which leaves one place
    // open.
    for (const char* id : {"HU1", "HU2", "HD2"})
        hire(id);
    Leveler& waiting = hire("HE1", false);
    UIGenericInfoBarPartial& row = rowFor(waiting);
    ASSERT_EQ(director().HeroesActive->Count(), 4);

    row.Refresh();
    EXPECT_EQ(row.TxtMisc->Text(), "Make\nActive");
    EXPECT_TRUE(row.BtnBuy->Interactable());

    // The fifth member fills the party. The waiting hero itself has not changed, so its row must
    // be refreshed to notice.
    hire("HE2");
    row.Refresh();
    EXPECT_FALSE(row.BtnBuy->Interactable());
    EXPECT_FALSE(shown(*row.TxtPrice));
}

TEST_F(HeroRowTest, AHeroNotYetHiredShowsItsHirePriceAndItsDamageOverItsCoolDown) {
    Leveler& stranger = hero("HU1");
    // The hero must still be unhired, or the row would not show a hire price.
    ASSERT_FALSE(stranger.IsActive);
    UIGenericInfoBarPartial& row = rowFor(stranger);
    row.Refresh();

    // From here on this local hides the helper of the same name.
    const double hire = stranger.CostNextLevelGlobal().ValueComputedGlobal();
    EXPECT_EQ(row.TxtPrice->Text(), DoubleExtensions::ToStringShort(hire, false));
    EXPECT_EQ(row.CurrentPrice(), hire);
    // Damage is spread over the cool-down: 30 damage every 1.5 seconds would read as 20.
    const double dps = FindStat(stranger.StatsGlobal(), StatCode::Damage)->ValueComputedGlobal() /
                       stranger.CoolDownTimeCostGlobal().ValueComputedGlobal();
    EXPECT_EQ(row.TxtDps->Text(), DoubleExtensions::ToStringShort(dps, false));
    EXPECT_FALSE(shown(*row.TxtBuyCount));
    EXPECT_FALSE(row.BtnBuy->Interactable()) << "no gold";
    EXPECT_EQ(row.StatPrice->Code(), StatCode::Gold);
}

TEST_F(HeroRowTest, TheCoinAndTheGuardianBesideAHeroAreTheOnesThatMatchIt) {
    Leveler& stranger = hero("HU1");
    UIGenericInfoBarPartial& row = rowFor(stranger);
    row.Refresh();
    EXPECT_EQ(row.IconCurrency->Picture, stranger.Cost().StatType->Icon);

    // The iterator is kept because the tag is changed through it further down; the hero's
    // attributes must not grow or shrink in between.
    const auto faction = std::find_if(stranger.Attributes.begin(), stranger.Attributes.end(),
                                      [](const Attribute& each) { return each.Name == AttributeName::Faction; });
    ASSERT_NE(faction, stranger.Attributes.end());
    Leveler* guardian = nullptr;
    // The first guardian with the hero's faction is the expected one; later matches are passed
    // over.
    for (const Ref<Leveler>& each : director().Guardians)
        if (!guardian && HasAttribute(each->Attributes, AttributeName::Faction, faction->Value))
            guardian = each.Get();
    ASSERT_TRUE(guardian);
    EXPECT_TRUE(shown(*row.IconGuardian));
    EXPECT_EQ(row.IconGuardian->Picture, guardian->AssetsUI().Icon);

    // A hire price of an unknown currency shows no coin, and a hero of no faction no guardian; the rest stays.
    stranger.Cost().StatType = nullptr;
    // Renaming the tag takes the faction away without erasing an element, so the iterator stays
    // valid.
    faction->Name = AttributeName::Null;
    row.Refresh();
    EXPECT_EQ(row.IconCurrency->Picture, nullptr);
    EXPECT_FALSE(shown(*row.IconGuardian));
    EXPECT_EQ(row.TxtName->Text(), stranger.ReferenceName);
}

TEST_F(HeroRowTest, AHeroHiredInAnotherCurrencyIsThenPricedAndFollowedInItsLevelsCurrency) {
    Leveler& stranger = hero("HO2");
    // Copied before the hire, after which the row is priced in gold. The check below makes sure
    // that the two currencies differ, since otherwise no switch could be seen.
    const StatCode hiredWith = stranger.Cost().Code();
    ASSERT_NE(hiredWith, StatCode::Gold);
    UIGenericInfoBarPartial& row = rowFor(stranger);
    row.Refresh();
    // Counts how often this row is subscribed to a balance. One is right for the currency in use,
    // zero for one it has left, and two would mean that it subscribed again without letting go.
    const auto follows = [&](StatCode code) {
        const auto subscribers = director().Balance(code).OnValueChanged.Subscribers();
        return std::count(subscribers.begin(), subscribers.end(), &row);
    };
    EXPECT_EQ(row.StatPrice->Code(), hiredWith);
    EXPECT_EQ(follows(hiredWith), 1);

    // There is no Refresh after this, so the row has to change its price and its subscription in
    // answer to the hire itself.
    hire("HO2");
    EXPECT_EQ(row.StatPrice->Code(), StatCode::Gold);
    EXPECT_EQ(follows(hiredWith), 0);
    EXPECT_EQ(follows(StatCode::Gold), 1);

    UIGenericInfoBarPartial& chooser = rowFor(hero("HO2"), SelectModeType::Heroes);
    // The hero was hired before this row existed, so the event is raised by hand to put the row
    // through the same reaction.
    stranger.OnIsActive.Raise(stranger);
    EXPECT_FALSE(chooser.StatPrice) << "a row of the loadout selection has no wallet to follow";
}

TEST_F(HeroRowTest, ARowOfTheLoadoutSelectionChoosesAndNamesTheArmour) {
    UIGenericInfoBarPartial& row = rowFor(hero("HU3"), SelectModeType::Heroes);
    row.Refresh();
    EXPECT_EQ(row.TxtMisc->Text(), "Select");
    EXPECT_FALSE(shown(*row.DpsContainer));
    EXPECT_TRUE(row.BtnBuy->Interactable());
    EXPECT_FALSE(row.StatPrice) << "a selection has no price";
    EXPECT_EQ(row.GenericIcon->SelectModeType, SelectModeType::Plain);
    // Read before the row is selected, so the pattern checked at the end applies to the unselected
    // row.
    const std::string damage = row.TxtDamageType->Text();

    row.SetSelected(true);
    EXPECT_EQ(row.TxtMisc->Text(), "Select") << "until the next refresh";
    row.Refresh();
    EXPECT_EQ(row.TxtMisc->Text(), "Remove");
    // At least four parts parted by slashes: "a / b / c / d" matches and "a / b / c" does not.
    EXPECT_THAT(damage, testing::MatchesRegex(".+ / .+ / .+ / .+"));
    EXPECT_FALSE(shown(*row.GenericIcon->TxtUpperLeft)) << "a plain icon shows no level";
}

TEST_F(HeroRowTest, ARowFollowsItsCurrencyOnlyWhileShown) {
    Leveler& first = hero("HU3");
    UIGenericInfoBarPartial& row = rowFor(first);
    showInParty(row, 1);
    const std::string before = row.TxtPrice->Text();
    const double price = row.CurrentPrice();

    // The gold then covers the price exactly, so only the hidden state can keep the button off.
    // The scene's starting gold must be below the price for this to hold.
    row.SubViewVisible = false;
    gold().SetValue(price, true, false);
    EXPECT_FALSE(row.BtnBuy->Interactable()) << "not in the list shown";

    row.SubViewVisible = true;
    // A new amount, so the balance really changes again. No Refresh is called: the button follows
    // the currency's event, and the price text stays as it was.
    gold().SetValue(price * 2, true, false);
    EXPECT_TRUE(row.BtnBuy->Interactable());
    EXPECT_EQ(row.TxtPrice->Text(), before);
}

} // namespace
} // namespace Ravelnor::CurrentGame
