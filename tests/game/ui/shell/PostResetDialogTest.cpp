/*
 * Checks the dialog that follows a renewal, which has two faces. It first shows the shards gained
 * and offers to rank up the active heroes; after ranking, the same window shows the power gained,
 * and the same button closes it. The expected figures are worked out here from the heroes' ranks
 * and the shard balance before and after the press, then compared with the dialog's own totals.
 */
#include "DialogScene.h"

#include "engine/canvas/Label.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/utilities/DoubleExtensions.h"
#include "game/battle/party/Party.h"
#include "game/ui/shell/dialogs/UIModalPostResetView.h"

#include <cmath>

namespace Ravelnor::CurrentGame {
namespace {

class PostResetDialogTest : public DialogScene {
protected:
    UIModalPostResetView& dialog() { return *hub().PostResetView(); }
    Stat& shards() { return director().Balance(StatCode::ExtraCurrency1); }
    std::string label(std::string_view path) {
        return Find<Label>("Interface/Dialogs/Post Reset/Window/" + std::string(path)).Text();
    }
    bool isActive(std::string_view path) {
        return Find<RectTransform>("Interface/Dialogs/Post Reset/Window/" + std::string(path)).Owner().IsActiveSelf();
    }
    // Lists the ranks in the order of the active heroes, so two lists taken before and after a
    // press can be compared index by index.
    std::vector<int> ranks() {
        std::vector<int> found;
        for (const Ref<Leveler>& hero : director().HeroesActive->Levelers())
            found.push_back(hero->PrestigeLevelers[1]->CurrentLevel);
        return found;
    }
};

TEST_F(PostResetDialogTest, ARenewalOpensItWithTheShardsThatItPaid) {
    director().Reset(false, false, false);
    Play(5);
    ASSERT_TRUE(dialog().IsVisible());
    EXPECT_EQ(label("Gained/Header"), "Shards Gained");
    EXPECT_EQ(label("Gained/Amount"), Utilities::DoubleExtensions::ToStringShort(dialog().ShardsGained));
    EXPECT_EQ(label("Rank All/Caption"), "Rank Up Heroes");
    EXPECT_TRUE(isActive("Gained/Shards"));
    // A tap here closes the settings dialog, but this one has to stay.
    TapBeside("Post Reset");
    Play(AnimationsDone);
    EXPECT_TRUE(dialog().IsVisible()) << "it closes only by its buttons";
}

TEST_F(PostResetDialogTest, RankingSpendsTheShardsAndReportsTheAveragePower) {
    shards().SetValue(5e6, false, false);
    ShowAndSettle(dialog());
    const std::vector<int> before = ranks();
    Tap("Post Reset/Window/Rank All");

    const std::vector<int> after = ranks();
    int gained = 0;
    double factors = 0;
    for (std::size_t i = 0; i < before.size(); ++i) {
        gained += after[i] - before[i];
        // Each rank multiplies a hero's power by 1.05, and a hero without a new rank counts as 1.
        // The factor is widened from float because the exact comparison below would not hold with
        // the double 1.05.
        factors += after[i] > before[i] ? std::pow(static_cast<double>(1.05f), after[i] - before[i]) : 1;
    }
    ASSERT_GT(gained, 0);
    EXPECT_EQ(dialog().TotalRanksGained(), gained);
    // The average runs over all active heroes, not just the ranked ones: with two heroes, one
    // gaining 2 ranks and one none, it is (1.1025 + 1) / 2 = 1.05125.
    EXPECT_DOUBLE_EQ(dialog().PowerGained(), factors / static_cast<double>(before.size()));
    EXPECT_DOUBLE_EQ(dialog().ShardsSpent(), 5e6 - shards().Value());
    EXPECT_EQ(label("Gained/Header"), "Power Gained");
    EXPECT_EQ(label("Rank All/Caption"), "Close");
    EXPECT_FALSE(isActive("Gained/Shards"));
    EXPECT_NE(label("Description").find(" ranks to your active heroes for an average +"), std::string::npos);

    // The button now carries the caption "Close", and a press closes the dialog without ranking
    // again.
    Tap("Post Reset/Window/Rank All");
    EXPECT_FALSE(dialog().IsVisible());
    EXPECT_FALSE(dialog().HasRankedAll()) << "the next showing starts with the shards";
    EXPECT_EQ(dialog().TotalRanksGained(), 0);
}

TEST_F(PostResetDialogTest, PressesWhileItFadesOutAreIgnored) {
    shards().SetValue(5e6, false, false);
    ShowAndSettle(dialog());
    Tap("Post Reset/Window/Close");
    const std::vector<int> closed = ranks();
    // The handlers are called directly, so the presses reach the dialog even while it fades.
    dialog().ClickBtnRankAll();
    dialog().ClickBtnClose();
    Play(AnimationsDone);
    EXPECT_EQ(ranks(), closed) << "the shards stay unspent";
    EXPECT_DOUBLE_EQ(shards().Value(), 5e6);
    EXPECT_FALSE(dialog().IsVisible());
}

TEST_F(PostResetDialogTest, WithNothingAffordableItReportsNoGainAndKeepsTheReminder) {
    shards().SetValue(0, false, false);
    ShowAndSettle(dialog());
    Tap("Post Reset/Window/Rank All");
    // No hero gains a rank, so the average factor is 1, which is shown as a gain of zero.
    EXPECT_EQ(label("Gained/Amount"), "+0%");
    EXPECT_EQ(label("Rank All/Caption"), "Close");
    EXPECT_TRUE(isActive("Disclaimer"));
    // The searched text begins inside the colour tag, so the check does not depend on the colour.
    EXPECT_NE(label("Description").find(">0</color></b> shards, adding a total of 0 ranks"), std::string::npos)
        << label("Description");
}

} // namespace
} // namespace Ravelnor::CurrentGame
