/*
 * Checks how icons and rows draw the levelers, upgrades and prices they are given. The fixture
 * loads a scene with the templates, shows its view and copies a fresh icon or row for each need.
 * Tests then change the game objects or raise their events, call Refresh where a redraw is due,
 * and read back texts, tints, scales and positions. Animations are sampled by playing short
 * stretches of time, so the lengths of those stretches are part of what is tested.
 */
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasComponents.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "framework/gamesystems/GameSystemsComponents.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/gamesystems/stats/Stat.h"
#include "framework/ui/UIComponents.h"
#include "framework/ui/UIView.h"
#include "framework/utilities/MonoFactoryManager.h"
#include "framework/utilities/UtilitiesComponents.h"
#include "game/ui/widgets/UIGenericIconPartial.h"
#include "game/ui/widgets/UIGenericInfoBarPartial.h"
#include "game/ui/widgets/WidgetsComponents.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace Ravelnor::CurrentGame {
namespace {

/// The scene "ListParts": the game's row and icon templates in a visible view, and things for them to show.
class ListPartsTest : public GameTest {
protected:
    ListPartsTest() {
        RegisterUtilitiesComponents();
        RegisterGameSystemsComponents();
        UI::RegisterUIComponents();
        RegisterWidgetsComponents();
        Stage().Load("ListParts");
        Frame();
        view().Initialize();
        // The view is shown from the start because a pulse is refused while it is hidden.
        view().Show();
    }

    UI::UIView& view() { return Find<UI::UIView>("Canvas/List"); }
    Leveler& leveler(const std::string& path) { return Find<Leveler>("Game Objects/" + path); }

    // Returns the copy unbound: the caller gives it a leveler or an unlockable, then calls
    // Initialize. Passing false leaves it unmarked, for the test of refusals.
    UIGenericIconPartial& newIcon(bool cloned = true) {
        auto& icon = MonoFactoryManager::Instance()->Clone(Find<UIGenericIconPartial>("Library/Icon"),
                                                           Stage().Find("Canvas/List"), true, false, "");
        icon.Cloned = cloned;
        icon.View = view();
        return icon;
    }

    // The leveler and the view are set before CloneIcon and Initialize, so both work on a row that
    // knows what it shows. Refresh is left to the tests that need it.
    UIGenericInfoBarPartial& newRow(Leveler& shown) {
        auto& row = MonoFactoryManager::Instance()->Clone(Find<UIGenericInfoBarPartial>("Library/Row"),
                                                          Stage().Find("Canvas/List/Rows"), true, false, "");
        row.Leveler = shown;
        row.View = view();
        row.SubViewVisible = true;
        row.CloneIcon(false);
        row.Initialize();
        return row;
    }

    // Counts the stars' own active flags and not the container's, so stars in a hidden container
    // may still count as lit.
    static int litStars(const UIGenericIconPartial& icon) {
        int lit = 0;
        for (const Ref<Image>& star : icon.Stars)
            lit += star->Owner().IsActiveSelf() ? 1 : 0;
        return lit;
    }
};

TEST_F(ListPartsTest, AnIconThatIsNotACopyRefusesToBeBoundOrDrawn) {
    UIGenericIconPartial& icon = newIcon(false);
    // Each call is tried by itself, so that one refusal cannot hide another that is absent.
    for (const auto& attempt : std::initializer_list<std::function<void()>>{
             [&] { icon.Initialize(); }, [&] { icon.SetLeveler(leveler("Chest")); }, [&] { icon.Refresh(); }}) {
        try {
            attempt();
            ADD_FAILURE() << "accepted";
        } catch (const std::logic_error& error) {
            EXPECT_STREQ(error.what(), "Icon not cloned");
        }
    }
    // The refused SetLeveler must throw before it binds anything.
    EXPECT_FALSE(icon.Leveler);
}

TEST_F(ListPartsTest, TheKindOfAnIconAndOfARowFollowsTheIdInAnyCase) {
    const struct {
        std::string Path;
        IconType Icon;
        InfoBarType Row;
    } cases[] = {
        {"Relic", IconType::Gear, InfoBarType::Item},
        {"Chest", IconType::Chest, InfoBarType::Boost},
        {"Guardian", IconType::Guardian, InfoBarType::Boost},
    };
    // Chest and guardian share a kind of row but not a kind of icon, so the two kinds are checked
    // apart.
    for (const auto& each : cases) {
        UIGenericInfoBarPartial& row = newRow(leveler(each.Path));
        EXPECT_EQ(row.Kind(), each.Row) << each.Path;
        EXPECT_EQ(row.GenericIcon->Kind(), each.Icon) << each.Path;
        EXPECT_FALSE(row.StatPrice) << each.Path;
    }
}

TEST_F(ListPartsTest, StarsFollowTheCountDownAsWellAsUpAndNeverPassTheImages) {
    Leveler& relic = leveler("Relic");
    relic.IsActive = true;
    UIGenericIconPartial& icon = newIcon();
    icon.SetLeveler(relic);
    icon.Initialize();
    Leveler& stars = *relic.PrestigeLevelers.at(0);
    // Taken from the template, so the test holds for another number of images.
    const int images = static_cast<int>(icon.Stars.size());

    // The order matters, as one icon is redrawn throughout. With 5 images the counts 5, 2, 8, 0, 1
    // must light 5, 2, 5, 0, 1: down, past the end, to none and up again.
    for (const int count : {5, 2, images + 3, 0, 1}) {
        stars.CurrentLevel = count;
        icon.Refresh();
        const bool shown = icon.StarsContainer->Owner().IsActiveSelf();
        // At a count of zero it is enough that the container is hidden; the stars in it need not
        // be put out.
        EXPECT_EQ(shown ? litStars(icon) : 0, std::min(count, images)) << count;
        EXPECT_EQ(shown, count > 0) << count;
    }
}

TEST_F(ListPartsTest, ASpecialItemCountsItsLevelsAboveTheFirstAndWearsGoldStars) {
    Leveler& relic = leveler("Relic");
    relic.IsActive = true;
    // Level 5 is four above the first, hence the "4" at the upper right while the upper left reads
    // "1".
    relic.CurrentLevel = 5;
    relic.PrestigeLevelers.at(0)->CurrentLevel = 1;
    UIGenericIconPartial& icon = newIcon();
    icon.SetLeveler(relic);
    icon.Initialize();
    icon.Refresh();

    EXPECT_EQ(icon.TxtUpperLeft->Text(), "1");
    EXPECT_EQ(icon.TxtUpperRight->Text(), "4");
    EXPECT_TRUE(icon.TxtUpperRight->Owner().IsActiveSelf());
    EXPECT_EQ(icon.Stars.at(0)->Tint, UIGenericIconPartial::GoldStar);
    EXPECT_EQ(icon.Stars.at(0)->Owner().LocalScale().X, UIGenericIconPartial::GoldStarScale);

    // Nothing is left above the first level, so the count is hidden instead of reading "0".
    relic.CurrentLevel = 1;
    icon.Refresh();
    EXPECT_EQ(icon.TxtUpperLeft->Text(), "1");
    EXPECT_FALSE(icon.TxtUpperRight->Owner().IsActiveSelf());
}

TEST_F(ListPartsTest, AnUpgradesFrameIsTintedByTheFirstTagThatDecides) {
    const struct {
        std::string Name;
        std::optional<Color> Tint; // none: as authored
    } cases[] = {
        {"Plain", std::nullopt},
        {"Offense", UIGenericIconPartial::OffenseFrame},
        {"Defense", UIGenericIconPartial::DefenseFrame},
        {"Economic", UIGenericIconPartial::EconomicFrame},
        {"Special", std::nullopt},
        {"Misc", std::nullopt},
    };
    for (const auto& each : cases) {
        UIGenericIconPartial& icon = newIcon();
        // Read before the upgrade is bound, since cases without a tint must keep this colour.
        const Color authored = icon.Container->Tint;
        icon.SetUnlockable(Find<Unlockable>("Game Objects/Upgrades/" + each.Name), SelectModeType::Null);
        icon.Initialize();
        EXPECT_EQ(icon.Container->Tint, each.Tint.value_or(authored)) << each.Name;
        // The default that the icon remembers must be the tinted colour, not the authored one.
        EXPECT_EQ(icon.DefaultColorContainer(), icon.Container->Tint) << each.Name;
    }
}

TEST_F(ListPartsTest, APulseNeedsAVisibleViewAndHalfASecondSinceTheLast) {
    UIGenericIconPartial& icon = newIcon();
    icon.SetLeveler(leveler("Chest"));
    icon.Initialize();
    const Vec2 rest = icon.Icon->Owner().LocalScale();
    // Each call takes 0.05 + 0.3 = 0.35 s: the first stretch catches the growth, the second lets
    // the pulse die down. The waits in the checks below follow from this.
    const auto pulsed = [&] {
        const Vec2 before = icon.Icon->Owner().LocalScale();
        icon.AnimateAction(0);
        Play(0.05);
        const bool grew = icon.Icon->Owner().LocalScale().X > before.X;
        Play(0.3);
        return grew;
    };

    view().Hide(0);
    Play(0.1);
    EXPECT_FALSE(pulsed()) << "hidden";
    view().Show();
    EXPECT_TRUE(pulsed()) << "the first, although one was asked for while hidden";
    EXPECT_FALSE(pulsed()) << "0.35 s later";
    // The last pulse that ran is 0.7 s old, but the refused request only 0.35 s. It passes only if
    // a refusal does not restart the half second.
    EXPECT_TRUE(pulsed()) << "0.7 s later";
    EXPECT_EQ(icon.Icon->Owner().LocalScale(), rest);
}

TEST_F(ListPartsTest, ANewStarPopsAndAnyOtherLevelUpOnlyPulses) {
    Leveler& guardian = leveler("Guardian");
    UIGenericIconPartial& icon = newIcon();
    icon.SetLeveler(guardian);
    icon.Initialize();
    Leveler& stars = *guardian.PrestigeLevelers.at(0);
    stars.CurrentLevel = 2;
    // Lights both stars before the event, so that the resting scales are taken from a settled
    // icon.
    icon.Refresh();
    const Vec2 rest = icon.Icon->Owner().LocalScale();
    SceneObject& second = icon.Stars.at(1)->Owner();
    const Vec2 starRest = second.LocalScale();

    // Raised by hand, with the level already at 2: going from 1 to 2 must animate the star at
    // index 1.
    stars.OnLevelUp.Raise(stars, 1, 2);
    Play(0.05);
    EXPECT_GT(icon.Icon->Owner().LocalScale().X, rest.X);
    EXPECT_LT(second.LocalScale().X, starRest.X) << "the second star grows from nothing";
    // With the 0.05 s before it this makes 0.65 s, enough for both animations to end and for the
    // next pulse to be allowed.
    Play(0.6);
    EXPECT_EQ(second.LocalScale(), starRest);
    EXPECT_EQ(icon.Icon->Owner().LocalScale(), rest);

    // The leveler's own event, not that of its stars: the icon pulses and the star keeps still.
    guardian.OnLevelUp.Raise(guardian, 1, 2);
    Play(0.05);
    EXPECT_GT(icon.Icon->Owner().LocalScale().X, rest.X);
    EXPECT_EQ(second.LocalScale(), starRest);
}

TEST_F(ListPartsTest, AShortPriceMovesRightWithItsCurrency) {
    UIGenericInfoBarPartial& row = newRow(leveler("Relic"));
    const struct {
        std::string Text;
        float Offset;
    } cases[] = {{"7", 12}, {"42", 10}, {"999", 8}, {"1.5K", 0}, {"", 0}, {"7", 12}};
    for (const auto& each : cases) {
        const Vec2 moved{each.Offset, 0};
        row.TxtPrice->SetText(each.Text);
        row.Refresh();
        EXPECT_EQ(row.TxtPrice->Owner().LocalPosition(), row.DefaultPositionTxtPrice() + moved) << each.Text;
        EXPECT_EQ(row.IconCurrency->Owner().LocalPosition(), row.DefaultPositionIconCurrency() + moved) << each.Text;
    }
}

TEST_F(ListPartsTest, APriceThatCannotBePaidIsDimmedAndItsButtonDisabled) {
    UIGenericInfoBarPartial& row = newRow(leveler("Relic"));
    // Both colours are taken before the first change; the second pass, with true, must bring them
    // back at full alpha.
    const Color price = row.TxtPrice->Tint;
    const Color icon = row.IconCurrency->Tint;
    for (const bool available : {false, true}) {
        row.makePriceAvailable(available);
        const float alpha = available ? 1 : UIGenericInfoBarPartial::DimmedAlpha;
        EXPECT_EQ(row.BtnBuy->Interactable(), available);
        EXPECT_EQ(row.TxtPrice->Tint, price.WithAlpha(alpha));
        // These two labels are compared with the price's colour, so the template has to give all
        // three the same one.
        EXPECT_EQ(row.TxtMisc->Tint, price.WithAlpha(alpha));
        EXPECT_EQ(row.TxtBuyCount->Tint, price.WithAlpha(alpha));
        EXPECT_EQ(row.IconCurrency->Tint, icon.WithAlpha(alpha));
        EXPECT_EQ(row.IconMisc->Tint.A, alpha);
    }
}

TEST_F(ListPartsTest, OnlyGoldAndGemsSpentAreBookedWithoutEvents) {
    UIGenericInfoBarPartial& row = newRow(leveler("Relic"));
    std::vector<Ref<Stat>> stats{Find<Stat>("Game Objects/Spent/Gold"), Find<Stat>("Game Objects/Spent/Gems")};
    // The row is given the address of this local list, which therefore has to outlive the calls
    // below.
    row.GameStats = &stats;
    int raised = 0;
    for (const Ref<Stat>& stat : stats)
        stat->OnValueChanged.Add(row, [&](Stat&, double, double) { ++raised; });

    row.increaseCurrencySpentStat(StatCode::Gold, 30);
    row.increaseCurrencySpentStat(StatCode::Gems, 4);
    // No stat in the list stands for this currency; the 99 must not end up in either of the two.
    row.increaseCurrencySpentStat(StatCode::ExtraCurrency1, 99);
    EXPECT_EQ(stats[0]->Value(), 30);
    EXPECT_EQ(stats[1]->Value(), 4);
    // Both values changed, yet the listeners added above must not have been called.
    EXPECT_EQ(raised, 0);
}

} // namespace
} // namespace Ravelnor::CurrentGame
