/*
 * Drives the hero detail view the way a player does: the hub opens a hero, some time is played,
 * the view's click handlers are called, and the labels, buttons, balances and hero levels are read
 * back. The helpers build on each other, as rankUp opens the hero first and then buys ranks
 * through the view. Most state is shared through the director and the hub, so the order of setting
 * a balance, opening, clicking and refreshing matters. The last suite runs the same fixture on two
 * screen shapes and checks that the content of each tab fits.
 */
#include "../shell/ShellScene.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/GridLayout.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RectTransform.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/gamesystems/quests/Quest.h"
#include "framework/gamesystems/stats/Stat.h"
#include "framework/gamesystems/unlockables/Unlockable.h"
#include "framework/ui/ScreenLayout.h"
#include "framework/utilities/DoubleExtensions.h"
#include "framework/utilities/NumberText.h"
#include "game/battle/party/Party.h"
#include "game/ui/heroes/UIHeroInfoView.h"
#include "game/ui/heroes/UIHeroView.h"
#include "game/ui/screens/UIGearInfoView.h"
#include "game/ui/shell/MainView.h"
#include "game/ui/widgets/UIGenericIconPartial.h"
#include "game/ui/widgets/UIGenericInfoBarPartial.h"
#include "game/world/ConstantsManager.h"

namespace Ravelnor::CurrentGame {
namespace {

// Seconds played after opening a hero or switching a tab, so that the checks meet a view at rest
// and not one in the middle of a transition.
constexpr double Settled = 0.5;

class HeroInfoViewTest : public ShellScene {
protected:
    explicit HeroInfoViewTest(Screen display = {}) : ShellScene(display) {}

    UIHeroInfoView& view() { return *hub().HeroInfoView(); }
    // Looked up anew on each call, so once the first hero leaves the party this is a different
    // one. Tests that put a hero in reserve therefore keep the reference they took at the start.
    Leveler& member() { return *director().HeroesActive->Levelers().at(0); }
    // The position in PrestigeLevelers tells the two apart: 0 holds the stars and 1 the ranks.
    // Both are levelers of their own, with their own CurrentLevel and MaxLevels.
    Leveler& rankOf(Leveler& hero) { return *hero.PrestigeLevelers.at(1); }
    Leveler& starsOf(Leveler& hero) { return *hero.PrestigeLevelers.at(0); }
    Stat& gems() { return director().Balance(StatCode::Gems); }
    Stat& shards() { return director().Balance(StatCode::ExtraCurrency1); }
    Stat& dungeonCoins() { return director().Balance(StatCode::ExtraCurrency2); }
    // One price serves both buttons: the reclaim label and the reserve label are compared with
    // this same value.
    double reclaimPrice(Leveler& hero) { return hero.CostInfo.PremiumCost->Value(); }

    /// The active children, in order.
    static std::vector<SceneObject*> shownIn(const SceneObject& parent) {
        std::vector<SceneObject*> shown;
        for (const auto& child : parent.Children())
            if (child->IsActiveSelf())
                shown.push_back(child.get());
        return shown;
    }

    // Goes through the hub, as a tap on a hero icon does. The view is expected to open on Info, so
    // a switch is made for the other tabs alone, and no time is played after it: a tab must have
    // its content as soon as its handler returns.
    void open(Leveler& hero, HeroInfoViewType tab = HeroInfoViewType::Info) {
        hub().OpenHeroDetail(hero);
        Play(Settled);
        if (tab != HeroInfoViewType::Info)
            view().btnClickChangeHeroInfoViewType(static_cast<int>(tab));
    }

    /// Another hero than the party's first, recruited or not.
    Leveler& other() {
        for (const Ref<Leveler>& hero : director().Heroes)
            if (hero.Get() != &member())
                return *hero;
        throw std::logic_error("one hero");
    }

    /// Ranks the hero up through its button, with the shards it costs and no more, so that its share of the shards
    /// gives its reclaim a price.
    void rankUp(Leveler& hero, int count) {
        // The detail must be open before the count is set and the button clicked, since both act
        // on the hero it shows. It stays open on that hero afterwards.
        open(hero);
        view().BuyCount = count;
        // Overwrites the balance instead of adding to it, so shards held before are lost. The cost
        // is taken from the present rank: a call for 10 and then one for 1 pays for the eleventh
        // rank in the second call.
        shards().SetValue(rankOf(hero).CostForMultipleLevelsGlobal(count, 0).ValueComputedGlobal(), true, false);
        view().ClickBtnAddRank();
    }
};

TEST_F(HeroInfoViewTest, ATappedIconOpensTheHeroOnItsInfoTab) {
    // Leaves the view on Stats and passes through a second hero, so the checks below prove that
    // reopening the first goes back to Info and does not resume the tab last used.
    open(member(), HeroInfoViewType::Stats);
    open(other());
    open(member());
    EXPECT_TRUE(view().IsVisible());
    EXPECT_EQ(view().Leveler().Get(), &member());
    EXPECT_EQ(view().ViewType, HeroInfoViewType::Info);
    // The tab shown has its own button disabled, which marks it as the current one.
    EXPECT_FALSE(view().BtnInfo->Interactable());
    EXPECT_TRUE(view().BtnStats->Interactable());
    EXPECT_FALSE(view().TxtName->Text().empty());
    EXPECT_FALSE(view().TxtRace->Text().empty());
    EXPECT_NE(view().TxtDamageType->Text().find(" / "), std::string::npos);
    EXPECT_FALSE(view().TxtGuardian->Text().empty());

    // Its rage ability stands in the rage place, in a row made once and shared with the upgrades screen.
    ASSERT_EQ(shownIn(view().RageContainer->Owner()).size(), 1u);
    // Both heroes have been opened by now, so their rows already exist. Opening them again must
    // reuse those rows; a count that grows would mean that each visit adds another.
    const std::size_t rows = view().InfoBars->size();
    open(other());
    open(member());
    EXPECT_EQ(view().InfoBars->size(), rows);
}

TEST_F(HeroInfoViewTest, ItOpensOverTheMainViewsAndUnderTheDetailsItOpens) {
    // Siblings with a higher index are drawn over those with a lower one. The detail has to lie
    // between the two groups, or it would vanish behind the store or cover the quest and gear
    // details opened from it.
    const int at = view().Owner().SiblingIndex();
    EXPECT_GT(at, hub().StoreView()->Owner().SiblingIndex());
    EXPECT_LT(at, hub().QuestInfoView()->Owner().SiblingIndex());
    EXPECT_LT(at, hub().GearInfoView()->Owner().SiblingIndex());
}

TEST_F(HeroInfoViewTest, EachTabShowsItsOwnContentAlone) {
    open(member());
    // A lambda and not a stored list, because each tab switch changes which children are active
    // and the check needs the state after it.
    const auto content = [&] { return shownIn(view().ScrollContent->Owner()); };
    view().btnClickChangeHeroInfoViewType(2);
    ASSERT_EQ(content().size(), 1u);
    EXPECT_EQ(content().front(), &view().StatsContainer->Owner());
    EXPECT_EQ(view().TxtBonusAgainst->Text().empty(), false);
    // The rage row belongs to the Info tab, so leaving that tab must also empty its place.
    EXPECT_TRUE(shownIn(view().RageContainer->Owner()).empty());

    view().btnClickChangeHeroInfoViewType(4);
    for (const SceneObject* child : content())
        EXPECT_NE(child->Get<UIGenericInfoBarPartial>(), nullptr);
    EXPECT_FALSE(view().StatsContainer->Owner().IsActiveSelf());

    view().btnClickChangeHeroInfoViewType(5);
    ASSERT_EQ(content().size(), 1u);
    EXPECT_EQ(content().front(), &view().EvolveContainer->Owner());
    // This is the tab's own button, disabled because its tab is shown. The button that buys the
    // star is BtnEvolveContainerEvolve.
    EXPECT_FALSE(view().BtnEvolve->Interactable());
    EXPECT_TRUE(view().BtnInfo->Interactable());

    // An unknown tab builds nothing and leaves the Evolve tab where it is.
    view().btnClickChangeHeroInfoViewType(9);
    EXPECT_EQ(content().front(), &view().EvolveContainer->Owner());
}

TEST_F(HeroInfoViewTest, TheUpgradesTabListsTheAutomaticOnesFirstAndInRankOrder) {
    open(member(), HeroInfoViewType::Upgrades);
    std::vector<const Unlockable*> shown;
    for (const SceneObject* child : shownIn(view().ScrollContent->Owner()))
        shown.push_back(child->Get<UIGenericInfoBarPartial>()->Unlockable.Get());
    ASSERT_FALSE(shown.empty());
    // Comparing neighbours is enough, since an order that holds for each adjacent pair holds for
    // the whole list.
    for (std::size_t i = 1; i < shown.size(); ++i) {
        const Unlockable& before = *shown[i - 1];
        const Unlockable& after = *shown[i];
        // True counts as greater than false, so an automatic upgrade may stand before a manual one
        // whatever their levels. Automatic at 300 before manual at 50 passes, manual at 50 before
        // automatic at 300 fails, and within one kind equal levels are allowed.
        EXPECT_TRUE(before.AutoUnlock > after.AutoUnlock ||
                    (before.AutoUnlock == after.AutoUnlock && before.UnlockLevel <= after.UnlockLevel))
            << before.Id << " before " << after.Id;
    }
}

TEST_F(HeroInfoViewTest, TheBuyCountStepsThroughItsFourValuesAndTheRecordKeepsIt) {
    // The last two pairs are counts outside the cycle: 5 and 0 fall back to 1, so a stray count
    // cannot get the button stuck.
    const std::pair<int, int> steps[] = {{1, 10}, {10, 25}, {25, 100}, {100, 1}, {5, 1}, {0, 1}};
    for (const auto& [from, to] : steps)
        EXPECT_EQ(UIHeroInfoView::NextBuyCount(from), to) << from;

    open(member());
    // From the starting count of 1, two clicks give 10 and then 25.
    view().btnClickChangeBuyCount();
    view().btnClickChangeBuyCount();
    EXPECT_EQ(view().TxtBuyCountText->Text(), "X 25");
    EXPECT_EQ(view().TxtRankLabel->Text(), "Rank + 25");
    EXPECT_EQ(hub().BuyCountRank(), 25);

    // The cast relies on the hub handing out its own data type. The temporary pointer lives until
    // the end of this statement, long enough for ToJson to read through it. Key 2 holds the rank
    // count of this view, key 1 the buy count of the hero list.
    const std::string json =
        RecordMembers::ToJson(*static_cast<UIManager::UIanagerPersistableData*>(hub().GetPersistableData().get()));
    EXPECT_NE(json.find(R"("2":25)"), std::string::npos) << json;
    // Loaded while the view is open and without a call to Refresh: the label must follow the
    // loaded count by itself.
    hub().LoadFromPersistedData(nullptr, R"({"2":100})");
    EXPECT_EQ(view().BuyCount, 100);
    EXPECT_EQ(view().TxtBuyCountText->Text(), "X 100");
}

TEST_F(HeroInfoViewTest, GemChangesRefreshAtMostTwiceEachHalfSecond) {
    gems().Add(5, true);
    EXPECT_EQ(view().LastStatChangedRefresh(), 0) << "a hidden view follows nothing";

    open(member());
    gems().Add(5, true);
    // The first change after a quiet time refreshes at once, which leaves nothing scheduled.
    const std::int64_t first = view().LastStatChangedRefresh();
    EXPECT_NE(first, 0);
    EXPECT_FALSE(view().RefreshScheduled);

    // Still within the half second of the first refresh, so the next change may only schedule one.
    // A further change joins that scheduled refresh, and the time stamp stays at the first.
    Play(0.2);
    gems().Add(5, true);
    EXPECT_TRUE(view().RefreshScheduled);
    gems().Add(5, true);
    EXPECT_EQ(view().LastStatChangedRefresh(), first);
    // Brings the time since the first refresh to 0.2 + 0.4 = 0.6 seconds, past the half second, so
    // the scheduled refresh has run and cleared its flag.
    Play(0.4);
    EXPECT_FALSE(view().RefreshScheduled);

    // Only the hero shown now is followed.
    open(other());
    // Lets the waiting time run out. Without this a raised event would merely be scheduled, the
    // stamp would stay put, and the check on the first hero would pass even if the view still
    // followed it.
    Play(1);
    const std::int64_t before = view().LastStatChangedRefresh();
    member().OnStatsAndCostsRecalculated.Raise(member(), false);
    EXPECT_EQ(view().LastStatChangedRefresh(), before);
    other().OnStatsAndCostsRecalculated.Raise(other(), false);
    EXPECT_NE(view().LastStatChangedRefresh(), before);
}

TEST_F(HeroInfoViewTest, ARankUpShowsTheRaisedReclaimPriceThatAReclaimThenCharges) {
    Leveler& hero = member();
    // Far more than the reclaim can cost, so that the price decides nothing but the amount
    // charged.
    gems().Add(1e9, true);
    rankUp(hero, 10);
    // The shards were set to the exact cost, so zero left shows that all ten ranks were paid for.
    ASSERT_EQ(shards().Value(), 0);
    EXPECT_EQ(rankOf(hero).CurrentLevel, 10);
    // Marks that the hero list's total is out of date; closing the detail brings it up to date
    // below.
    EXPECT_TRUE(view().NeedsRefreshHeroViewReclaimAll());
    const double price = reclaimPrice(hero);
    EXPECT_GT(price, 0);
    EXPECT_EQ(view().TxtReclaimAmount->Text(), Utilities::NumberText(price)) << "the shown price is the one charged";
    EXPECT_EQ(view().TxtReserveAmount->Text(), Utilities::NumberText(price));
    // Closing the detail brings the hero list's price for the whole party up to date, whether it shows or not.
    UIHeroView& list = *hub().HeroView();
    // Moves the main view away from the heroes, so that the list is updated while it is not the
    // view shown.
    hub().ShowMainView(MainView::Store);
    rankUp(hero, 1);
    // Read again at rank 11, because the extra rank changes the price. It is this newer price, not
    // the one at rank 10, that the reclaim must charge.
    const double raised = reclaimPrice(hero);
    view().ClickBtnClose();
    // The whole party's total equals the price of this one hero, as no other member has anything
    // to reclaim.
    EXPECT_EQ(list.ReclaimAllAmount(), raised);
    EXPECT_EQ(list.TxtAmountReclaim->Text(), Utilities::DoubleExtensions::ToStringShort(raised, false));
    EXPECT_FALSE(list.BtnLoadLoadout->Interactable()) << "a loadout is loaded only once the ranks are reclaimed";
    open(hero);

    const double gemsBefore = gems().Value();
    const double shardsBefore = shards().Value();
    // Must be read before the reclaim, which sets the rank back to 0 and with it loses what was
    // spent.
    const double spent = ConstantsManager::GetTotalShardsSpentOnRank(hero);
    view().ClickBtnReclaimAll();
    EXPECT_DOUBLE_EQ(gems().Value(), gemsBefore - raised);
    EXPECT_DOUBLE_EQ(shards().Value(), shardsBefore + spent);
    EXPECT_EQ(rankOf(hero).CurrentLevel, 0);
    EXPECT_EQ(reclaimPrice(hero), 0);
    EXPECT_EQ(view().TxtReclaimAmount->Text(), "0");
    EXPECT_FALSE(view().BtnReclaimAll->Interactable());
    view().ClickBtnClose();
    EXPECT_EQ(list.ReclaimAllAmount(), 0);
    EXPECT_TRUE(list.BtnLoadLoadout->Interactable());
}

TEST_F(HeroInfoViewTest, GemsThatCannotPayChangeNothing) {
    Leveler& hero = member();
    rankUp(hero, 10);
    const double price = reclaimPrice(hero);
    // Keeps price - 1 above zero, so the test is about too few gems and not about an empty
    // balance.
    ASSERT_GT(price, 1);
    gems().SetValue(price - 1, true, false);
    view().Refresh();
    EXPECT_FALSE(view().BtnReclaimAll->Interactable());
    EXPECT_FALSE(view().BtnReserve->Interactable());

    const double shardsBefore = shards().Value();
    // The handlers are called directly, past the disabled buttons, so this proves that they check
    // the balance themselves. Rank, shards, gems and party must all stay as they were.
    view().ClickBtnReclaimAll();
    view().ClickBtnReserve();
    EXPECT_EQ(rankOf(hero).CurrentLevel, 10);
    EXPECT_DOUBLE_EQ(shards().Value(), shardsBefore);
    EXPECT_DOUBLE_EQ(gems().Value(), price - 1);
    EXPECT_TRUE(director().HeroesActive->IsInParty(hero));
    EXPECT_TRUE(view().IsVisible());

    // Exactly the price is not enough either: the buttons want strictly more.
    gems().SetValue(price, true, false);
    view().Refresh();
    EXPECT_FALSE(view().BtnReclaimAll->Interactable());
    // With a price of 12, for example, 11 and 12 gems leave the button disabled and 13 enable it.
    gems().SetValue(price + 1, true, false);
    view().Refresh();
    EXPECT_TRUE(view().BtnReclaimAll->Interactable());
}

TEST_F(HeroInfoViewTest, AHeroWithoutRankIsReservedForNothingWhateverPriceItStillHolds) {
    Leveler& hero = member();
    // A leftover price on a hero without rank. With 100 gems it could be paid, so a wrong charge
    // would show as 60 left; the label must read 0 and the balance stay at 100.
    hero.CostInfo.PremiumCost->SetValue(40, false, false);
    gems().SetValue(100, true, false);
    open(hero);
    EXPECT_EQ(view().TxtReserveAmount->Text(), "0");
    EXPECT_EQ(view().TxtReserveText->Text(), "Reclaim & Reserve");
    EXPECT_TRUE(view().BtnReserve->Interactable());

    view().ClickBtnReserve();
    EXPECT_DOUBLE_EQ(gems().Value(), 100);
    EXPECT_FALSE(director().HeroesActive->IsInParty(hero));
    // Leaving the party also clears the leftover price, so it cannot turn up again when the hero
    // returns.
    EXPECT_EQ(reclaimPrice(hero), 0);
    // The view closes itself after a reserve, and the closing needs time to finish.
    Play(Settled);
    EXPECT_FALSE(view().IsVisible());

    // In reserve it can come back while the party has room, and is not ranked here.
    open(hero);
    EXPECT_EQ(view().TxtReserveText->Text(), "Make Active");
    EXPECT_FALSE(view().TxtReserveAmount->Owner().IsActiveSelf());
    EXPECT_FALSE(view().BtnAddRank->Interactable());
    // The same handler works both ways: it sends a party member to reserve and brings a reserved
    // hero back.
    view().ClickBtnReserve();
    EXPECT_TRUE(director().HeroesActive->IsInParty(hero));
}

TEST_F(HeroInfoViewTest, ALockedPartyIgnoresTheReserveButton) {
    Leveler& hero = member();
    // Locked before the detail opens, so that the button is already drawn disabled. The click
    // after it shows that the handler refuses too, and that the view stays open.
    director().HeroesActive->PartyLocked = true;
    open(hero);
    EXPECT_FALSE(view().BtnReserve->Interactable());
    view().ClickBtnReserve();
    EXPECT_TRUE(director().HeroesActive->IsInParty(hero));
    EXPECT_TRUE(view().IsVisible());
    director().HeroesActive->PartyLocked = false;
}

TEST_F(HeroInfoViewTest, TheEvolveTabTellsWhatTheNextStarBrings) {
    Leveler& hero = member();
    // Fixes the starting point, since the text depends on the star that comes next: 1,200 and 400
    // are the caps the first one brings.
    starsOf(hero).SetLevel(0, true, false);
    open(hero, HeroInfoViewType::Evolve);
    const std::string& text = view().TxtBonuses->Text();
    EXPECT_TRUE(
        text.starts_with("Base damage and HP increased by 2x\nMax hero level increased to 1,200, rank to 400\n"))
        << text;

    // Its first star waits for quests of the hero: until they are done, they show in place of the button.
    const Unlockable* star = nullptr;
    // The first star's conditions are kept on the passive unlockable at rank 300 of the rank
    // leveler, not on the star leveler itself.
    for (const Ref<Unlockable>& unlockable : rankOf(hero).GetUnlockables())
        if (unlockable->UnlockLevel == 300 && unlockable->UnlockableType == UnlockType::Passive)
            star = unlockable.Get();
    ASSERT_NE(star, nullptr);
    // The game data decides whether quests are needed, so the expectation is worked out from it.
    // Without required quests the button shows from the start.
    const bool waits = !star->RequiredExternalQuests.empty() && !star->RequiredExternalQuests.front()->IsComplete;
    EXPECT_EQ(view().BtnEvolveContainerEvolve->Owner().IsActiveSelf(), !waits);
    EXPECT_EQ(view().RequiredQuestsContainer->Owner().IsActiveSelf(), waits);
    if (waits) {
        const SceneObject& slot = view().QuestIconsContainers.front()->Owner();
        ASSERT_EQ(shownIn(slot).size(), 1u);
        EXPECT_FLOAT_EQ(shownIn(slot).front()->LocalScale().X, 0.8f);
    }

    // Completes the quests by setting their flags directly, so the view is told through Refresh.
    for (const Ref<Quest>& quest : star->RequiredExternalQuests)
        quest->IsComplete = true;
    view().Refresh();
    EXPECT_TRUE(view().BtnEvolveContainerEvolve->Owner().IsActiveSelf());
    EXPECT_FALSE(view().RequiredQuestsContainer->Owner().IsActiveSelf());
    EXPECT_TRUE(view().QuestIconsContainers.front()->Owner().Children().empty()) << "the quest screen's icon goes back";
}

TEST_F(HeroInfoViewTest, AStarWithoutAttributesAddsNoBonusLineAndTheLastStarReadsMaxed) {
    Leveler& hero = member();
    // Empties the attributes of each unlockable at rank 300, whatever its type, so nothing is left
    // for a bonus line. The text is then compared whole and not just by its beginning.
    for (const Ref<Unlockable>& unlockable : rankOf(hero).GetUnlockables())
        if (unlockable->UnlockLevel == 300)
            unlockable->StatModifier.Attributes = {};
    open(hero, HeroInfoViewType::Evolve);
    EXPECT_EQ(view().TxtBonuses->Text(),
              "Base damage and HP increased by 2x\nMax hero level increased to 1,200, rank to 400\n");

    starsOf(hero).SetLevel(starsOf(hero).MaxLevels, true, false);
    view().Refresh();
    EXPECT_TRUE(view().TxtBonuses->Text().starts_with("You have reached maximum hero evolution"));
    // At the last star the button stays in view but is disabled and says so, while its price is
    // hidden.
    EXPECT_TRUE(view().BtnEvolveContainerEvolve->Owner().IsActiveSelf());
    EXPECT_EQ(view().TxtBtnEvolveText->Text(), "maxed");
    EXPECT_FALSE(view().BtnEvolveContainerEvolve->Interactable());
    EXPECT_FALSE(view().TxtBtnEvolveAmount->Owner().IsActiveSelf());
    EXPECT_FLOAT_EQ(view().TxtStarLabel->Tint.A, 0.5f);
}

TEST_F(HeroInfoViewTest, AnEvolutionStarsTheHeroOfTheTapAndEndsWhateverTheViewDoes) {
    // Looks the stat up on each call, since it can be missing, in which case the check below is
    // skipped.
    const auto faction7 = [&] { return FindStat(director().GameStats, StatCode::Total, AttributeValue::Faction_7); };
    // The three endings are: leave the view alone, close it, and open another hero, the last two
    // in the middle of the animation.
    for (const int ending : {0, 1, 2}) {
        Leveler& first = member();
        Leveler& second = other();
        // Paid in each round, as every round buys one more star for the same hero.
        dungeonCoins().Add(1e12, true);
        const int before = starsOf(first).CurrentLevel;
        const int otherBefore = starsOf(second).CurrentLevel;
        open(first, HeroInfoViewType::Evolve);
        view().ClickBtnAddStar();
        // A second click while the first star is still being added must not buy another; the level
        // below rises by exactly one.
        view().ClickBtnAddStar(); // during the animation
        EXPECT_TRUE(view().IsEvolving());
        // Short enough to interrupt the animation while it runs; the 3 seconds after it let it
        // finish.
        Play(0.2);
        if (ending == 1)
            view().ClickBtnClose();
        else if (ending == 2)
            open(second);
        Play(3);
        EXPECT_EQ(starsOf(first).CurrentLevel, before + 1) << ending;
        // In the last ending the second hero is on screen when the animation completes. The star
        // must go to the hero that was tapped, not to the one shown by then.
        EXPECT_EQ(starsOf(second).CurrentLevel, otherBefore) << ending;
        EXPECT_FALSE(view().IsEvolving());
        EXPECT_FALSE(hub().FadeUI()->Owner().IsActiveSelf()) << "the screen stays dimmed";
        EXPECT_EQ(hub().FrontOfUI()->Children().size(), 1u) << "the copy goes, the tutorial hand stays";
        if (before == 0 && faction7()) {
            EXPECT_GE(faction7()->Value(), 1);
        }
        // Closes the view and lets it settle, so that the next ending does not start from what
        // this one left open.
        view().Hide(0);
        Play(1);
    }
    EXPECT_TRUE(TakeFailures().empty());
}

TEST_F(HeroInfoViewTest, TheOptionsRowShowsOnlyForARecruitedHeroOnAStage) {
    Leveler* recruit = nullptr;
    for (const Ref<Leveler>& hero : director().Heroes)
        if (!hero->IsActive)
            recruit = hero.Get();
    ASSERT_NE(recruit, nullptr);
    open(*recruit);
    EXPECT_FALSE(view().OptionsContainer->Owner().IsActiveSelf());
    open(member());
    EXPECT_TRUE(view().OptionsContainer->Owner().IsActiveSelf());
}

TEST_F(HeroInfoViewTest, AtItsHighestRankTheRankButtonReadsMaxed) {
    Leveler& hero = member();
    // Set before opening, so that the opening itself draws the maxed state.
    rankOf(hero).SetLevel(rankOf(hero).MaxLevels, true, false);
    open(hero);
    EXPECT_EQ(view().TxtRankLabel->Text(), "maxed");
    EXPECT_FLOAT_EQ(view().TxtRankLabel->Tint.A, 0.5f);
    EXPECT_FALSE(view().BtnAddRank->Interactable());
    EXPECT_FALSE(view().TxtRankAmount->Owner().IsActiveSelf());
}

// Name becomes the suffix of the test's name and Display the size of the screen the scene is built
// with.
struct Shape {
    const char* Name;
    Screen Display;
};

class HeroInfoLayoutTest : public HeroInfoViewTest, public testing::WithParamInterface<Shape> {
protected:
    // GetParam is static and googletest sets the parameter before it builds the fixture, so it can
    // already be used here to choose the screen for the base class.
    HeroInfoLayoutTest() : HeroInfoViewTest(GetParam().Display) {}
};

TEST_P(HeroInfoLayoutTest, EveryTabFits) {
    Leveler& hero = member();
    // Ranks and gems give the labels real amounts to show, and leave enough to pay for the reclaim
    // further down.
    rankUp(hero, 25);
    gems().Add(1e6, true);
    for (int tab = 1; tab <= 5; ++tab) {
        view().btnClickChangeHeroInfoViewType(tab);
        Play(Settled);
        EXPECT_EQ(UI::LayoutReport(), "") << "tab " << tab;
    }

    // In reserve, "Make Active" stands alone on its button.
    view().ClickBtnReclaimAll();
    view().ClickBtnReserve();
    Play(Settled);
    // The reserve closed the view, so the hero is opened again. The assertion after it makes sure
    // that the reserved state is the one measured.
    open(hero);
    ASSERT_EQ(view().TxtReserveText->Text(), "Make Active");
    EXPECT_EQ(UI::LayoutReport(), "") << "in reserve";
}

// Runs the test once upright and once wide. Googletest needs the names to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Shapes, HeroInfoLayoutTest,
                         testing::Values(Shape{"Phone916", {540, 960}}, Shape{"Window169", {960, 540}}),
                         [](const testing::TestParamInfo<Shape>& info) { return info.param.Name; });

} // namespace
} // namespace Ravelnor::CurrentGame
