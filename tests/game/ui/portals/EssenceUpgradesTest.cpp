/*
 * Exercises the essence upgrade screen from the tap that opens it to a restart of the game. The
 * tests open it through the portal hub, set levels and balances directly on the director's data,
 * and let a moment pass with Play so that the labels and buttons follow. They then press buttons
 * by pointer and compare levels, balances and the reset price. One scene class holds the helpers
 * that turn upgrade ids into levelers and row names into objects; the plain tests use it at the
 * default display, the layout tests once for each listed display size.
 */
#include "PortalScene.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/ScrollView.h"
#include "framework/gamesystems/unlockables/Unlockable.h"
#include "framework/ui/ScreenLayout.h"
#include "game/ui/portals/UIEssenceUpgradesView.h"
#include "game/ui/shell/bars/UICurrencyPartial.h"
#include "game/ui/widgets/UIGenericIconPartial.h"
#include "game/ui/widgets/UIGenericInfoBarPartial.h"
#include "game/world/ConstantsManager.h"

#include <numeric>

namespace Ravelnor::CurrentGame {
namespace {

// Shared by both fixtures below, which differ only in the display they ask for.
class EssenceUpgradesScene : public PortalScene {
protected:
    // Ends with a slash so that a row's name can be appended as it is; code that wants the list
    // itself has to cut the slash off.
    static constexpr std::string_view Rows = "Container/List/Rows/";

    explicit EssenceUpgradesScene(Screen display = {}) : PortalScene(display) {}

    UIEssenceUpgradesView& screen() { return *hub().EssenceUpgradesView(); }
    Leveler& upgrades() { return *director().EssenceUpgradesLeveler; }
    // An unknown id ends the test with a message, so callers can use the reference without
    // checking it.
    Unlockable& upgrade(std::string_view id) {
        for (const Ref<Unlockable>& each : upgrades().Unlockables)
            if (each->Id == id)
                return *each;
        throw std::runtime_error("no such essence upgrade");
    }
    LevelerBase& levels(std::string_view id) { return *upgrade(id).Leveler; }
    Stat& essence() { return director().Balance(StatCode::ExtraCurrency5); }

    /// Through the hub's essence button, as a player opens it.
    void open() {
        // One true death is enough to put the essence button on the hub at any stage; otherwise
        // there might be nothing to tap.
        trueDeaths().Add(1, false);
        showPortals();
        tap(Cards, "Essence/Button");
        Play(AnimationsDone);
    }

    SceneObject& in(std::string_view path) { return Require(screen().Owner().Find(path)); }
    Button& resetButton() { return Require(in(std::string(Rows) + "Reset All/Button").Get<Button>()); }
    std::string priceShown() { return Require(in(std::string(Rows) + "Reset All/Button/Amount").Get<Label>()).Text(); }
    /// A thumb's press and release on the button, scrolled to first.
    void press(Button& button) {
        ScrollIntoView(button.Owner());
        // The layout has to settle after the scroll before the rectangle is read, or the press
        // could land where the button was.
        Canvas::UpdateLayouts();
        const Vec2 middle = RectTransform::Of(button.Owner()).ScreenRect().Center();
        Pointer::Current().Down(middle);
        Pointer::Current().Up(middle);
        // Gives the screen a moment to show the result, so callers can read labels straight after
        // a press.
        Play(0.1);
    }

    float priceAlpha() { return Require(in(std::string(Rows) + "Reset All/Button/Amount").Get<Label>()).Tint.A; }
};

// Gives the tests that need no parameter a suite of their own, at the default display.
class EssenceUpgradesTest : public EssenceUpgradesScene {};

TEST_F(EssenceUpgradesTest, OpensFromTheHubWithARowForEveryUpgradeInIdOrderAndTheResetLast) {
    open();
    ASSERT_TRUE(screen().IsVisible());
    EXPECT_EQ(keeperLine(), UIEssenceUpgradesView::KeeperLine);

    std::vector<std::string> ids;
    for (const Ref<Unlockable>& each : upgrades().GetUnlockables())
        ids.push_back(each->Id);
    // The expected order is by id, independent of the order in which the leveler holds its
    // upgrades.
    std::sort(ids.begin(), ids.end());

    std::vector<std::string> listed;
    // Cuts the trailing slash, as the path must name the list object itself.
    for (const auto& child : in(Rows.substr(0, Rows.size() - 1)).Children()) {
        // A child that is not an upgrade row is recorded by its object name. The comparison thus
        // covers the reset's place at the end and would also catch a stray child.
        if (const auto* row = child->Get<UIGenericInfoBarPartial>()) {
            listed.push_back(row->Unlockable->Id);
            EXPECT_TRUE(row->GenericIcon->Clickable) << row->Unlockable->Id;
            EXPECT_EQ(row->Kind(), InfoBarType::Upgrade);
        } else
            listed.push_back(child->Name);
    }
    ids.push_back("Reset All");
    EXPECT_EQ(listed, ids);

    // The counter beside the title shows the essence, and follows it.
    essence().Add(1234, true);
    Play(0.1);
    EXPECT_EQ(Require(screen().CurrencyPartial()->Owner().Find("Amount")->Get<Label>()).Text(), "1.23K");
}

TEST_F(EssenceUpgradesTest, ThePriceIsAHundredGemsALevelOfTheUnlockedUpgradesUpToTwentyFiveHundred) {
    open();
    // With a million gems the balance is no limit, so whether the button can be used depends on
    // the price alone.
    gems().Add(1e6, true);
    struct Case {
        std::vector<std::pair<const char*, int>> Levels;
        const char* Shown;
        bool Usable;
    };
    // At 100 gems a level, 3 + 4 + 2 levels cost 900 and 20 + 5 cost 2500, exactly the ceiling. 40
    // + 30 levels would come to 7000 and are held at 2500. With no levels there is nothing to
    // reset and the button stays off.
    const Case cases[] = {
        {{}, "0", false},
        {{{"e01", 3}, {"e02", 4}, {"e05", 2}}, "900", true},
        {{{"e01", 20}, {"e03", 5}}, "2500", true},
        {{{"e01", 40}, {"e02", 30}}, "2500", true},
    };
    for (const Case& each : cases) {
        // The cases share one scene, so levels left by the case before would add to this price.
        for (const Ref<Unlockable>& upgrade : upgrades().GetUnlockables())
            upgrade->Leveler->SetLevel(0, true, true);
        for (const auto& [id, level] : each.Levels)
            levels(id).SetLevel(level, true, true);
        Play(0.1);
        EXPECT_EQ(priceShown(), each.Shown);
        EXPECT_EQ(resetButton().Interactable(), each.Usable) << each.Shown;
        EXPECT_FLOAT_EQ(priceAlpha(), each.Usable ? 1 : UIEssenceUpgradesView::DimmedAlpha) << each.Shown;
    }
}

TEST_F(EssenceUpgradesTest, TheResetTakesTheGemsTakesEveryUpgradeBackAndRefundsItsEssence) {
    open();
    levels("e01").SetLevel(3, true, true);
    levels("e04").SetLevel(4, true, true);
    // Levelled but not unlocked: free to take back, and refunded all the same.
    upgrade("e07").Unlocked = false;
    levels("e07").SetLevel(6, true, true);
    // Worked out before the reset, because the amount depends on the current levels and these go
    // to 0.
    const double refund = ConstantsManager::GetTotalEssenceSpentOnUpgrades(levels("e01")) +
                          ConstantsManager::GetTotalEssenceSpentOnUpgrades(levels("e04")) +
                          ConstantsManager::GetTotalEssenceSpentOnUpgrades(levels("e07"));
    ASSERT_GT(refund, 0);
    // Only the unlocked upgrades are charged: 3 + 4 levels make 700. The 6 levels of e07 add
    // nothing to the price, though they do count in the refund.
    EXPECT_EQ(screen().getCostToReclaimEssence(), 700);

    gems().SetValue(699, true, false);
    Play(0.1);
    EXPECT_FALSE(resetButton().Interactable()) << "one gem short";
    press(resetButton());
    EXPECT_EQ(levels("e01").CurrentLevel, 3) << "a dimmed reset does nothing";
    gems().SetValue(700, true, false);
    Play(0.1);
    EXPECT_TRUE(resetButton().Interactable()) << "exactly the price is enough";

    const double essenceBefore = essence().Value();
    press(resetButton());
    // The balance was exactly the price, so 0 shows that it was taken once and in full.
    EXPECT_EQ(gems().Value(), 0);
    EXPECT_DOUBLE_EQ(essence().Value(), essenceBefore + refund);
    for (const Ref<Unlockable>& each : upgrades().GetUnlockables())
        EXPECT_EQ(each->Leveler->CurrentLevel, 0) << each->Id;
    EXPECT_EQ(priceShown(), "0");
    EXPECT_FALSE(resetButton().Interactable()) << "nothing is left to take back";
}

TEST_F(EssenceUpgradesTest, ARowBuysALevelWithEssenceAndTheResetPriceFollows) {
    open();
    gems().Add(500, true);
    Unlockable& first = upgrade("e01");
    const double price = first.Leveler->CostForMultipleLevelsGlobal(1, 0).ValueComputedGlobal();
    // Exactly the price of one level is added, so the balance of 0 after the press shows that the
    // purchase took this amount.
    essence().Add(price, true);
    Play(0.1);

    press(Require(in(std::string(Rows) + "e01/Buy").Get<Button>()));

    EXPECT_EQ(first.Leveler->CurrentLevel, 1);
    EXPECT_DOUBLE_EQ(essence().Value(), 0);
    // One level bought puts the reset at 100, within the 500 gems added above.
    EXPECT_EQ(priceShown(), "100");
    EXPECT_TRUE(resetButton().Interactable());
}

TEST_F(EssenceUpgradesTest, TheLevelsBoughtAndTheirBonusOutliveARestart) {
    open();
    Leveler& bonusGold = *ConstantsManager::Instance()->BonusGold;
    const double before = bonusGold.StatGlobal().ValueComputedGlobal();
    essence().Add(1e6, true);
    press(Require(in(std::string(Rows) + "e01/Buy").Get<Button>()));
    press(Require(in(std::string(Rows) + "e01/Buy").Get<Button>()));
    ASSERT_EQ(levels("e01").CurrentLevel, 2);
    Play(1); // the cached bonuses are computed again a moment later
    const double after = bonusGold.StatGlobal().ValueComputedGlobal();
    EXPECT_GT(after, before);
    // Essence remains after two purchases, and this remainder has to come through the restart
    // along with the levels.
    const double left = essence().Value();

    Game().SetPaused(true);
    // From here on the levels and the bonus are looked up afresh. The bonusGold reference was
    // taken from the game before the restart and must not be used any more.
    Restart(60);
    Stage().Load("Scene_1");
    Play(1);
    EXPECT_EQ(levels("e01").CurrentLevel, 2);
    EXPECT_DOUBLE_EQ(essence().Value(), left);
    EXPECT_DOUBLE_EQ(ConstantsManager::Instance()->BonusGold->StatGlobal().ValueComputedGlobal(), after);
}

TEST_F(EssenceUpgradesTest, ReopeningStartsAtTheTopAndClosingGivesTheKeeperHisLineBack) {
    open();
    ScrollView& list = *screen().ScrollContainer();
    list.ScrollTo(list.MaxOffset());
    Play(0.1);
    // The list must really have moved, or the offset of 0 after reopening would prove nothing.
    ASSERT_GT(list.Offset(), 0);

    screen().ClickBtnClose();
    Play(AnimationsDone);
    EXPECT_FALSE(screen().IsVisible());
    EXPECT_EQ(keeperLine(), portals().DefaultDescription);

    tap(Cards, "Essence/Button");
    Play(AnimationsDone);
    EXPECT_EQ(list.Offset(), 0);
    EXPECT_EQ(keeperLine(), UIEssenceUpgradesView::KeeperLine);

    // Another main view closes it too.
    hub().ShowMainView(MainView::Heroes);
    Play(AnimationsDone);
    EXPECT_FALSE(screen().IsVisible());
}

class EssenceUpgradesLayoutTest : public EssenceUpgradesScene, public testing::WithParamInterface<Screen> {
protected:
    // GetParam can be used this early because the test framework sets the parameter before it
    // constructs the test object.
    EssenceUpgradesLayoutTest() : EssenceUpgradesScene(GetParam()) {}
};

TEST_P(EssenceUpgradesLayoutTest, FitsFromTheTopToTheReset) {
    open();
    essence().Add(1e9, true);
    // 2500 is the highest price the reset can reach, so its button is usable whatever the levels
    // add up to.
    gems().Add(2500, true);
    for (const Ref<Unlockable>& each : upgrades().GetUnlockables())
        each->Leveler->SetLevel(each->Leveler->MaxLevels / 2, true, true);
    // One upgrade at its maximum beside the half-levelled ones, so that both kinds of row are laid
    // out.
    levels("e01").SetLevel(levels("e01").MaxLevels, true, true);
    Play(0.1);
    ScrollView& list = *screen().ScrollContainer();
    // Top, middle and bottom of the list; an empty report means that no layout problem was found
    // there.
    for (const float offset : {0.0f, list.MaxOffset() / 2, list.MaxOffset()}) {
        list.ScrollTo(offset);
        Play(0.1);
        EXPECT_EQ(UI::LayoutReport(), "") << offset;
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, EssenceUpgradesLayoutTest,
                         testing::Values(Screen{540, 960}, Screen{960, 540}, Screen{540, 1170}, Screen{720, 960}),
                         [](const auto& info) {
                             // Gives names such as 540x960. Test names may hold only letters,
                             // digits and underscores, so the sizes are joined by a letter.
                             return std::to_string(info.param.Width) + "x" + std::to_string(info.param.Height);
                         });

} // namespace
} // namespace Ravelnor::CurrentGame
