/*
 * Drives the guardian dialog through the handlers behind its buttons and reads back its labels,
 * its ascension lines and the guardian's own levels. A test first sets levels and coins on the
 * director's objects, then opens the dialog, since the texts are derived from that state.
 * Ascending runs as an animation over several frames, so those checks play time on before they
 * look at the result.
 */
#include "ShellScene.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/gamesystems/stats/Stat.h"
#include "game/ui/shell/dialogs/UIModalGuardianView.h"

namespace Ravelnor::CurrentGame {
namespace {

class GuardianDialogTest : public ShellScene {
protected:
    UIModalGuardianView& dialog() { return *hub().GuardianView(); }
    Leveler& guardian(std::size_t index = 0) { return *director().Guardians.at(index); }
    // The first prestige leveler counts the ascensions: its CurrentLevel goes up by one with each.
    Leveler& ascensionOf(Leveler& each) { return *each.PrestigeLevelers.front(); }
    Stat& raidCoins() { return director().Balance(StatCode::ExtraCurrency3); }

    // Opens the dialog in its plain form, not the summoned one, and lets it settle before turning
    // to page 2, which holds the ascend button and the ascension lines.
    void openAscension(Leveler& each) {
        dialog().ShowGuardian(each, false, -1);
        Play(0.5);
        dialog().btnClickGuardianViewType(2);
    }
};

TEST_F(GuardianDialogTest, HeroesOfTheGuardiansFactionRaiseItsXpUpToThreefoldForAFullParty) {
    // Up to four heroes add a quarter each, so three give 1 + 3 * 0.25 = 1.75. The fifth breaks
    // the line: the same step would give 2.25, but a full party gets 3.
    const std::pair<int, float> cases[] = {{0, 1}, {1, 1.25f}, {2, 1.5f}, {3, 1.75f}, {4, 2}, {5, 3}};
    for (const auto& [heroes, factor] : cases)
        EXPECT_FLOAT_EQ(UIModalGuardianView::XpBonusFactor(heroes), factor) << heroes;
}

TEST_F(GuardianDialogTest, TheFirstAscensionWaitsForLevelTenWhateverTheCoins) {
    // With this many coins the price cannot be what keeps the button shut, which leaves the level
    // as the reason.
    raidCoins().Add(1e9, true);
    guardian().SetLevel(9, true, false);
    openAscension(guardian());
    EXPECT_EQ(dialog().TxtBtnAscendText->Text(), "Unlocks at level 10");
    EXPECT_FALSE(dialog().BtnAscend->Interactable());

    guardian().SetLevel(10, true, false);
    // The level changed while the dialog was open, so the label and the button are brought up to
    // date by hand.
    dialog().Refresh();
    EXPECT_EQ(dialog().TxtBtnAscendText->Text(), "First Ascension");
    EXPECT_TRUE(dialog().BtnAscend->Interactable());
}

TEST_F(GuardianDialogTest, ShowsTheNextAscensionDimmedAndHidesTheOnesBeyond) {
    ascensionOf(guardian()).SetLevel(2, true, false);
    openAscension(guardian());
    const auto& lines = dialog().AscensionLevelInfo;
    // Stops the test here on a wrong count, because fixed lines are indexed further down.
    ASSERT_EQ(lines.size(), 6u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const bool hidden = lines[i]->Text().find("? ? ?") != std::string::npos;
        EXPECT_EQ(hidden, i >= 3) << lines[i]->Text();
        EXPECT_FLOAT_EQ(lines[i]->Tint.A, i < 2 ? 1.0f : 0.5f) << i;
    }
    EXPECT_TRUE(lines[0]->Text().starts_with("First Ascension\n   ")) << lines[0]->Text();
    EXPECT_TRUE(lines[0]->Text().ends_with("\n")) << "the bonus as the words for bonuses end it";
    EXPECT_EQ(lines[3]->Text(), "Fourth Ascension\n   ? ? ? ? ? ? ? ? ? ?");
}

TEST_F(GuardianDialogTest, AGuardianAtItsCapMustAscend) {
    guardian().SetLevel(15, true, false);
    dialog().ShowGuardian(guardian(), true, -1);
    EXPECT_EQ(dialog().TxtXP->Text(), "max level, must ascend");
    EXPECT_EQ(dialog().TxtHeader->Text(), "Guardian Summoned!");
    // In the summoned form the button only closes the dialog, even for a guardian that has to
    // ascend.
    EXPECT_EQ(dialog().TxtBtnAscendText->Text(), "Close");
}

TEST_F(GuardianDialogTest, AnEvolutionAscendsOnceAndEndsEvenWhenTheDialogClosesOrIsRebound) {
    // Both passes run in one scene on the same guardian, so the ascension count carries over and
    // is read afresh in each pass.
    for (const bool rebind : {false, true}) {
        Leveler& first = guardian(0);
        raidCoins().Add(1e9, true);
        first.SetLevel(60, true, false);
        const int before = ascensionOf(first).CurrentLevel;
        openAscension(first);
        dialog().ClickBtnAscend();
        // The second press must be ignored; if it counted, the level would end at before + 2.
        dialog().ClickBtnAscend(); // during the animation
        EXPECT_TRUE(dialog().IsEvolving());
        // Long enough to be inside the evolution and too short to finish it, so the close or the
        // rebind below interrupts it.
        Play(0.2);
        if (rebind)
            dialog().ShowGuardian(guardian(1), false, -1);
        else
            dialog().ClickBtnClose();
        // The ascension must still go to the first guardian, although the dialog is by now closed
        // or showing another one.
        Play(3);
        EXPECT_EQ(ascensionOf(first).CurrentLevel, before + 1) << rebind;
        EXPECT_FALSE(dialog().IsEvolving());
        EXPECT_FALSE(hub().FadeUI()->Owner().IsActiveSelf()) << "the screen stays dimmed";
        EXPECT_EQ(hub().FrontOfUI()->Children().size(), 1u) << "the effect leaves only the tutorial hand there";
        dialog().Hide(0);
        Play(1);
    }
    EXPECT_TRUE(TakeFailures().empty());
}

TEST_F(GuardianDialogTest, ClosingShowsTheTutorialHandWhereTheOpenerAsked) {
    dialog().ShowGuardian(guardian(), true, 3);
    Play(0.5);
    // The press carries no position of its own: in the summoned form, a press on the dialog is
    // enough to close it.
    dialog().OnPointerDown({});
    Play(0.5);
    EXPECT_FALSE(dialog().IsVisible());
    EXPECT_EQ(dialog().ShowHandSpot(), 3);
}

} // namespace
} // namespace Ravelnor::CurrentGame
